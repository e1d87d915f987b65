// The bag screen round its list: three tabs, the places used, and three popups.
#pragma once

#include <array>

#include "view/bag/KZKnapsackViewDelegate.h"
#include "view/widget/KZViewBase.h"

class KZKnapsackView : public KZViewBase {
 public:
  static KZKnapsackView* create(Size size, KZKnapsackViewDelegate* delegate) {
    return makeAndInit<KZKnapsackView>(size, delegate);
  }
  bool init(Size size, KZKnapsackViewDelegate* delegate);

  void setKnapsackUiVisible(e_BAG_PAGE_TYPE page);
  void setBagSpaceValue(int used, int limit);
  void setBagAddState(bool full);

  // The red dots of the equipment tab and the prop tab.
  void setBagTagNewState(e_BAG_PAGE_TYPE page, bool shown);
  bool getNewBagState() const;

  // Opens or closes a popup; the setters below fill one that is open.
  void setAdditonLayerView(_BAGPANELTYPE::Enum popup, bool open);
  // From green to orange.
  void setEquipSellValue(const std::array<int, 4>& counts);
  void setEquipScreenValue(int attack, int defence, int hp);
  void setAddBagCount(int expansionsLeft);

 private:
  void addListenerWidget();
  void addLayerWithType(_BAGPANELTYPE::Enum popup);
  void bindSalePopup();
  void bindFilterPopup();
  void bindExpansionPopup();
  // As onRelease, for a button that shrinks under the finger.
  void onPress(std::string_view name, std::function<void()> action, float pressedScale = 0.8f);

  KZKnapsackViewDelegate* m_delegate = nullptr;
  std::array<Node*, 2> m_newMarks{};
  Vec2 m_countPlace;  // beside the button that adds places
};
