// What is drawn (quads) and how (the state that nodes hand down the scene graph).
#pragma once

#include <array>

#include "engine/core/Geometry.h"

namespace engine {

struct DrawState {
  Transform transform;  // from the node's own space to the screen's design units
  Color4B color;        // tint and opacity
  bool additive = false;
  bool grey = false;
};

struct Vertex {
  Vec2 position;
  Vec2 uv;  // (0, 0) is the texture's top left corner
  Color4B color;
};

// Corners in the order bottom left, bottom right, top right, top left. A triangle repeats one.
using Quad = std::array<Vertex, 4>;

// `uv` has its origin at the region's top left corner.
constexpr Quad makeQuad(const Rect& area, const Rect& uv, Color4B color = {}) {
  return {{{{area.minX(), area.minY()}, {uv.minX(), uv.maxY()}, color},
           {{area.maxX(), area.minY()}, {uv.maxX(), uv.maxY()}, color},
           {{area.maxX(), area.maxY()}, {uv.maxX(), uv.minY()}, color},
           {{area.minX(), area.maxY()}, {uv.minX(), uv.minY()}, color}}};
}

}  // namespace engine
