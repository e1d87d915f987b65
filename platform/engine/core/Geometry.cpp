/*
 * Holds the rectangle and transform calculations that are not inline in the header.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <glm/trigonometric.hpp>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
  const float left = std::max(minX(), other.minX());
  const float bottom = std::max(minY(), other.minY());
  // Rectangles that lie apart would give a negative extent, so it is held at 0: spans 0 to 2 and 5
  // to 6 give left 5, width 0.
  return {left, bottom, std::max(0.f, std::min(maxX(), other.maxX()) - left),
          std::max(0.f, std::min(maxY(), other.maxY()) - bottom)};
}

Transform Transform::compose(Vec2 position, float degrees, Vec2 scale) {
  if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
  const float cos = std::cos(glm::radians(degrees));
  const float sin = std::sin(glm::radians(degrees));
  // With y up, 90 degrees and scale 1 take (1, 0) to (0, -1), a clockwise turn.
  return {cos * scale.x, -sin * scale.x, sin * scale.y, cos * scale.y, position.x, position.y};
}

Rect Transform::apply(const Rect& rect) const {
  // Absolute values keep the size positive when the transform turns or mirrors.
  const Size size(std::abs(a * rect.size.width) + std::abs(c * rect.size.height),
                  std::abs(b * rect.size.width) + std::abs(d * rect.size.height));
  return {apply(rect.center()) - size.center(), size};
}

Transform Transform::inverse() const {
  constexpr float kFarAway = -1e6f;
  const float det = a * d - b * c;
  // With zero factors, every point maps to (-1e6, -1e6).
  if (det == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
  return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace engine
