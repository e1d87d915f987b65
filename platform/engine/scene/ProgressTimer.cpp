/*
 * Draws a sprite's image partly, as a pie that opens clockwise or as a bar growing from one side.
 * Both shapes are built from fractions of the content size, which vertexAt() turns into matching
 * positions and texture coordinates.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>
#include <numbers>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Where a hand that has gone this share of a turn from twelve o'clock meets the unit square.
Vec2 pointOnBorder(float turn) {
  const float angle = turn * 2 * std::numbers::pi_v<float>;
  const Vec2 hand(std::sin(angle), std::cos(angle));
  // Stretches the longer component to 0.5. An eighth of a turn points at 45 degrees and so reaches
  // the corner (1, 1).
  return kAnchorMiddle + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

void ProgressTimer::setPercentage(float percentage) {
  // Written so that NaN fails the comparison and becomes 0.
  m_percentage = percentage > 0 ? std::min(percentage, 100.f) : 0;
}

void ProgressTimer::draw(Renderer& renderer, const DrawState& state) {
  if (!getSpriteFrame() || m_percentage == 0) return;
  m_type == Type::Radial ? drawRing(renderer, state) : drawBar(renderer, state);
}

Vertex ProgressTimer::vertexAt(Vec2 fraction) const {
  // The vertical fraction is flipped because texture coordinates run opposite to the node's y.
  const Rect& uv = getSpriteFrame()->getUv();
  return {getContentSize().at(fraction), uv.origin + uv.size.at({fraction.x, 1 - fraction.y}), {}};
}

void ProgressTimer::drawRing(Renderer& renderer, const DrawState& state) const {
  constexpr size_t kSectors = 8;  // so that none spans a corner
  std::array<Quad, kSectors> sectors;
  const float turn = m_percentage / 100;
  size_t count = 0;
  // At 30 percent the sectors end at 0.125, 0.25 and 0.3. An eighth is exact in binary, so a full
  // turn fills exactly eight. Repeating the last vertex folds the quad into a triangle.
  for (float from = 0; from < turn; from += 1.f / kSectors) {
    const Vertex end = vertexAt(pointOnBorder(std::min(from + 1.f / kSectors, turn)));
    sectors[count++] = {vertexAt(kAnchorMiddle), vertexAt(pointOnBorder(from)), end, end};
  }
  renderer.drawQuads(getSpriteFrame()->getTexture(), {sectors.data(), count}, state);
}

void ProgressTimer::drawBar(Renderer& renderer, const DrawState& state) const {
  const float share = m_percentage / 100;
  const float left = m_type == Type::FromRight ? 1 - share : 0;
  const float right = m_type == Type::FromLeft ? share : 1;
  const float top = m_type == Type::FromBottom ? share : 1;
  const Quad quad{vertexAt({left, 0}), vertexAt({right, 0}), vertexAt({right, top}),
                  vertexAt({left, top})};
  renderer.drawQuads(getSpriteFrame()->getTexture(), {&quad, 1}, state);
}

}  // namespace engine
