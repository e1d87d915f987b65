/*
 * Presents the passing of strength from one piece, the giver, to another, the heir. The screen
 * opens with the giver alone and the button unusable; choosing an heir fills the second slot,
 * shows the terms and frees the button. The button merely tells the delegate, and the success call
 * then redraws both pieces from their new state. onShowEquipInheritInterface has to come before
 * the success call, since it makes the giver's slot.
 */
#include "view/equip/KZEquipInheritView.h"

#include "view/equip/EquipLooks.h"

bool KZEquipInheritView::init(Size size) {
  if (!loadScene("InheritEquipLayer.csb", size)) return false;
  setName("view_equip_inherit_kz");
  return true;
}

void KZEquipInheritView::addEquipInheritWidgetLisnter() {
  const auto showRules = [this](bool shown) {
    return [this, shown] { setShown("Inherit_infoPanel", shown); };
  };
  onRelease(
      "Inherit_closeBtn", [this] { closeViewFromParent(); }, kNoSound);
  onRelease("Inherit_infoBtn", showRules(true));
  onRelease("Inherit_infoPanel", showRules(false));
  onRelease("Inherit_infoCloseBtn", showRules(false));
  // Raw touches are needed here, because a release handler would not tell when the press begins.
  find<Widget>("Inherit_equip2")->onTouch([this](Widget*, TouchEventType type) {
    onButtonEquipShow(type);
  });
  m_button = onRelease("Inherit_Btn", [this] { m_delegate->onButtonEquipInherit(); });
  m_button->setUsable(false);
}

void KZEquipInheritView::onShowEquipInheritInterface(KZEquip& giver) {
  m_giverSlot = find("Inherit_equip1")->addCentered(KZPublicSlotView::create());
  showGiver(giver);
  find("Inherit_add_equip")->runAction(pulseForever(0.5f, 0.5f, 100));
  setText("Inherit_infoText1", config()->common.function_introduce[0]);
}

void KZEquipInheritView::onShowIndexEquip(KZEquip& heir, const InheritTerms& terms) {
  // The slot is made at the first choice and refilled at later ones. It must exist before
  // refreshShowEquipInfo, which writes to it untested.
  if (!m_heirSlot) m_heirSlot = find("Inherit_equip2")->addCentered(KZPublicSlotView::create());
  m_button->setUsable(true);
  refreshShowEquipInfo(heir);

  setShown("Inherit_price", true);
  setImage("Inherit_goldCoin", KZCommon::getFrameWithCurrent(terms.currency));
  setText("Inherit_InfoCoin", terms.cost);

  // The strip has its plus sign in the place of the colon.
  setShown("Inherit_InfoAdd", terms.strength > 0)
      ->find<GlyphLabel>("Inherit_level")
      ->setString(fmt::format(":{}", terms.strength));
}

void KZEquipInheritView::onShowEquipInheritSuccessEffect(KZEquip& giver, KZEquip& heir) {
  showGiver(giver);
  refreshShowEquipInfo(heir);
  // Locks the button until onShowIndexEquip is called again, so the same terms cannot be confirmed
  // twice.
  m_button->setUsable(false);

  Node* layer = find("Inherit_showPanel");
  Sprite* effect =
      addAt(layer, makeOneShotEffect("inherit", 14, 1.f / 15),
            {layer->getContentSize().width / 2 + 75, find("Inherit_equip1")->getPositionY()});
  effect->setScale(3);
  effect->setAdditive(true);
}

std::string KZEquipInheritView::getEquipBasicAttr(const KZEquip& piece) {
  using Attribute = s_ATTRIBUTE_ITEM_TYPE;
  // Indexed by slot type: 0 shows physical attack, 1 physical defence and 2 hit points.
  constexpr std::array kBySlot{Attribute::PhyAtk, Attribute::PhyDef, Attribute::Hp};
  return piece.getAttriItemShow(e_ATTRIBUTE_TYPE::Base, kBySlot[piece.getEquipSlotType()], false);
}

void KZEquipInheritView::showGiver(KZEquip& giver) {
  m_giverSlot->initWithEquip(*giver.getEquipInfo(), false);
  setText("Inherit_Info1", getEquipBasicAttr(giver));
}

void KZEquipInheritView::refreshShowEquipInfo(KZEquip& heir) {
  m_heirSlot->initWithEquip(*heir.getEquipInfo(), false);
  setText("Inherit_Info2", getEquipBasicAttr(heir));
  listAttributes(find<ListView>("Inherit_listview"), heir);
}

// The heir's attributes show for as long as it is pressed.
void KZEquipInheritView::onButtonEquipShow(TouchEventType type) {
  // Every other touch type counts as letting go, so a cancelled press hides the list too. Without
  // an heir the press shows nothing, and letting go brings the hint to select one.
  const bool held = type == TouchEventType::Began || type == TouchEventType::Moved;
  setShown("Inherit_listNode", held && m_heirSlot);
  if (!held && !m_heirSlot) showTip("inherit_equip_select");
}
