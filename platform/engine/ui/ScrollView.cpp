/*
 * Scrolls by moving one content node inside a clipped view. An invisible grip turns touches and
 * wheel steps into drags, speeds and destinations, and update() plays these out frame by frame
 * until nothing is left to do. All ways of scrolling end in moveContent, which clamps the offset.
 * A new touch or a new destination first cancels the motion under way.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr float kDragThreshold = 20;  // a finger that moves less is still tapping
constexpr float kWheelStep = 160;
constexpr float kRestingSpeed = 30;
constexpr float kMaxSpeed = 6000;

// Shares per frame.
constexpr float kSpeedSmoothing = 0.4f;
constexpr float kFriction = 0.06f;
constexpr float kGlide = 0.25f;

// Needs a range that is not negative, which offsetRange ensures.
Vec2 clampInto(const Rect& range, Vec2 point) {
  return {std::clamp(point.x, range.minX(), range.maxX()),
          std::clamp(point.y, range.minY(), range.maxY())};
}

}  // namespace

// Lies in front of the content and swallows nothing, so that the view follows the finger whichever
// widget it came down on, and also after that widget has gone.
class ScrollView::Grip : public Node {
 public:
  explicit Grip(ScrollView& view) : m_view(&view) {
    setTouchEnabled(true);
    setSwallowTouches(false);
  }

  bool onTouchBegan(const Touch& touch) override {
    if (!holds(touch.location)) return false;
    // A finger coming down halts a fling or glide.
    m_view->stop();
    return true;
  }
  void onTouchMoved(const Touch& touch) override {
    if (m_view) m_view->drag(touch);
  }
  void onTouchEnded(const Touch&) override {
    if (m_view) m_view->m_dragging = false;
  }
  void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

  void onExit() override {
    // The touch may never end once the node has left the scene, and a drag left standing would
    // keep update() in its first branch.
    onTouchEnded({});
    Node::onExit();
  }

  bool onWheel(Vec2 location, float steps) override {
    if (!holds(location)) return false;
    m_view->turnWheel(steps);
    return true;
  }

 private:
  bool holds(Vec2 location) const {
    return m_view && m_view->canScroll() && m_view->takesTouchAt(location);
  }

  // Weak, because a touch can outlast the view.
  WeakPtr<ScrollView> m_view;
};

ScrollView::ScrollView(Size size, Direction direction)
    : Layout(size), m_content(addChild(make<Node>())), m_direction(direction) {
  // Puts the empty content's top at the view's top, from where setInnerSize keeps it.
  m_content->setPositionY(size.height);
  addChild(make<Grip>(*this), std::numeric_limits<int>::max());
  setClipping(true);
  setTouchEnabled(true);
}

void ScrollView::setInnerSize(Size size) {
  // The offset is that of the bottom edge, so it sinks by what the content grows: in a view 300
  // high, going from 0 to 1000 takes it from 300 to -700, and the top stays.
  const float growth = size.height - m_content->getContentSize().height;
  m_content->setContentSize(size);
  moveContent(getContentOffset() - Vec2(0, growth));
}

void ScrollView::setContentSize(Size size) {
  const float growth = size.height - getContentSize().height;
  Layout::setContentSize(size);
  moveContent(getContentOffset() + Vec2(0, growth));
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
  // Clears the old destination, so it has to come before the new one is set.
  stop();
  if (!animated) return moveContent(offset);
  m_destination = clampInto(offsetRange(), offset);
  scheduleUpdate();
}

void ScrollView::scrollToPercent(float percent, bool animated) {
  const Rect range = offsetRange();
  const float share = percent / 100;
  // The left end is the greatest x, but the top is the least y, hence the opposite shares. With a
  // view of 300 and a content of 1000, y runs from -700 to 0, and 25 percent gives -525.
  setContentOffset(range.origin + range.size.at({1 - share, share}), animated);
}

void ScrollView::moveContent(Vec2 offset) {
  m_content->setPosition(clampInto(offsetRange(), offset));
}

Rect ScrollView::offsetRange() const {
  const Size view = getContentSize();
  const Size inner = m_content->getContentSize();
  const Size spare(std::max(0.f, inner.width - view.width),
                   std::max(0.f, inner.height - view.height));
  // Content that is too small has no spare room, which pins it to the top: 100 high in a view of
  // 300, it stays at y 200.
  return {{-spare.width, view.height - inner.height}, spare};
}

Vec2 ScrollView::alongDirection(Vec2 movement) const {
  return {m_direction == Direction::Vertical ? 0 : movement.x,
          m_direction == Direction::Horizontal ? 0 : movement.y};
}

bool ScrollView::canScroll() const {
  return alongDirection(offsetRange().size.at({1, 1})) != Vec2();
}

// Leaves the update scheduled; update() ends that itself when it finds nothing to do.
void ScrollView::stop() {
  m_velocity = m_draggedThisFrame = {};
  m_destination.reset();
}

void ScrollView::drag(const Touch& touch) {
  // Before the drag begins, the distance counts from where the finger came down, so slow moves add
  // up to the threshold.
  const Vec2 from = m_dragging ? touch.previous : touch.start;
  const Vec2 movement =
      alongDirection(convertToNodeSpace(touch.location) - convertToNodeSpace(from));
  if (!m_dragging && movement.length() < kDragThreshold) return;
  m_dragging = true;
  m_draggedThisFrame += movement;
  moveContent(getContentOffset() + movement);
  scheduleUpdate();
}

void ScrollView::turnWheel(float steps) {
  const float distance = steps * kWheelStep;
  const bool sideways = m_direction == Direction::Horizontal || offsetRange().size.height == 0;
  const Vec2 movement = sideways ? Vec2(distance, 0) : Vec2(0, -distance);
  // Adds to a destination not yet reached, so two quick steps go 320. It is read here before
  // setContentOffset clears it.
  setContentOffset(m_destination.value_or(getContentOffset()) + movement, true);
}

void ScrollView::update(float seconds) {
  if (m_dragging) {
    // From rest, a steady 600 per second gives 240, then 384. Frames without movement lower it
    // again, so a finger that pauses before lifting flings less.
    m_velocity += (std::exchange(m_draggedThisFrame, {}) / seconds - m_velocity) * kSpeedSmoothing;
  } else if (m_destination) {
    // Clamped again, as the sizes may have changed since it was set.
    const Vec2 destination = clampInto(offsetRange(), *m_destination);
    const Vec2 rest = destination - getContentOffset();
    if (rest.length() < 1) return setContentOffset(destination);
    moveContent(getContentOffset() + rest * kGlide);
  } else if (const float speed = m_velocity.length(); speed > kRestingSpeed) {
    // Caps the speed and then applies friction: 12000 becomes 6000, then 5640.
    m_velocity = m_velocity * (std::min(1.f, kMaxSpeed / speed) * (1 - kFriction));
    moveContent(getContentOffset() + m_velocity * seconds);
  } else {
    unscheduleUpdate();
  }
}

}  // namespace engine
