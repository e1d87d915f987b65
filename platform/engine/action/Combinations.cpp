// The actions that are made of other actions.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/action/Actions.h"

namespace engine::act {
namespace {

using ActionList = std::vector<RefPtr<IntervalAction>>;

// Serves both as a length that no finite time reaches and as a time by which any action of finite
// length is over.
constexpr float kEndless = std::numeric_limits<float>::infinity();

// What is left of a frame when one step ends goes to the next, so long chains do not lag.
class Sequence : public IntervalAction {
 public:
  Sequence(float seconds, ActionList steps) : IntervalAction(seconds), m_steps(std::move(steps)) {}

 private:
  void onStart() override {
    m_current = 0;
    m_currentBegan = 0;
    m_currentStarted = false;
  }

  void seek(double time) override {
    while (m_current < m_steps.size()) {
      IntervalAction& step = *m_steps[m_current];
      // Instants still follow a stop, so that a node can remove itself and then report it.
      if (isStopped() && step.getDuration() > 0) return;
      // A step starts only when its turn comes, because a tween reads its node's state at the
      // start: a moveBy after a moveTo has to set off from where that one ended.
      if (!std::exchange(m_currentStarted, true)) step.start(getTarget());
      // Takes the time within the step. With steps of 0.5 s and 1 s, a time of 0.7 finishes the
      // first, and the next round gives the second 0.7 - 0.5 = 0.2.
      if (!step.advanceTo(time - m_currentBegan)) return;
      m_currentBegan += step.getDuration();
      m_currentStarted = false;
      ++m_current;
    }
  }

  // The length is a rounded sum, so the last step may still be a hair short of its end here. An
  // infinite time finishes whatever is left.
  void onFinish() override { seek(kEndless); }

  ActionList m_steps;
  double m_currentBegan = 0;
  uint32_t m_current = 0;
  bool m_currentStarted = false;
};

class Spawn : public IntervalAction {
 public:
  Spawn(float seconds, ActionList parts) : IntervalAction(seconds), m_parts(std::move(parts)) {}

 private:
  void onStart() override {
    for (const auto& part : m_parts) part->start(getTarget());
  }

  void seek(double time) override {
    for (const auto& part : m_parts) {
      // Asked before each part, as the one before may have stopped the node's actions. Parts
      // shorter than the longest finish early and ignore further calls.
      if (!isStopped()) part->advanceTo(time);
    }
  }

  ActionList m_parts;
};

class Repeat : public IntervalAction {
 public:
  Repeat(float seconds, IntervalAction* action, int times)
      : IntervalAction(seconds), m_action(action), m_times(times) {}

 private:
  void onStart() override {
    m_done = 0;
    m_action->start(getTarget());
  }

  void seek(double time) override {
    const double lap = m_action->getDuration();
    while (m_done < m_times && !isStopped()) {
      // With a lap of 0.5 s, a time of 1.2 finishes two laps and puts the third at 1.2 - 2 * 0.5 =
      // 0.2. The first lap takes the time as it is, since 0 times an endless lap is not a number.
      if (!m_action->advanceTo(m_done > 0 ? time - m_done * lap : time)) return;
      if (++m_done < m_times) m_action->start(getTarget());
      // An instant repeated without end happens once a frame.
      if (lap == 0 && getDuration() == kEndless) return;
    }
  }

  void onFinish() override { seek(kEndless); }

  RefPtr<IntervalAction> m_action;
  int m_times;
  int m_done = 0;
};

}  // namespace

IntervalAction* delay(float seconds) { return make<IntervalAction>(seconds); }

IntervalAction* sequence(const std::vector<IntervalAction*>& steps) {
  float seconds = 0;
  // One endless step makes the whole endless, and the steps after it are not reached. An empty
  // list gives an instant.
  for (const IntervalAction* step : steps) seconds += step->getDuration();
  return make<Sequence>(seconds, ActionList(steps.begin(), steps.end()));
}

IntervalAction* spawn(const std::vector<IntervalAction*>& parts) {
  float seconds = 0;
  for (const IntervalAction* part : parts) seconds = std::max(seconds, part->getDuration());
  return make<Spawn>(seconds, ActionList(parts.begin(), parts.end()));
}

IntervalAction* repeat(IntervalAction* action, int times) {
  return make<Repeat>(action->getDuration() * static_cast<float>(times), action, times);
}

IntervalAction* repeatForever(IntervalAction* action) {
  // The length is given outright, since an instant's zero length times any count would still be
  // zero and end at once.
  return make<Repeat>(kEndless, action, std::numeric_limits<int>::max());
}

}  // namespace engine::act
