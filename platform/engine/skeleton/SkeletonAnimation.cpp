/*
 * Plays the animations of a shared, constant skeleton on a node's own copies of the bones and
 * slots. update() only moves the clock and calls the listeners; draw() works out the pose for the
 * current time and then draws the slots in order. play() and stop() both reset the clock and count
 * a switch, by which update() notices that a listener has stepped in.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// Calls a copy, since a listener may replace itself.
template <class Listener, class... Args>
void notify(Listener listener, Args... args) {
  if (listener) listener(args...);
}

}  // namespace

SkeletonAnimation* SkeletonAnimation::create(std::shared_ptr<const SkeletonData> data) {
  return data ? make<SkeletonAnimation>(std::move(data)) : nullptr;
}

SkeletonAnimation* SkeletonAnimation::create(const std::string& jsonFile,
                                             const std::string& atlasFile) {
  return create(SkeletonData::read(jsonFile, readAtlas(atlasFile)));
}

// Needs data that is not null, which create() checks. The members are built in the order of their
// declaration, so m_data is ready before the others read it.
SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data)
    : m_data(std::move(data)),
      m_bones(m_data->bones),
      m_slots(m_data->slots),
      m_transforms(m_bones.size()) {}

bool SkeletonAnimation::play(const std::string& animation, bool loop) {
  const auto found = m_data->animations.find(animation);
  if (found == m_data->animations.end()) {
    logMissing("animation", animation);
    stop();
    return false;
  }
  stop();
  // Points into the map owned by m_data, which this node holds as long as it lives.
  m_animation = &found->second;
  // Taken from the map, because the argument may be the reference from getAnimationName(), which
  // stop() has just emptied.
  m_animationName = found->first;
  m_loops = loop;
  m_playing = true;
  return true;
}

void SkeletonAnimation::stop() {
  ++m_switches;
  m_animation = nullptr;
  m_animationName.clear();
  m_playing = false;
  m_time = 0;
  m_nextEvent = 0;
}

void SkeletonAnimation::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

void SkeletonAnimation::update(float seconds) {
  if (!m_playing) return;
  const unsigned switches = m_switches;
  m_time += seconds * m_timeScale;

  const auto& events = m_animation->events;
  while (m_nextEvent < events.size() && events[m_nextEvent].time <= m_time) {
    // The index moves on before the listener runs, so a cue is not called twice.
    notify(m_onEvent, events[m_nextEvent++].value);
    // After a switch, `events` and the clock no longer belong together; a listener may also have
    // taken the node out of the running scene.
    if (m_switches != switches || !isRunning()) return;
  }
  if (m_time < m_animation->duration) return;

  // Without a loop m_animation stays set, so pose() goes on showing the end.
  m_playing = m_loops;
  if (m_loops) {
    // Keeps the overshoot: with a duration of 2, a time of 2.1 becomes 0.1. Cues within that 0.1
    // are called by the next update, as the index is back at 0.
    m_time = std::fmod(m_time, m_animation->duration);
    m_nextEvent = 0;
  }
  // Comes last, since the listener may call play() or stop() and nothing after it may touch their
  // state.
  notify(m_onComplete);
}

void SkeletonAnimation::pose() {
  // Each pose begins from the setup values, as apply() adds to them and would otherwise pile up
  // from frame to frame.
  m_bones = m_data->bones;
  m_slots = m_data->slots;
  if (m_animation) {
    for (const auto& timeline : m_animation->timelines) apply(timeline);
  }
  // One pass is enough because a parent comes before its children, so its transform is already
  // done.
  for (size_t i = 0; i < m_bones.size(); ++i) {
    const SkeletonData::Bone& bone = m_bones[i];
    const Transform local = Transform::compose(bone.position, bone.rotation, bone.scale);
    m_transforms[i] =
        bone.parent == SkeletonData::kNone ? local : m_transforms[bone.parent] * local;
  }
}

// A bone's keys are relative to its setup pose, so that one animation fits many builds.
void SkeletonAnimation::apply(const SkeletonData::Timeline& timeline) {
  using enum SkeletonData::Property;
  const float value = timeline.valueAt(m_time);
  const int target = timeline.target;
  switch (timeline.property) {
    // Offsets add and scales multiply: a setup x of 10 with a key value of 5 gives 15. Alpha and
    // image replace the setup value instead.
    case X: m_bones[target].position.x += value; break;
    case Y: m_bones[target].position.y += value; break;
    case Rotation: m_bones[target].rotation += value; break;
    case ScaleX: m_bones[target].scale.x *= value; break;
    case ScaleY: m_bones[target].scale.y *= value; break;
    case Alpha: m_slots[target].alpha = value; break;
    case Image: m_slots[target].image = static_cast<int>(value); break;
  }
}

void SkeletonAnimation::draw(Renderer& renderer, const DrawState& state) {
  pose();
  for (const SkeletonData::Slot& slot : m_slots) {
    if (slot.image == SkeletonData::kNone || slot.alpha <= 0) continue;
    DrawState own = state;
    own.transform = state.transform * m_transforms[slot.bone];
    // The slot's alpha is capped at 1, so the product fits a byte: 200 with a slot at 0.5 gives
    // 100, and with one at 1.5 stays 200.
    own.color.a = static_cast<uint8_t>(state.color.a * std::min(slot.alpha, 1.f));
    const SkeletonData::Image& image = m_data->images[slot.image];
    renderer.drawFrame(*image.frame, image.area, own);
  }
}

}  // namespace engine
