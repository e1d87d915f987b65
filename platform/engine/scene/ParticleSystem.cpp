/*
 * Loads a particle file into a list of emitters and, as a ticking node, updates and draws them
 * round a shared origin. That origin decides whether particles follow the node or stay where they
 * were emitted.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/ParticleEmitter.h"

namespace engine {

ParticleSystem::ParticleSystem(const std::string& fileName) {
  scheduleUpdate();
  const XmlDocument document = loadXml("particle file", fileName);
  if (!document) return;
  const XmlElement& root = *document->RootElement();
  if (const char* sheet = root.Attribute("sheet")) useSheet(sheet);
  for (const XmlElement* element : childElements(root, "emitter")) {
    std::optional<ParticleEmitter> emitter = ParticleEmitter::read(*element);
    if (!emitter) {
      // One bad emitter discards the whole effect.
      m_emitters.clear();
      break;
    }
    m_emitters.push_back(std::move(*emitter));
  }
  if (m_emitters.empty()) logMissing("particle file", fileName);
}

// Defined here, where ParticleEmitter is a complete type.
ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::update(float seconds) {
  for (ParticleEmitter& emitter : m_emitters) emitter.update(seconds, origin());
  // This also holds for an empty list, so an effect that failed to load removes itself too.
  if (m_removesWhenFinished && std::ranges::all_of(m_emitters, &ParticleEmitter::isFinished)) {
    removeFromParent();
  }
}

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
  for (const ParticleEmitter& emitter : m_emitters) emitter.draw(renderer, state, origin());
}

// Where the node stands among its particles: its position, measured in its own units.
Vec2 ParticleSystem::origin() const {
  // A zero scale has no inverse.
  if (m_grouped || getScaleX() == 0 || getScaleY() == 0) return {};
  return -getTransform().inverse().apply(Vec2());
}

}  // namespace engine
