// What the bag screen reports, and what its list asks for.
#pragma once

#include "model/player/KZPlayer.h"

class KZPublicSlotView;

struct _BAGPANELTYPE {
  enum Enum : int { Sale, Filter, Expansion };
};

enum class EquipFilter { All, Attack, Defence, Hp };

class KZKnapsackViewDelegate {
 public:
  virtual ~KZKnapsackViewDelegate() = default;

  virtual void onButtonTagTouch(e_BAG_PAGE_TYPE page) = 0;
  virtual void onButtonAllReceiveTouch() = 0;

  // Each popup's opening button, and then what is chosen in it.
  virtual void onButtonBatchSaleTouch() = 0;
  virtual void onButtonQualityBatchSaleTouch(e_QUALITY_TYPE::Enum quality) = 0;
  virtual void onButtonScreenTouch() = 0;
  virtual void onFilterChosen(EquipFilter filter) = 0;
  virtual void onButtonAddNumTouch() = 0;
  virtual void onButtonAddBagTouch() = 0;

  // A popup is dismissed: the expansion, and either of the others.
  virtual void onCloseAddBagTouch() = 0;
  virtual void onPanelTouch(_BAGPANELTYPE::Enum popup) = 0;

  // The items of the page on show.
  virtual int getBagVecSize() = 0;
  virtual void initBagSlot(KZPublicSlotView* slot, int position) = 0;
};
