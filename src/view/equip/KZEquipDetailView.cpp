/*
 * Shows one piece in full and passes most button releases on to the delegate. init loads the
 * scene, addControlListening binds the buttons, and the setters then fill in the piece, its lock
 * and its attributes. Further calls choose which buttons are seen, and some of them touch the same
 * button, so their order counts.
 */
#include "view/equip/KZEquipDetailView.h"

#include "view/equip/EquipLooks.h"
#include "view/hero/HeroLooks.h"

bool KZEquipDetailView::init(Size size) {
  Node* root = loadScene("DetailEquip.csb", size);
  if (!root) return false;
  root->setName("CreateEquipDetail");
  setName("view_equip_detail_kz");
  // Both buttons take their look from the features open at this moment; the setters below do not
  // renew it.
  KZCommon::setGrey(find("Button_UpQuality_Equip"), !isFeatureOpen(Feature::EquipQuality));
  KZCommon::setGrey(find("Button_UpStar_Equip"), !isFeatureOpen(Feature::EquipStrength));
  return true;
}

void KZEquipDetailView::addControlListening() {
  // Closing is handled by the view itself and does not ask the delegate.
  onRelease(
      "Button_Close_EquipDetail", [this] { closeViewFromParent(); }, kNoSound);
  onRelease("Button_Change_Equip", [this] { m_delegate->onButtonChangeEquipClick(); });
  onRelease("Button_LockEquip", [this] { m_delegate->onButtonLockEquipClick(); });
  onRelease("Button_SellOut_Equip", [this] { m_delegate->onButtonSellOutEquipClick(); });
  onRelease("Button_UpQuality_Equip", [this] { m_delegate->onButtonOpenUpgradeQualityClick(); });
  onRelease("Button_UpStar_Equip", [this] { m_delegate->onButtonOpenStrengthClick(); });
  onRelease(
      "Button_Polish_Equip", [this] { m_delegate->onButtonEquipPolishClick(); }, kNoSound);
  // These two reach no delegate and just show a tip.
  for (const char* button : {"Button_Evolution_Equip", "Button_UpLevel_Equip"}) {
    onRelease(button, [] { showTip("developFunction"); });
  }
}

void KZEquipDetailView::setEquipAboutShow(KZEquip& piece) {
  const s_EQUIP_INFO& info = *piece.getEquipInfo();
  setText("Label_Name_Equip", piece.getConfigInfo()->name);
  // The parent is hidden along with the text, so a piece of strength 0 shows no empty badge.
  setText("StrengthenLevel", fmt::format("+{}", info.strength))
      ->getParent()
      ->setVisible(info.strength > 0);
  setText("EquipLevelNum", fmt::format("Lv{}", info.level));
  setImage("EquipIcon", piece.getConfigInfo()->icon);
  // The flash is put on the node that setImage returns, so it follows the frame chosen for this
  // quality.
  showQualityFlash(setImage("EquipQuality", qualityFrame(info.quality)), info.quality);
  setText("QualityLevel", language(e_QUALITY_TYPE::getString(info.quality)),
          KZCommon::getQualityColor(info.quality));
  find("Node2_EquipDetail")
      ->find<GlyphLabel>("Digits_Power")
      ->setString(std::to_string(piece.getNowFight()));
  setEquipQualityBg(pedestalImage(info.quality));
}

void KZEquipDetailView::setEquipQualityBg(const std::string& image) {
  setImage("Icon_CardArea_Bg", image);
}

void KZEquipDetailView::setEquipLockDisplay(bool locked) {
  // setEquipAboutShow leaves this picture alone, so a changed lock needs its own call.
  setImage("Button_LockEquip", locked ? "lock_equip.png" : "unlock_equip.png");
}

void KZEquipDetailView::addEquipAttriToListView(KZEquip& piece) {
  auto* list = find<ListView>("List_Property_DE");
  listAttributes(list, piece);
  // Only a list longer than its place scrolls.
  int rowsHeight = 0;
  // Each height is cut to a whole number before adding: three rows of 48.6 make 144.
  for (const auto& row : list->getItems())
    rowsHeight += static_cast<int>(row->getContentSize().height);
  // Rows that fill the place exactly, such as 400 in 400, leave the list disabled.
  list->setEnabled(rowsHeight > static_cast<int>(list->getContentSize().height));
}

void KZEquipDetailView::showEquipLockTips() { showTip("lockequipTips"); }

void KZEquipDetailView::showLockAndSell(bool shown) {
  setShown("Button_LockEquip", shown);
  setShown("Button_SellOut_Equip", shown);
  // The change button then stands alone and moves to the middle. A later call with true does not
  // move it back.
  if (!shown) centre("Button_Change_Equip");
}

void KZEquipDetailView::showChange(bool shown) {
  setShown("Button_Change_Equip", shown);
  // The same for the sell button when no change is offered.
  if (!shown) centre("Button_SellOut_Equip");
}

void KZEquipDetailView::disableAllFuncBtn(bool disabled) {
  // True stands for the preview, without functions. showLockAndSell sets the lock button as well,
  // so the later of the two calls decides whether it is seen.
  setShown("Button_LockEquip", !disabled);
  setShown("Panel_Functions", !disabled);
  setShown("Panel_Preview", disabled);
}

void KZEquipDetailView::centre(std::string_view button) {
  Node* node = find(button);
  // The position counts from the parent's left edge, so a parent 600 wide gives 300.
  node->setPositionX(node->getParent()->getContentSize().width / 2);
}
