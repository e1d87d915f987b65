// The popup with the piece that a hero wears on top, and those that could replace it below.
#pragma once

#include "view/equip/KZChangeEquipViewDelegate.h"
#include "view/widget/KZViewBase.h"

class KZChangeEquipView : public KZViewBase {
 public:
  bool init(Size size);
  void setChangeEquipViewDelegate(KZChangeEquipViewDelegate* delegate) { m_delegate = delegate; }
  void addControlListening();

  // With no piece of the slot's kind in the bag, a touch anywhere closes the popup.
  void isPossessNeedEquip(bool has);
  void setIsViewTip(bool shown);

  // Shows the worn piece, if any, and leaves the rest of the room to the list.
  void showWornPiece(KZEquip* worn);
  void showCandidates();

 private:
  void bindControl();
  void isShowNowEquipPanel(bool shown);
  void refreshNowEquipPanelHeight(float height);
  void refreshEquipListViewHeight(float height);

  KZChangeEquipViewDelegate* m_delegate = nullptr;
  Node* m_wornPanel = nullptr;
  Node* m_listPanel = nullptr;
};
