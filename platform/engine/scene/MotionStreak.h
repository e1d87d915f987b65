// A fading ribbon along the way that the node has been moved.
#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class MotionStreak : public Node {
 public:
  // The image's width lies across the ribbon. Moves shorter than `minSegment` add no joint.
  MotionStreak(float fadeSeconds, float minSegment, float width, const std::string& image);

  void setPosition(Vec2 position) override;
  void update(float seconds) override;

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  struct Joint {
    Vec2 position;  // in the parent's space
    float age = 0;
  };

  // The ribbon's left and right edge at a joint.
  std::pair<Vertex, Vertex> edgesAt(size_t index) const;

  RefPtr<SpriteFrame> m_image;
  float m_fadeSeconds;
  float m_minSegment;
  float m_width;
  std::vector<Joint> m_joints;
};

}  // namespace engine
