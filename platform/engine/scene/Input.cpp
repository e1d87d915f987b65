/*
 * Gathers candidates by walking the running scene from front to back, and remembers which nodes
 * claimed the touch until it ends or is cancelled. Handlers may change the scene or start another
 * touch, so nodes are held by reference and asked whether they still run before each call. The
 * text focus is kept apart from the touch.
 */
#include "engine/scene/Input.h"

#include <SDL.h>

#include "engine/scene/Director.h"

namespace engine {
namespace {

// Relies on the children being sorted by rising z-order. With children at -1, 0 and 2 the order
// found is 2, 0, the node itself, -1. The node's own bounds are not tested here, so a candidate
// must judge the location itself.
void collectFrontToBack(Node& node, Vec2 location, std::vector<RefPtr<Node>>& found) {
  if (!node.isVisible()) return;
  const auto& children = node.getChildren();
  // Starting at the end skips both loops, so a node that hides its children at this place can
  // still be found itself.
  auto child = node.showsChildrenAt(location) ? children.rbegin() : children.rend();
  for (; child != children.rend() && (*child)->getLocalZOrder() >= 0; ++child) {
    collectFrontToBack(**child, location, found);
  }
  if (node.isTouchEnabled()) found.emplace_back(&node);
  for (; child != children.rend(); ++child) collectFrontToBack(**child, location, found);
}

SDL_Rect toWindowPoints(const Rect& area) {
  const Director& director = *Director::getInstance();
  const auto toPoint = [&](Vec2 corner) {
    return director.getWindow()->pixelToPoint(director.designToPixel(corner));
  };
  // Design units count upwards and window points downwards, so the top left is at minX and maxY,
  // and the extent comes out positive.
  const Vec2 topLeft = toPoint({area.minX(), area.maxY()});
  const Vec2 extent = toPoint({area.maxX(), area.minY()}) - topLeft;
  return {static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), static_cast<int>(extent.x),
          static_cast<int>(extent.y)};
}

}  // namespace

Input* Input::getInstance() {
  static auto* instance = new Input;
  return instance;
}

std::vector<RefPtr<Node>> Input::candidatesAt(Vec2 location) const {
  std::vector<RefPtr<Node>> found;
  if (runningScene() && !Director::getInstance()->isFading()) {
    collectFrontToBack(*runningScene(), location, found);
  }
  return found;
}

void Input::touchBegan(Vec2 location) {
  // Only one touch is tracked, so the claimers of an earlier one are told before the new one
  // replaces it.
  touchCancelled();
  m_touch = {location, location, location};
  for (const auto& node : candidatesAt(location)) {
    if (!node->isRunning() || !node->onTouchBegan(m_touch)) continue;
    m_claimers.push_back(node);
    if (node->isSwallowTouches()) break;
  }
}

void Input::touchMoved(Vec2 location) {
  m_touch.previous = std::exchange(m_touch.location, location);
  // A handler may cancel or replace the touch, which changes the list; hence the index, the size
  // read anew and the reference held during the call.
  for (size_t i = 0; i < m_claimers.size(); ++i) {
    if (const RefPtr<Node> node = m_claimers[i]; node->isRunning()) node->onTouchMoved(m_touch);
  }
}

void Input::touchEnded(Vec2 location) {
  m_touch.previous = std::exchange(m_touch.location, location);
  // The list is emptied before the calls, so a handler that cancels or begins a touch does not
  // reach these nodes a second time.
  for (const auto& node : std::exchange(m_claimers, {})) {
    if (node->isRunning()) node->onTouchEnded(m_touch);
  }
}

void Input::touchCancelled() {
  for (const auto& node : std::exchange(m_claimers, {})) {
    if (node->isRunning()) node->onTouchCancelled(m_touch);
  }
}

void Input::wheel(Vec2 location, float steps) {
  for (const auto& node : candidatesAt(location)) {
    if (node->isRunning() && node->onWheel(location, steps)) return;
  }
}

void Input::setTextFocus(TextReceiver* receiver, const Rect& area) {
  // The new focus is in place before the old receiver hears of its loss. The same receiver may
  // call again to move its area without losing the focus.
  TextReceiver* previous = std::exchange(m_textFocus, receiver);
  if (previous && previous != receiver) previous->onFocusLost();
  if (!Director::getInstance()->getWindow()) return;
  if (!m_textFocus) return SDL_StopTextInput();
  SDL_Rect points = toWindowPoints(area);
  SDL_SetTextInputRect(&points);
  SDL_StartTextInput();
}

}  // namespace engine
