// One source of particles in a particle file; docs/particles.md describes its attributes.
#pragma once

#include <optional>
#include <vector>

#include "engine/io/Xml.h"
#include "engine/render/DrawState.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class Renderer;

class ParticleEmitter {
 public:
  // Nothing when the element is malformed or its image is missing.
  static std::optional<ParticleEmitter> read(const XmlElement& element);

  // Ages the particles, and adds those that are due round `origin`.
  void update(float seconds, Vec2 origin);
  bool isFinished() const;

  // Shows the particles with `origin` at the state's own origin.
  void draw(Renderer& renderer, DrawState state, Vec2 origin) const;

 private:
  struct Range {
    float low = 0;
    float high = 0;

    float pick() const;
  };

  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float size;
    float rotation;
    float spin;
    Color4B color;
    float life;
    float age = 0;
  };

  static bool readRange(const XmlElement& element, const char* name, Range& range);
  bool readColors(const XmlElement& element);
  void emit(Vec2 origin);
  Quad quadOf(const Particle& particle, Vec2 origin) const;

  RefPtr<SpriteFrame> m_image;
  int m_burst = 0;
  float m_rate = 0;
  float m_duration = 0;
  float m_gravity = 0;
  float m_drag = 0;
  float m_growth = 1;
  bool m_additive = false;
  Range m_life{1, 1};
  Range m_x;
  Range m_y;
  Range m_angle{0, 360};
  Range m_speed;
  Range m_size{32, 32};
  Range m_rotation;
  Range m_spin;
  std::vector<Color4B> m_colors;

  float m_time = 0;  // negative while the delay lasts
  float m_due = 0;   // the particles owed, with their fraction
  std::vector<Particle> m_particles;
};

}  // namespace engine
