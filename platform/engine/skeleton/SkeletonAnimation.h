// A skeleton in the scene graph, which plays one animation at a time around its own origin.
#pragma once

#include "engine/scene/Node.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class SkeletonAnimation : public Node {
 public:
  // Both give null when the skeleton cannot be read.
  static SkeletonAnimation* create(std::shared_ptr<const SkeletonData> data);
  static SkeletonAnimation* create(const std::string& jsonFile, const std::string& atlasFile);

  explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& getData() const { return *m_data; }

  // Starts from the setup pose. One that does not loop keeps its last pose. An unknown name is
  // logged, stops the skeleton and gives false.
  bool play(const std::string& animation, bool loop = false);
  // Returns to the setup pose.
  void stop();
  // The one last started; empty after stop().
  const std::string& getAnimationName() const { return m_animationName; }

  void setTimeScale(float scale) { m_timeScale = scale; }

  // A listener may start another animation, which drops the rest of the old one's calls.
  void setEventListener(std::function<void(int value)> listener) {
    m_onEvent = std::move(listener);
  }
  // Called at the end of an animation, and of every round of one that loops.
  void setCompleteListener(std::function<void()> listener) { m_onComplete = std::move(listener); }

  void onEnter() override;
  void update(float seconds) override;

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  void pose();
  void apply(const SkeletonData::Timeline& timeline);

  std::shared_ptr<const SkeletonData> m_data;
  std::vector<SkeletonData::Bone> m_bones;
  std::vector<SkeletonData::Slot> m_slots;
  std::vector<Transform> m_transforms;

  const SkeletonData::Animation* m_animation = nullptr;
  std::string m_animationName;
  float m_time = 0;
  float m_timeScale = 1;
  size_t m_nextEvent = 0;
  unsigned m_switches = 0;  // tells update() that a listener changed the animation
  bool m_loops = false;
  bool m_playing = false;

  std::function<void(int)> m_onEvent;
  std::function<void()> m_onComplete;
};

}  // namespace engine
