/*
 * Draws the forge from values handed to its setters and passes taps to the delegate; it works out
 * no cost, chance or level itself. Widgets are found by names built from a slot's word, so the
 * scene's names and kSlotWords must agree. The setters are independent but for one order:
 * setStrengthValue hides the notice of the highest level, so onShowMaxLevel has to follow it. Set
 * the delegate before a button can be pressed, since the handlers call it untested.
 */
#include "view/equip/KZEquipStrengthView.h"

#include "view/equip/EquipLooks.h"

namespace {

// In the order of the slot enum, whose values index it. Slot 0 thus leads to Panel_Weapon,
// Type_Weapon's kin such as TypeWeapon_Icon, and Chosen_Weapon.
constexpr std::array<const char*, _EQUIP_SLOTS::kCount> kSlotWords{"Weapon", "Armor", "Ornament"};
constexpr int kConsumePlaces = 4;
constexpr float kEffectFrameSeconds = 0.0625f;
constexpr float kUnchosenScale = 0.8f;
constexpr int kChosenZ = 10;

std::string iconOf(const KZEquip* piece) { return piece ? piece->getConfigInfo()->icon : ""; }

std::string frameOf(KZEquip* piece) {
  return piece ? qualityFrame(piece->getEquipInfo()->quality) : "";
}

}  // namespace

bool KZEquipStrengthView::init(Size size, unsigned heroId) {
  if (!loadScene("EquipStrength.csb", size)) return false;
  setName("view_equip_strength_kz");
  getViewUI(heroId);
  return true;
}

void KZEquipStrengthView::getViewUI(unsigned heroId) {
  m_holder = find("OkStrBgIcon");
  // Hero id 0 means that no hero wears the piece, and the whole slot panel is hidden.
  setShown("Panel_HeroEquip", heroId != 0);
  find("Node_StovePlist_EStr")->addChild(makeLoopingEffect("stove", 18, kEffectFrameSeconds));
  for (const char* blinking : {"Text_Addition", "Text_MaxLevel"}) {
    find(blinking)->runAction(
        act::repeatForever(act::sequence({act::fadeIn(1), act::fadeOut(0.5f)})));
  }
}

void KZEquipStrengthView::addListenerUI() {
  const auto bindStrengthen = [this](const char* button, EQUIP_STRENGTH_TYPE type) {
    onRelease(
        button, [this, type] { m_delegate->onButtonStrengthTouch(type); }, kNoSound);
  };
  bindStrengthen("Button_Normal_Strength", EQUIP_STRENGTH_TYPE::Normal);
  bindStrengthen("Button_Super_Strength", EQUIP_STRENGTH_TYPE::Super);
  onRelease("Button_CloseEquipStr", [this] { m_delegate->onCloseButtonTouch(); });
  for (size_t index = 0; index < kSlotWords.size(); ++index) {
    const auto slot = static_cast<_EQUIP_SLOTS::Enum>(index);
    const auto choose = [this, slot] { m_delegate->onTouchStrengthEquipSlot(slot); };
    onRelease(fmt::format("Panel_{}", kSlotWords[slot]), choose, kNoSound);
  }
}

void KZEquipStrengthView::setHeroEquipSlot(_EQUIP_SLOTS::Enum slot, KZEquip* piece) {
  // The type picture and the piece's icon exclude each other: an empty slot shows the first and
  // hides both icon and frame.
  setShown(fmt::format("Type{}_Icon", kSlotWords[slot]), !piece);
  setImage(fmt::format("Equip_{}_Icon", kSlotWords[slot]), iconOf(piece))->setVisible(piece);
  setImage(fmt::format("Quality_{}_Icon", kSlotWords[slot]), frameOf(piece))->setVisible(piece);
}

