// A picture of which only a share is shown: a bar that fills, or a ring that closes clockwise.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class ProgressTimer : public Sprite {
 public:
  enum class Type { Radial, FromLeft, FromRight, FromBottom };

  using Sprite::Sprite;

  void setType(Type type) { m_type = type; }

  // Clamped to 0..100.
  void setPercentage(float percentage);
  float getPercentage() const { return m_percentage; }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  // The vertex at these fractions of the picture's width and height.
  Vertex vertexAt(Vec2 fraction) const;
  void drawRing(Renderer& renderer, const DrawState& state) const;
  void drawBar(Renderer& renderer, const DrawState& state) const;

  Type m_type = Type::Radial;
  float m_percentage = 0;
};

}  // namespace engine
