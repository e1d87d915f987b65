/*
 * Draws the stencil between beginStencil and endStencil, then the children, and ends their
 * clipping with popStencil.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ClippingNode::ClippingNode(Node* stencil) : m_stencil(stencil) {}

void ClippingNode::onEnter() {
  Node::onEnter();
  // Node does not reach the stencil through the children, so entering and leaving are passed on by
  // hand, in mirrored order.
  if (m_stencil) m_stencil->onEnter();
}

void ClippingNode::onExit() {
  if (m_stencil) m_stencil->onExit();
  Node::onExit();
}

void ClippingNode::drawTree(Renderer& renderer, const DrawState& own, const DrawState& handedDown) {
  if (getChildren().empty()) return;
  constexpr float kEveryPixel = -1;
  // At the default threshold of 1 this passes -1, which even an alpha of 0 exceeds.
  renderer.beginStencil(m_alphaThreshold < 1 ? m_alphaThreshold : kEveryPixel, m_inverted);
  if (m_stencil) m_stencil->visit(renderer, {own.transform, kWhite});
  renderer.endStencil();
  Node::drawTree(renderer, own, handedDown);
  renderer.popStencil();
}

}  // namespace engine
