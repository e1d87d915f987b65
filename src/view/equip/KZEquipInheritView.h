// The altar on which one piece passes its strengthening to another, above the pieces to choose
// from.
#pragma once

#include "model/config/EquipRules.h"
#include "view/widget/KZPublicSlotView.h"
#include "view/widget/KZViewBase.h"

// Serves two callers: the view reports its button through it, while KZInheritTableView draws its
// pieces from it and reports the one tapped.
class KZEquipInheritViewDelegate {
 public:
  virtual ~KZEquipInheritViewDelegate() = default;
  virtual void onButtonEquipInherit() = 0;
  // The size of this list is the table's number of slots.
  virtual const EquipBag& onGetEquipList() = 0;
  // Must not return null for an index the table fills, as the piece is read straight away.
  virtual KZEquip* onCreateIndexEquip(int index) = 0;
  virtual void onShowIndexEquip(int index) = 0;
};

class KZEquipInheritView : public KZViewBase {
 public:
  bool init(Size size);
  void setdelegate(KZEquipInheritViewDelegate* delegate) { m_delegate = delegate; }
  void addEquipInheritWidgetLisnter();

  void onShowEquipInheritInterface(KZEquip& giver);
  void onShowIndexEquip(KZEquip& heir, const InheritTerms& terms);
  void onShowEquipInheritSuccessEffect(KZEquip& giver, KZEquip& heir);

 private:
  static std::string getEquipBasicAttr(const KZEquip& piece);

  void showGiver(KZEquip& giver);
  void refreshShowEquipInfo(KZEquip& heir);
  void onButtonEquipShow(TouchEventType type);

  KZEquipInheritViewDelegate* m_delegate = nullptr;
  // Made by onShowEquipInheritInterface; showGiver relies on it.
  KZPublicSlotView* m_giverSlot = nullptr;
  KZPublicSlotView* m_heirSlot = nullptr;  // null until one is chosen
  Widget* m_button = nullptr;
};
