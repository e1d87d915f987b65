/*
 * Sets a piece's present look beside its next one, with the items and gold for the step, all
 * handed in by the caller. The confirm button only notifies the delegate, which must be set by
 * then, and the close button removes the popup. The attribute rows end in a pulsing tip that is
 * tracked apart from them, so that it can be taken away alone.
 */
#include "view/equip/KZEquipUpgradeQualityView.h"

#include "view/equip/EquipLooks.h"

namespace {

constexpr Color3B kPriceColor{255, 222, 159};

}  // namespace

bool KZEquipUpgradeQualityView::init(Size size) {
  Node* root = loadScene("UpEquipQuality.csb", size);
  if (!root) return false;
  root->setName("CreateEquipUpgradeQuality");
  setName("view_equip_upquality_kz");
  m_rows = find<ListView>("Panel_PropertyEquip");
  return true;
}

void KZEquipUpgradeQualityView::bindNotification() {
  onRelease("Button_CloseUpQuality", [this] { removeFromParent(); });
  onRelease("Button_Yes_UpQuality", [this] { m_delegate->onEquipUpgradeQualityClick(); });
}

void KZEquipUpgradeQualityView::setNowEquipShow(const std::string& icon,
                                                e_QUALITY_TYPE::Enum quality) {
  setImage("Icon_NowQuality_Ring", getRingBgName(quality));
  setImage("EquipIcon1", icon);
  setImage("EquipQua1", qualityFrame(quality));
}

void KZEquipUpgradeQualityView::setNewEquipShow(const std::string& icon,
                                                e_QUALITY_TYPE::Enum quality) {
  setImage("Icon_ThenQuality_Ring", getRingBgName(quality));
  setImage("EquipIcon2", icon);
  setImage("EquipQua2", qualityFrame(quality));
}

// For a piece with no step left: the next look and the costs give way to the notice. No method
// here brings them back, so a popup in this state cannot return to showing a step.
void KZEquipUpgradeQualityView::setEquipQualityFullShow() {
  setShown("Panel_ThenQuality", false);
  setShown("Panel_Need_UEQua", false);
  setShown("Icon_MaxQuality", true);
  setShown("Text_MaxQuality", true);
}

void KZEquipUpgradeQualityView::setFirstExpendPropShow(const NumberPair& cost) {
  showCostTile(find("expendItemBack1"), cost);
}

void KZEquipUpgradeQualityView::setSecondExpendPropShow(const NumberPair& cost) {
  showCostTile(find("expendItemBack2"), cost);
}

void KZEquipUpgradeQualityView::setGoldExpendNumShow(int cost, bool affordable) {
  // The caller decides whether the gold suffices; here that only picks the colour.
  setText("Text_UpEQuaNeedGold", std::to_string(cost), affordable ? kPriceColor : kRed);
}

void KZEquipUpgradeQualityView::addEquioInfoShow(const std::vector<Node*>& rows) {
  // The tip goes before the list is emptied. It is one of the list's items, so removeAllItems
  // would take it as well and leave m_tip pointing at a removed sprite.
  deleteTipsEffectShow();
  m_rows->removeAllItems();
  m_rows->setEnabled(false);
  for (Node* row : rows) m_rows->addItem(row);
  addTipsEffectShow();
}

void KZEquipUpgradeQualityView::addTipsEffectShow() {
  // Has to be added after the rows, as its place in the list is the order of adding.
  m_tip = m_rows->addItem(make<Sprite>("up_get_item.png"));
  m_tip->runAction(pulseForever(0.8f, 0.8f));
}

void KZEquipUpgradeQualityView::deleteTipsEffectShow() {
  // The pointer is cleared as the sprite is removed, so a second call does nothing.
  if (m_tip) std::exchange(m_tip, nullptr)->removeFromParent();
}
