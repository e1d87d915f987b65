// Shows its children only where its stencil is, or, inverted, only where it is not.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
 public:
  explicit ClippingNode(Node* stencil = nullptr);

  // The stencil lies in this node's space and may run actions, but is no child.
  Node* getStencil() const { return m_stencil; }

  void setInverted(bool inverted) { m_inverted = inverted; }

  // Below 1, only the stencil's pixels with a greater alpha count; from 1 up, its whole quads.
  void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }
  float getAlphaThreshold() const { return m_alphaThreshold; }

  void onEnter() override;
  void onExit() override;

 protected:
  void drawTree(Renderer& renderer, const DrawState& own, const DrawState& handedDown) override;

 private:
  RefPtr<Node> m_stencil;
  float m_alphaThreshold = 1;
  bool m_inverted = false;
};

}  // namespace engine
