/*
 * Draws a fading ribbon along the path the node has taken. setPosition adds joints, update ages
 * and removes them, and draw links neighbouring joints with quads. The joints run from oldest to
 * newest in the parent's space, so they stay in place while the node moves on.
 */
#include "engine/scene/MotionStreak.h"

#include <algorithm>

#include "engine/render/ImageCache.h"
#include "engine/render/Renderer.h"

namespace engine {

MotionStreak::MotionStreak(float fadeSeconds, float minSegment, float width,
                           const std::string& image)
    : m_image(ImageCache::getInstance()->getImage(image)),
      m_fadeSeconds(fadeSeconds),
      m_minSegment(minSegment),
      m_width(width) {
  scheduleUpdate();
}

void MotionStreak::setPosition(Vec2 position) {
  Node::setPosition(position);
  if (m_joints.empty() || position.distance(m_joints.back().position) >= m_minSegment) {
    m_joints.push_back({position});
  }
}

void MotionStreak::update(float seconds) {
  for (Joint& joint : m_joints) joint.age += seconds;
  // Joints that remain are younger than the fade time, which keeps the alpha in edgesAt within 0
  // to 255.
  std::erase_if(m_joints, [this](const Joint& joint) { return joint.age >= m_fadeSeconds; });
}

void MotionStreak::draw(Renderer& renderer, const DrawState& state) {
  if (!m_image) return;
  // With fewer than two joints nothing is drawn, so edgesAt never divides by a last index of 0.
  for (size_t i = 1; i < m_joints.size(); ++i) {
    const auto [tailLeft, tailRight] = edgesAt(i - 1);
    const auto [headLeft, headRight] = edgesAt(i);
    const Quad quad{tailLeft, tailRight, headRight, headLeft};
    renderer.drawQuads(m_image->getTexture(), {&quad, 1}, state);
  }
}

std::pair<Vertex, Vertex> MotionStreak::edgesAt(size_t index) const {
  const size_t last = m_joints.size() - 1;
  const Vec2 along =
      m_joints[std::min(index + 1, last)].position - m_joints[index > 0 ? index - 1 : 0].position;
  // The direction spans both neighbours, so adjoining quads share an edge. For a width of 8 and a
  // direction of (0, 10) this gives (-4, 0). The minimum length of 1 prevents a division by zero
  // where joints coincide.
  const Vec2 toLeft = Vec2(-along.y, along.x) * (m_width / 2 / std::max(along.length(), 1.f));

  const Joint& joint = m_joints[index];
  const Vec2 center = joint.position - getPosition();
  const Color4B color(kWhite, static_cast<uint8_t>(255 * (1 - joint.age / m_fadeSeconds)));
  const Rect& uv = m_image->getUv();
  // Stretches the image over the whole ribbon: with three joints, v is at maxY for the oldest,
  // half way for the middle one and at minY for the newest.
  const float v = uv.maxY() - uv.size.height * index / last;
  return {{center + toLeft, {uv.minX(), v}, color}, {center - toLeft, {uv.maxX(), v}, color}};
}

}  // namespace engine
