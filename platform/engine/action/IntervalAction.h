// An action of a known length, which can be combined with others. The base of custom actions.
#pragma once

#include "engine/action/Action.h"

namespace engine {

class IntervalAction : public Action {
 public:
  explicit IntervalAction(float duration);

  // In seconds: zero for an instant action, infinite for an endless one.
  float getDuration() const { return m_duration; }

  void start(Node* target) final;
  bool step(float seconds) final;

  // Brings a started action to `time` seconds from its start; true once it has finished.
  bool advanceTo(double time);

  // Shows the state at `time`. Easings overshoot, so it may lie a little outside the duration.
  virtual void seek(double time);

  // A new action that undoes this one; null for those that cannot be undone.
  virtual IntervalAction* reverse() const { return nullptr; }

 protected:
  Node* getTarget() const { return m_target; }
  // True once a callback in this very frame has stopped the target's actions.
  bool isStopped() const;

  virtual void onStart() {}
  // `progress` runs from 0 to exactly 1.
  virtual void update(float /*progress*/) {}
  // After the last update; not when the action is stopped before its end.
  virtual void onFinish() {}

 private:
  Node* m_target = nullptr;
  float m_duration;
  double m_elapsed = 0;
  unsigned m_stopCountAtStart = 0;
  bool m_finished = false;
};

}  // namespace engine
