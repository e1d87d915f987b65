// The effect of a particle file, which plays round the node's position from when it enters.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ParticleEmitter;

class ParticleSystem : public Node {
 public:
  // A missing or malformed file is logged and shows nothing.
  explicit ParticleSystem(const std::string& fileName);
  ~ParticleSystem() override;

  // Grouped particles move with the node; others stay behind it as a trail.
  void setGrouped(bool grouped) { m_grouped = grouped; }
  void setRemoveWhenFinished(bool remove) { m_removesWhenFinished = remove; }

  void update(float seconds) override;

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  Vec2 origin() const;

  std::vector<ParticleEmitter> m_emitters;
  bool m_grouped = false;
  bool m_removesWhenFinished = false;
};

}  // namespace engine
