// A container widget, anchored at its bottom left corner, that may be filled and may clip.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Layout : public Widget {
 public:
  explicit Layout(Size size = {});

  // The fill's opacity is its own: it does not fade the children.
  void setFill(Color4B color) { m_fill = color; }

  // Children are then neither drawn nor touched outside the layout.
  void setClipping(bool clips) { m_clips = clips; }

  bool showsChildrenAt(Vec2 location) const override;

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;
  void drawTree(Renderer& renderer, const DrawState& own, const DrawState& handedDown) override;

 private:
  Color4B m_fill{kBlack, 0};
  bool m_clips = false;
};

}  // namespace engine
