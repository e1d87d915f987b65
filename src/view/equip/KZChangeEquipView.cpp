/*
 * Shares the popup's height between the worn piece and the list of candidates. init finds the two
 * panels, showWornPiece fits them to the piece, and showCandidates then puts the list into the
 * room that is left. Closing goes to the delegate, which must be set before a touch or the list
 * needs it.
 */
#include "view/equip/KZChangeEquipView.h"

#include "view/equip/KZChangeEquipList.h"

bool KZChangeEquipView::init(Size size) {
  Node* root = loadScene("ChangeEquip.csb", size);
  if (!root) return false;
  root->setName("CreateChangeEquip");
  setName("ChangeEquipView");
  bindControl();
  return true;
}

void KZChangeEquipView::bindControl() {
  m_wornPanel = find("Panel_NowEquipInfo");
  m_listPanel = find("ListView_Equip");
}

void KZChangeEquipView::addControlListening() {
  for (const char* widget : {"Button_CloseCEquip", "Panel_ChangeEquip"}) {
    onRelease(widget, [this] { m_delegate->onButtonCloseChange(); });
  }
}

void KZChangeEquipView::isPossessNeedEquip(bool has) {
  m_listPanel->setVisible(has);
  if (!has) onRelease("Panel_MainChangeEquip", [this] { m_delegate->onButtonCloseChange(); });
}

void KZChangeEquipView::setIsViewTip(bool shown) { setShown("Label_CEquipTips", shown); }

void KZChangeEquipView::showWornPiece(KZEquip* worn) {
  isShowNowEquipPanel(worn != nullptr);
  // With nothing worn, the list reaches up to the place of the hidden caption.
  float listTop = find("Sprite_NowEquip")->getPositionY();
  if (worn) {
    Node* item = m_wornPanel->addChild(KZChangeEquipItemView::create(*worn, _EQUIPITEMTYPE::Worn));
    refreshNowEquipPanelHeight(item->getContentSize().height);
    // The list ends where the worn item does: a panel at 900 with an item 350 high gives 550, and
    // a list standing at 100 becomes 450 high.
    listTop = m_wornPanel->getPositionY() - item->getContentSize().height;
  }
  refreshEquipListViewHeight(listTop - m_listPanel->getPositionY());
}

void KZChangeEquipView::showCandidates() {
  // The list takes the panel's size at this moment, so showWornPiece has to come before.
  m_listPanel->addChild(make<KZChangeEquipList>(m_listPanel->getContentSize(), m_delegate));
}

void KZChangeEquipView::isShowNowEquipPanel(bool shown) {
  m_wornPanel->setVisible(shown);
  setShown("Sprite_NowEquip", shown);
}

void KZChangeEquipView::refreshNowEquipPanelHeight(float height) {
  m_wornPanel->setContentSize({m_wornPanel->getContentSize().width, height});
}

void KZChangeEquipView::refreshEquipListViewHeight(float height) {
  m_listPanel->setContentSize({m_listPanel->getContentSize().width, height});
}
