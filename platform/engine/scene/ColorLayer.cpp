/*
 * Keeps the fill in the node's own colour and opacity, and draws a white rectangle of the content
 * size that takes its tint from the draw state.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

ColorLayer::ColorLayer(Color4B color) {
  setColor(color.rgb());
  setOpacity(color.a);
  setCascadeOpacity(false);
}

ColorLayer::ColorLayer(Color4B color, Size size) : ColorLayer(color) { Node::setContentSize(size); }

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
  renderer.fillRect({{}, getContentSize()}, kWhite, state);
}

}  // namespace engine
