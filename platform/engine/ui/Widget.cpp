#include "engine/ui/Widget.h"

namespace engine {

void Widget::onTouch(TouchHandler handler) {
  m_handler = std::move(handler);
  setTouchEnabled(true);
}

void Widget::onRelease(std::function<void()> handler) {
  onTouch([handler = std::move(handler)](Widget*, TouchEventType type) {
    if (type == TouchEventType::Ended) handler();
  });
}

void Widget::click() {
  if (!m_enabled) return;
  const Vec2 center = getWorldCenter();
  m_touch = {center, center, center};
  finishTouch(TouchEventType::Ended);
}

// A widget counts as inside itself.
template <class Predicate>
bool Widget::isInsideWidget(Predicate matches) const {
  for (const Node* node = this; node; node = node->getParent()) {
    const auto* widget = dynamic_cast<const Widget*>(node);
    if (widget && matches(*widget)) return true;
  }
  return false;
}

bool Widget::takesTouchAt(Vec2 location) const {
  return isTouchEnabled() && containsWorldPoint(location) &&
         !isInsideWidget([](const Widget& widget) { return !widget.m_enabled; });
}

// Handlers shrink a pressed widget, which must not pull its edge from under the finger.
bool Widget::isUnder(Vec2 location) const {
  return containsWorldPoint(location) || m_boxWhenPressed.contains(location);
}

// Out of the scene, it will not hear the finger lift.
void Widget::onExit() {
  m_tracking = m_pressed = false;
  Sprite::onExit();
}

bool Widget::onTouchBegan(const Touch& touch) {
  if (!takesTouchAt(touch.location)) return false;
  m_touch = touch;
  m_boxWhenPressed = getWorldBox();
  m_tracking = m_pressed = true;
  report(TouchEventType::Began);
  return true;
}

void Widget::onTouchMoved(const Touch& touch) {
  if (!m_tracking) return;
  m_touch = touch;
  if (isInsideWidget([](const Widget& widget) { return widget.isDragging(); })) {
    return finishTouch(TouchEventType::Cancelled);
  }
  m_pressed = isUnder(touch.location);
  report(TouchEventType::Moved);
}

void Widget::onTouchEnded(const Touch& touch) {
  if (!m_tracking) return;
  m_touch = touch;
  const bool tapped = m_enabled && isUnder(touch.location);
  finishTouch(tapped ? TouchEventType::Ended : TouchEventType::Cancelled);
}

void Widget::onTouchCancelled(const Touch&) {
  if (m_tracking) finishTouch(TouchEventType::Cancelled);
}

// What keeps touches from a list keeps the wheel from it too.
bool Widget::onWheel(Vec2 location, float) { return isSwallowTouches() && takesTouchAt(location); }

void Widget::finishTouch(TouchEventType type) {
  m_tracking = m_pressed = false;
  report(type);
}

void Widget::report(TouchEventType type) {
  // A copy, since a handler may set another.
  if (const TouchHandler handler = m_handler) handler(this, type);
}

void Widget::draw(Renderer& renderer, const DrawState& state) {
  DrawState look = state;
  look.grey |= !m_bright;
  Sprite::draw(renderer, look);
}

}  // namespace engine
