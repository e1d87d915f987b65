/*
 * Reads one particle source from XML, then simulates and draws its particles. read() yields an
 * emitter only if its ranges, image and colours are usable, which the later steps rely on.
 * update() moves and expires the living particles before it emits new ones, so a newcomer is first
 * drawn at age 0. Positions are stored in the caller's space, and draw() subtracts the origin
 * again.
 */
#include "engine/scene/ParticleEmitter.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <numbers>
#include <random>
#include <sstream>

#include "engine/render/ImageCache.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr size_t kMostParticles = 2000;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

// The shares of its life in which a particle appears, and vanishes.
constexpr float kFadeIn = 0.08f;
constexpr float kFadeOut = 0.4f;

// Apart from the game's random numbers, so that effects never change how a run goes.
std::minstd_rand g_random;

}  // namespace

float ParticleEmitter::Range::pick() const {
  return std::lerp(low, high, std::uniform_real_distribution<float>()(g_random));
}

std::optional<ParticleEmitter> ParticleEmitter::read(const XmlElement& element) {
  using Self = ParticleEmitter;
  static constexpr std::pair<const char*, Range Self::*> kRanges[] = {
      {"life", &Self::m_life},         {"x", &Self::m_x},         {"y", &Self::m_y},
      {"angle", &Self::m_angle},       {"speed", &Self::m_speed}, {"size", &Self::m_size},
      {"rotation", &Self::m_rotation}, {"spin", &Self::m_spin}};

  ParticleEmitter emitter;
  emitter.m_image = ImageCache::getInstance()->getImage(textAttribute(element, "image"));
  emitter.m_burst = element.IntAttribute("burst");
  emitter.m_rate = element.FloatAttribute("rate");
  // Without a duration the emitter runs on for ever, and isFinished() stays false if the rate is
  // positive.
  emitter.m_duration = element.FloatAttribute("duration", std::numeric_limits<float>::infinity());
  emitter.m_time = -element.FloatAttribute("delay");
  emitter.m_gravity = element.FloatAttribute("gravity");
  emitter.m_drag = element.FloatAttribute("drag");
  emitter.m_growth = element.FloatAttribute("growth", 1);
  emitter.m_additive = element.BoolAttribute("additive");
  for (const auto& [name, range] : kRanges) {
    if (!readRange(element, name, emitter.*range)) return std::nullopt;
  }
  if (!emitter.m_image || !emitter.readColors(element)) return std::nullopt;
  return emitter;
}

bool ParticleEmitter::readRange(const XmlElement& element, const char* name, Range& range) {
  const char* text = element.Attribute(name);
  // An absent attribute keeps the default. "5" gives 5 to 5 and "5,10" gives 5 to 10; text that
  // does not start with a number fails.
  if (!text) return true;
  const int count = std::sscanf(text, "%f,%f", &range.low, &range.high);
  if (count == 1) range.high = range.low;
  return count >= 1;
}

bool ParticleEmitter::readColors(const XmlElement& element) {
  std::istringstream words(textAttribute(element, "colors", "#ffffff"));
  for (std::string word; words >> word;) {
    Color4B& c = m_colors.emplace_back();
    // Three pairs of digits are enough; the alpha then stays as the new colour had it.
    if (std::sscanf(word.c_str(), "#%2hhx%2hhx%2hhx%2hhx", &c.r, &c.g, &c.b, &c.a) < 3)
      return false;
  }
  return !m_colors.empty();
}

void ParticleEmitter::update(float seconds, Vec2 origin) {
  for (Particle& particle : m_particles) {
    particle.age += seconds;
    // Clamped so that a long frame stops a particle instead of reversing it: drag 4 over 0.5
    // seconds would give a factor of -1.
    particle.velocity = particle.velocity * std::max(1 - m_drag * seconds, 0.f);
    particle.velocity.y -= m_gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
  }
  std::erase_if(m_particles,
                [](const Particle& particle) { return particle.age >= particle.life; });

  m_time += seconds;
  if (m_time < 0) return;
  // Taking the burst out of m_burst makes it fire once, in the first update after the delay.
  m_due += static_cast<float>(std::exchange(m_burst, 0));
  if (m_time < m_duration) m_due += m_rate * seconds;
  // The fraction carries over: 30 a second at 60 frames a second owes 0.5 per frame, so one
  // appears every other frame. What exceeds the free room is dropped, not saved up, which also
  // keeps the subtraction from going below zero.
  for (m_due = std::min<float>(m_due, kMostParticles - m_particles.size()); m_due >= 1; --m_due) {
    emit(origin);
  }
}

bool ParticleEmitter::isFinished() const {
  return m_particles.empty() && m_burst == 0 && (m_rate <= 0 || m_time >= m_duration);
}

void ParticleEmitter::emit(Vec2 origin) {
  const float angle = m_angle.pick() * kRadiansPerDegree;
  m_particles.push_back({.position = origin + Vec2{m_x.pick(), m_y.pick()},
                         .velocity = Vec2(std::cos(angle), std::sin(angle)) * m_speed.pick(),
                         .size = m_size.pick(),
                         .rotation = m_rotation.pick(),
                         .spin = m_spin.pick(),
                         .color = m_colors[g_random() % m_colors.size()],
                         .life = m_life.pick()});
}

void ParticleEmitter::draw(Renderer& renderer, DrawState state, Vec2 origin) const {
  state.additive |= m_additive;
  for (const Particle& particle : m_particles) {
    const Quad quad = quadOf(particle, origin);
    renderer.drawQuads(m_image->getTexture(), {&quad, 1}, state);
  }
}

Quad ParticleEmitter::quadOf(const Particle& particle, Vec2 origin) const {
  // A particle with a life of 0 still gets drawn in the frame that emits it; progress 1 makes it
  // invisible and avoids dividing by zero.
  const float progress = particle.life > 0 ? particle.age / particle.life : 1;
  Color4B color = particle.color;
  // The smallest term wins: progress 0.04 gives half the alpha, 0.5 all of it, and 0.8 half again.
  color.a = static_cast<uint8_t>(color.a *
                                 std::min({progress / kFadeIn, 1.f, (1 - progress) / kFadeOut}));

  const Size image = m_image->getSize();
  // The size is the width in units. Size 32 with growth 2 is 48 wide at half its life, so a 64
  // wide image is scaled by 0.75.
  const float scale = particle.size * std::lerp(1.f, m_growth, progress) / image.width;
  const Transform transform =
      Transform::compose(particle.position - origin, particle.rotation, {scale, scale});
  Quad quad = makeQuad({-image.center(), image}, m_image->getUv(), color);
  for (Vertex& vertex : quad) vertex.position = transform.apply(vertex.position);
  return quad;
}

}  // namespace engine
