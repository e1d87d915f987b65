// The bag: equipment, props and the prizes that wait to be taken, each on a page.
#pragma once

#include <map>

#include "view/bag/KZKnapsackViewDelegate.h"
#include "view/widget/KZPublicSlotView.h"

class KZKnapsackItemList;
class KZKnapsackView;

class KZKnapsackController : public Node,
                             public KZKnapsackViewDelegate,
                             public KZPublicSlotViewDelegate {
 public:
  static KZKnapsackController* create(Size size) { return makeAndInit<KZKnapsackController>(size); }
  bool init(Size size);
  void onExit() override;

  // Pages and their items (KZKnapsackController.cpp)
  void onButtonTagTouch(e_BAG_PAGE_TYPE page) override;
  int getBagVecSize() override;
  void initBagSlot(KZPublicSlotView* slot, int position) override;
  void onClickPublicSlotView(KZPublicSlotView* slot) override;
  void onButtonScreenTouch() override;
  void onFilterChosen(EquipFilter filter) override;
  void onPanelTouch(_BAGPANELTYPE::Enum popup) override;

  // Selling, enlarging and taking prizes (KZKnapsackControllerRequests.cpp)
  void onButtonBatchSaleTouch() override;
  void onButtonQualityBatchSaleTouch(e_QUALITY_TYPE::Enum quality) override;
  void onButtonAddNumTouch() override;
  void onButtonAddBagTouch() override { onAddBagNum(); }
  void onCloseAddBagTouch() override { onPanelTouch(_BAGPANELTYPE::Expansion); }
  void onButtonAllReceiveTouch() override;

 private:
  // A prop takes one tile for each of its stacks, which count from 1.
  struct PropStack {
    RefPtr<KZProps> prop;
    int number;
  };

  void setKnapsackUiVisible(e_BAG_PAGE_TYPE page);
  // Shows what the bags hold now, where the player has scrolled to.
  void reloadOffsetList();
  void setEquipBag(EquipFilter filter);
  void listPropStacks();
  void setGridNumDisplay();
  int placesOfPage() const;
  int getCountEquipType(EquipFilter filter) const;
  void onTouchSlot(KZPublicSlotView* slot);

  void onBagChanged(bool propsAdded);
  // The tab to look at, whether the props are looked at too, whether to clear every bag walked
  // and whether to clear the bag on show.
  void onCheckBagNewState(e_BAG_PAGE_TYPE tab, bool withProps, bool clear, bool clearShown);
  void sendFunTipEvent();

  void listenToReplies();
  void getCountQuality();
  void onAddBagNum();
  void onAloneReceive(KZPublicSlotView* slot);
  void allReceiveDraw();

  KZKnapsackView* m_view = nullptr;
  KZKnapsackItemList* m_list = nullptr;
  e_BAG_PAGE_TYPE m_page = e_Bag_None;
  // The charms until the bag has first looked for new items, so that opening it clears no piece.
  EquipFilter m_filter = EquipFilter::Hp;
  EquipBag m_pieces;  // those that pass the filter
  std::vector<PropStack> m_stacks;
  std::map<e_QUALITY_TYPE::Enum, std::vector<unsigned>> m_saleGroups;  // piece ids
};
