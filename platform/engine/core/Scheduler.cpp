/*
 * Keeps a list of timers and runs the due ones from update(). Unscheduling only clears a timer's
 * owner; update() removes the entry after its callbacks have run. Callbacks can therefore schedule
 * and unschedule freely without shifting the list under the loop.
 */
#include "engine/core/Scheduler.h"

#include <utility>

namespace engine {
namespace {

// Sums of sixtieths fall just short of round intervals.
constexpr float kTolerance = 1e-4f;

}  // namespace

Scheduler* Scheduler::getInstance() {
  static auto* instance = new Scheduler;
  return instance;
}

void Scheduler::schedule(const void* owner, std::string_view key, float interval,
                         Callback callback) {
  Timer* timer = find(owner, key);
  if (!timer) {
    timer = m_timers.emplace_back(std::make_unique<Timer>(Timer{owner, std::string(key)})).get();
  }
  timer->interval = interval;
  timer->repeats = true;
  timer->callback = std::make_shared<Callback>(std::move(callback));
}

void Scheduler::scheduleOnce(const void* owner, std::string_view key, float delay,
                             Callback callback) {
  unschedule(owner, key);
  schedule(owner, key, delay, std::move(callback));
  // The new timer is the last one: unschedule() made any old one impossible to find, so schedule()
  // had to append.
  m_timers.back()->repeats = false;
}

void Scheduler::unschedule(const void* owner, std::string_view key) {
  if (Timer* timer = find(owner, key)) timer->owner = nullptr;
}

void Scheduler::unscheduleAll(const void* owner) {
  for (const auto& timer : m_timers) {
    if (timer->owner == owner) timer->owner = nullptr;
  }
}

bool Scheduler::isScheduled(const void* owner, std::string_view key) const {
  return find(owner, key) != nullptr;
}

void Scheduler::setPaused(const void* owner, bool paused) {
  for (const auto& timer : m_timers) {
    if (timer->owner == owner) timer->paused = paused;
  }
}

void Scheduler::update(float seconds) {
  // The count is taken beforehand, so timers added by callbacks wait for the next update.
  for (size_t i = 0, count = m_timers.size(); i < count; ++i) {
    Timer& timer = *m_timers[i];
    if (!timer.owner || timer.paused) continue;
    timer.elapsed += seconds;
    if (timer.elapsed + kTolerance < timer.interval) continue;
    // Cleared before the call, so the callback can schedule the same key again as a new timer.
    if (!timer.repeats) timer.owner = nullptr;
    // This copy keeps the function alive if it reschedules its own key. The time passed on
    // includes any overshoot, which is not carried over: steps of 0.2 against an interval of 0.5
    // pass 0.6 and restart at 0.
    const auto callback = timer.callback;
    (*callback)(std::exchange(timer.elapsed, 0));
  }

  // What a callback holds may use the scheduler as it goes, so it goes before the list changes.
  for (size_t i = 0; i < m_timers.size(); ++i) {
    if (!m_timers[i]->owner) m_timers[i]->callback.reset();
  }
  // Tests the callback, not the owner: a timer unscheduled during the loop above may still hold
  // its callback, and then stays until the next update.
  std::erase_if(m_timers, [](const auto& timer) { return !timer->callback; });
}

Scheduler::Timer* Scheduler::find(const void* owner, std::string_view key) const {
  for (const auto& timer : m_timers) {
    if (timer->owner == owner && timer->key == key) return timer.get();
  }
  return nullptr;
}

}  // namespace engine
