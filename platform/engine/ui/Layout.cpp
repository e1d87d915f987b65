/*
 * Adds a fill and clipping to a widget, with the same box serving for the fill, the scissor and
 * the touch test.
 */
#include "engine/ui/Layout.h"

#include "engine/render/Renderer.h"

namespace engine {

Layout::Layout(Size size) {
  setAnchorPoint(kAnchorBottomLeft);
  Widget::setContentSize(size);
}

bool Layout::showsChildrenAt(Vec2 location) const {
  return !m_clips || containsWorldPoint(location);
}

void Layout::draw(Renderer& renderer, const DrawState& state) {
  // Drawn first, so the widget's own picture lies over the fill.
  if (m_fill.a > 0) renderer.fillRect({{}, getContentSize()}, m_fill, state);
  Widget::draw(renderer, state);
}

void Layout::drawTree(Renderer& renderer, const DrawState& own, const DrawState& handedDown) {
  // Pushed around the whole subtree and popped after it, so what is drawn next is not clipped by
  // it.
  if (m_clips) renderer.pushScissor(own.transform.apply(Rect({}, getContentSize())));
  Widget::drawTree(renderer, own, handedDown);
  if (m_clips) renderer.popScissor();
}

}  // namespace engine