void KZEquipStrengthView::setSlotAction(_EQUIP_SLOTS::Enum chosen) {
  for (const char* word : kSlotWords) {
    // This compares pointers, not text. It holds because both sides come from kSlotWords; a word
    // from elsewhere would need a comparison of strings.
    const bool isChosen = word == kSlotWords[chosen];
    Node* slot = find(fmt::format("Equip_Bg_{}", word));
    slot->setScale(isChosen ? 1 : kUnchosenScale);
    // The chosen slot is at full size and one step above its neighbours, 10 against 9, so it
    // covers them where they overlap.
    slot->setLocalZOrder(isChosen ? kChosenZ : kChosenZ - 1);
    setShown(fmt::format("Chosen_{}", word), isChosen);
  }
}

void KZEquipStrengthView::setStrengthIcon(KZEquip* piece) {
  setImage("Goal_Icon", iconOf(piece))->setVisible(piece);
}

void KZEquipStrengthView::setStrengthQuality(KZEquip* piece) {
  setImage("Goal_Quality", frameOf(piece))->setVisible(piece);
}

void KZEquipStrengthView::setStrengthLevel(int level) {
  setText("Text_Level", fmt::format("+{}", level))->setVisible(level > 0);
}

void KZEquipStrengthView::setConsume(const ItemCosts& costs) {
  setShown("EffectBgIcon1", !costs.empty());
  // Runs over all four places and not over the costs, so that tiles of an earlier piece go: two
  // costs fill places 1 and 2 and leave 3 and 4 empty. Costs beyond the fourth are not shown.
  for (int i = 0; i < kConsumePlaces; ++i) {
    Node* place = find(fmt::format("Node_Consume{}", i + 1));
    place->removeAllChildren();
    if (i < std::ssize(costs)) showCostTile(place, costs[i]);
  }
}

void KZEquipStrengthView::setCoinAndSuc(int coins, int diamonds, int chance) {
  setText("Text_Gold_Value", coins);
  setText("Text_Diamon_Value", diamonds);
  setText("Text_SucRate_Normal", fmt::format("{}:{}%", language("sucRate"), chance));
}

void KZEquipStrengthView::setStrengthValue(const std::string& caption, int current, int addition) {
  setShown("Text_MaxLevel", false);
  Label* value = setText("Text_Value", fmt::format("{}: {}", caption, current));
  value->setVisible(!caption.empty());
  Label* more = setText("Text_Addition", fmt::format("    +{}", addition));
  more->setVisible(!caption.empty());
  // Placed after both texts are set, because the offset depends on the value's new width: a label
  // at x 200 that is 120 wide puts the addition at 260. The leading spaces keep the two apart.
  more->setPosition(value->getPosition() + Vec2(value->getContentSize().width / 2, 0));
}

void KZEquipStrengthView::setButtonEnabled(bool enabled) {
  for (const char* button : {"Button_Normal_Strength", "Button_Super_Strength"}) {
    KZCommon::setGrey(find(button), !enabled);
  }
}

void KZEquipStrengthView::onShowMaxLevel() { setShown("Text_MaxLevel", true); }

// Empties costs, prices, value and level; an empty caption and level 0 hide their labels. The
// goal's icon and frame and the hero's slots stay as they are.
void KZEquipStrengthView::onclear() {
  setConsume({});
  setCoinAndSuc(0, 0, 0);
  setStrengthValue({}, 0, 0);
  setStrengthLevel(0);
}

void KZEquipStrengthView::setStrengthEffect(bool success) {
  Sprite* effect = success ? makeOneShotEffect("SlotUp", 16, kEffectFrameSeconds)
                           : make<Sprite>("number/fightloseTxt.png");
  effect->setName(success ? "SuccessEffect" : "FailureEffect");
  addAt(m_holder->getParent(), effect, m_holder->getPosition() - Vec2(0, success ? 0 : 150));
  effect->setScale(2);
  if (success) return;
  // The failure picture is a still sprite, so it gets its movement here: from 150 below the holder
  // to 150 above in one second, then a fade. Without removeSelf each failure would leave a sprite
  // behind.
  effect->runAction(
      act::sequence({act::moveBy(1, {0, 300}), act::fadeOut(0.5f), act::removeSelf()}));
}
