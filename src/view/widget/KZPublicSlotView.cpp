/*
 * Builds an item tile in code and refills it whenever a list uses it again. initWithEquip() and
 * initWithProp() both begin with beginFill(), which stores the ids and drops the marks of another
 * item type, and then go through the public setters. The icon, frame and texts are made once and
 * only change, while the lock, the new mark and the name below are made and removed as children of
 * m_marks.
 */
#include "view/widget/KZPublicSlotView.h"

#include "other/Shortcuts.h"
#include "view/widget/Decorations.h"

namespace {

constexpr const char* kLockMark = "LockMark";
constexpr const char* kNewMark = "NewMark";
constexpr const char* kNameBelow = "NameBelow";
constexpr Size kNameBox{250, 36};
constexpr float kTightSpacing = -5;
// Out past the tile's corner: inside it, the mark would hide the level badge.
constexpr Vec2 kNewMarkCorner{-14, 186};

}  // namespace

KZPublicSlotView::KZPublicSlotView() {
  setContentSize(kTileSize);
  setTouchEnabled(true);
  // Lets a touch go on to what lies beneath, such as the list that holds the tile.
  setSwallowTouches(false);

  addAt(this, makeTileSprite("frame.png"), {0, 0}, kAnchorBottomLeft);
  m_icon = addCentered(makeTileSprite());
  m_qualityFrame = addCentered(makeTileSprite());
  m_levelBadge = addAt(this, make<Sprite>("bg_small3.png"), {80, 140});
  m_levelText = addAt(m_levelBadge, makeLabel({}, 36, kWhite, 2), {0, -5}, kAnchorBottomLeft);
  m_countText = addAt(this, makeLabel({}, 42, kWhite, 3), {80, 35}, kAnchorBottom);
  // The box that the Shrink overflow below fits the text into.
  m_countText->setContentSize({130, 36});
  m_countText->setAlignment(HAlign::Center);
  m_countText->setOverflow(Overflow::Shrink);
  // Tight digits, so that a long count or level keeps to its place.
  for (Label* text : {m_levelText, m_countText}) text->setLetterSpacing(kTightSpacing);
  // Holds the marks above the other parts, in one place where beginFill() can clear them together.
  m_marks = addChild(make<Node>(), 1);
  for (Node* part : std::initializer_list<Node*>{m_levelBadge, m_levelText, m_countText}) {
    part->setVisible(false);
  }
}

void KZPublicSlotView::addListenerUI() {
  // The delegate is looked up at the click, so it may be set after this call, or be null.
  onRelease([this] {
    if (m_delegate) m_delegate->onClickPublicSlotView(this);
  });
}

void KZPublicSlotView::beginFill(_SLOT_ITEM_TYPE type, unsigned slotId, unsigned templateId,
                                 bool isNew) {
  // exchange() stores the new type and returns the old one, so the marks go only when the type
  // changes. Props need this: initWithProp() never calls setSlotLock(), and a lock left by a piece
  // of equipment would stay on the tile.
  if (std::exchange(m_slotType, type) != type) m_marks->removeAllChildren();
  m_slotId = slotId;
  m_templateId = templateId;
  m_levelBadge->setVisible(type == _SLOT_ITEM_TYPE::Equip);
  const s_ITEM* item = config()->getItem(templateId);
  setSlotIcon(item ? item->icon : "", true);
  setSlotNewGet(isNew);
}

void KZPublicSlotView::initWithEquip(const s_EQUIP_INFO& equip, bool isNew) {
  beginFill(_SLOT_ITEM_TYPE::Equip, equip.id, equip.config_id, isNew);
  setSlotQuality(equip.quality, true);
  setSlotLock(equip.lock_status);
  setSlotLevel(equip.level, true);
  setSlotStrNumName(fmt::format("+{}", equip.strength), equip.strength > 0);
  setStrNumStytle(HAlign::Center, VAlign::Center);
}

void KZPublicSlotView::initWithProp(const s_PROP_INFO& prop, int stackNumber, bool isNew) {
  beginFill(_SLOT_ITEM_TYPE::Prop, prop.id, prop.id, isNew);
  const s_ITEM* item = config()->getItem(prop.id);
  setSlotQuality(item ? item->quality : e_QUALITY_TYPE::None, true);
  setSlotLevel(0, false);

  const int pile = item ? item->pile_number : 1;
  const int stacks = static_cast<int>(prop.slot_count);
  // Stacks before the last are full, and the last one holds the rest. With 250 props and a pile
  // number of 99 there are 3 stacks: the first two show 99 and the third 250 - 99 * 2 = 52.
  const int count =
      stackNumber < stacks ? pile : static_cast<int>(prop.count) - pile * (stacks - 1);
  setSlotStrNumName(std::to_string(count), count > 1);
  setStrNumStytle(HAlign::Right, VAlign::Center);
}

void KZPublicSlotView::setSlotIcon(const std::string& frameName, bool show) {
  m_icon->setVisible(show);
  if (show) m_icon->setImage(frameName);
}

void KZPublicSlotView::setSlotQuality(e_QUALITY_TYPE::Enum quality, bool show) {
  m_qualityFrame->setImage(show ? qualityFrame(quality) : "");
  // Called for a hidden quality too, with None, because the tile may have shown another item
  // before.
  showQualityFlash(this, show ? quality : e_QUALITY_TYPE::None);
}

void KZPublicSlotView::setSlotLevel(int level, bool show) {
  m_levelText->setVisible(show);
  if (show) m_levelText->setString(fmt::format("Lv{}", level));
}

void KZPublicSlotView::setSlotStrNumName(const std::string& text, bool show) {
  m_countText->setVisible(show);
  if (show) m_countText->setString(text);
}

void KZPublicSlotView::setStrNumStytle(HAlign horizontal, VAlign vertical) {
  m_countText->setAlignment(horizontal, vertical);
}

void KZPublicSlotView::setSlotDownName(const std::string& name) {
  // Taking the old label away first keeps a refilled tile from collecting several.
  m_marks->removeChildByName(kNameBelow);
  Text* label = addAt(m_marks, make<Text>(name, kGameFont, 28), {80, -25});
  label->setName(kNameBelow);
  label->setContentSize(kNameBox);
}

void KZPublicSlotView::setSlotLock(bool locked) {
  // Removed before the test, so the same call both unlocks a tile and avoids a second lock on a
  // locked one.
  m_marks->removeChildByName(kLockMark);
  if (!locked) return;
  Sprite* mark = addAt(m_marks, make<Sprite>("lock_equip.png"), {130, 130});
  mark->setName(kLockMark);
  mark->setContentSize({40, 41});
}

void KZPublicSlotView::setSlotNewGet(bool isNew) {
  m_marks->removeChildByName(kNewMark);
  if (!isNew) return;
  addAt(m_marks, make<Sprite>("new.png"), kNewMarkCorner, kAnchorTopLeft, 1)->setName(kNewMark);
}

void KZPublicSlotView::setSlotGrey(bool grey) {
  m_slotGrey = grey;
  for (Node* part : getChildren()) KZCommon::setGrey(part, grey);
  // The marks lie one level below the tile's own parts and get their own loop. The setters make
  // them anew, so a grey tile needs this call after it has been filled.
  for (Node* mark : m_marks->getChildren()) KZCommon::setGrey(mark, grey);
}
