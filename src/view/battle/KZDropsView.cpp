/*
 * Shows one reward from the moment it drops until it reaches its counter. init picks the target
 * and the picture, then either throws the drop in an arc or lays it down at once. Both ways end in
 * land, which arms a tap and a timer, and whichever comes first calls onClearDrop. That flies the
 * drop to its counter and removes it, with a rising number for currency and experience.
 */
#include "view/battle/KZDropsView.h"

#include "other/Shortcuts.h"
#include "view/widget/Decorations.h"

namespace {

constexpr Size kDropSize{120, 120};
constexpr float kLyingSeconds = 5;
constexpr int kScatterDepth = 140;
constexpr Color4B kNumberColor{0, 255, 0, 255};

bool isItem(_DropAwardType::Enum kind) {
  return kind == _DropAwardType::Equip || kind == _DropAwardType::Prop;
}

const char* counterName(_DropAwardType::Enum kind, unsigned id) {
  if (isItem(kind)) return "Knapsack_Bg";
  if (kind == _DropAwardType::Exp) return "Team_Bg";
  switch (id) {
    case ItemChildType::Diamond: return "DiamondNum_Label";
    case ItemChildType::FriendPoint: return "FriendNum_Label";
    default: return "GoldNum_Label";
  }
}

float randomUpTo(int limit) { return static_cast<float>(KZCommon::getRandomNum(limit)); }

}  // namespace

bool KZDropsView::init(_DropAwardType::Enum kind, unsigned id, int count, Vec2 position,
                       bool jump) {
  m_kind = kind;
  m_count = count;
  getGoalVec2(kind, id);
  addPicture(id);
  onActionLIstener(position, jump);
  return true;
}

void KZDropsView::addPicture(unsigned id) {
  const s_ITEM* item = config()->getItem(id);
  const std::string itemIcon = item ? item->icon : "51001.png";
  const std::string image = isItem(m_kind) ? itemIcon : KZCommon::getFrameWithCurrent(id, true);
  // Without an image there is no shadow either, which is why onClearDrop tests m_shadow.
  if (image.empty()) return;

  setContentSize(kDropSize);
  setAnchorPoint(kAnchorMiddle);
  Sprite* picture = addCentered(make<Sprite>(image), 1);
  KZCommon::scaleNode(picture, kDropSize);
  m_shadow = addChild(make<Sprite>("drop_shadow.png"));
  m_shadow->setPosition({kDropSize.width / 2, m_shadow->getContentSize().height / 3});
  m_shadow->setScaleX(picture->getScaleX());
}

void KZDropsView::getGoalVec2(_DropAwardType::Enum kind, unsigned id) {
  const Node* counter = KZCommon::findNode(runningScene(), counterName(kind, id));
  // Kept in world space because init runs before the drop has a parent; onClearDrop converts it.
  // With no counter in the running scene the drop heads for the middle of the top edge.
  m_target = counter ? counter->getWorldCenter() : visibleSize().at({0.5f, 1});
}

void KZDropsView::onActionLIstener(Vec2 position, bool jump) {
  setTouchEnabled(true);
  if (!jump) {
    setPosition(position);
    return land();
  }
  const Vec2 start = position + Vec2{0, 100};
  const float scatter = randomUpTo(600);
  // A scatter of 450 bends the path towards a point 75 to the right and lands the drop 120 to the
  // right of position; a scatter of 0 gives 150 and 330 to the left.
  const Vec2 peak = start + Vec2{(scatter - 300) / 2, 500};
  // A band rather than a line, so that a dozen drops do not hide one another.
  const Vec2 ground = position + Vec2{scatter - 330, randomUpTo(kScatterDepth) - 150};
  setPosition(start);
  runAction(
      act::sequence({act::bezierTo(0.5f, start, peak, ground), act::call([this] { land(); })}));
}

void KZDropsView::land() {
  m_collectable = true;
  // Set on landing, so a tap during the throw collects nothing.
  onTouch([this](Widget*, TouchEventType type) {
    if (type == TouchEventType::Began) playSound(kClickSound);
    if (type == TouchEventType::Ended && m_collectable) onClearDrop();
  });
  runAction(act::sequence({act::delay(kLyingSeconds), act::call([this] { onClearDrop(); })}));
}

void KZDropsView::onClearDrop() {
  // Cancels the lying timer after a tap, so that the drop is not collected twice. It has to come
  // before the flight starts, or it would stop that as well.
  stopAllActions();
  m_collectable = false;
  setTouchEnabled(false);
  if (m_shadow) m_shadow->setVisible(false);
  if (!isItem(m_kind)) onJumpNum(m_count);

  const Vec2 target = getParent()->convertToNodeSpace(m_target);
  IntervalAction* flight = m_kind == _DropAwardType::Currency
                               ? act::bezierTo(0.6f, getPosition() - Vec2{0, 200}, target, target)
                               : act::moveTo(0.5f, target);
  runAction(act::sequence(
      {act::spawn({act::scaleTo(flight->getDuration(), 0.5f), flight}), act::removeSelf()}));
}

void KZDropsView::onJumpNum(int count) {
  Node* overlay = getParent()->getParent();
  if (!overlay) return;
  const char* format = m_kind == _DropAwardType::Currency ? "G+%d" : "Exp+%d";
  // The number lives on the overlay because it takes 1 second, while the drop is gone after 0.5 or
  // 0.6 and would take a child with it.
  Label* number = addAt(overlay, makeLabel(substitute(format, count), 45, kNumberColor, 3),
                        getPosition(), {0.5f, 0}, getParent()->getLocalZOrder());
  const Vec2 end = getPosition() + Vec2{100, 200 + randomUpTo(200)};
  number->runAction(act::sequence({act::jumpTo(1, end, 100), act::removeSelf()}));
}
