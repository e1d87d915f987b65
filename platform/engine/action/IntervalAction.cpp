/*
 * Drives an action from start to end: step adds the frame's seconds to the time reached, advanceTo
 * decides whether the end has come, and seek turns time into progress for update. Actions held by
 * a combination are driven through advanceTo instead of step. start has to come first, as it sets
 * the target and clears the finished state.
 */
#include "engine/action/IntervalAction.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// Thirty frames of a sixtieth must complete half a second, however they were rounded.
constexpr double kRoundingSeconds = 1e-4;

}  // namespace

IntervalAction::IntervalAction(float duration) : m_duration(std::max(duration, 0.f)) {}

void IntervalAction::start(Node* target) {
  m_target = target;
  m_elapsed = 0;
  m_stopCountAtStart = target->getStopCount();
  m_finished = false;
  target->noteActionAt(this);
  onStart();
}

bool IntervalAction::isStopped() const { return m_target->getStopCount() != m_stopCountAtStart; }

bool IntervalAction::step(float seconds) { return advanceTo(m_elapsed + seconds); }

bool IntervalAction::advanceTo(double time) {
  if (m_finished) return true;
  m_elapsed = time;
  if (time + kRoundingSeconds < m_duration) {
    seek(std::max(time, 0.0));
    return false;
  }
  // Set before onFinish, so that a callback there which advances this action again returns at
  // once.
  m_finished = true;
  seek(m_duration);
  onFinish();
  return true;
}

void IntervalAction::seek(double time) {
  update(m_duration > 0 ? static_cast<float>(time / m_duration) : 1.f);
}

}  // namespace engine
