// A layer filled with its colour. Its opacity does not fade its children.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class ColorLayer : public Layer {
 public:
  explicit ColorLayer(Color4B color);
  ColorLayer(Color4B color, Size size);

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;
};

}  // namespace engine
