// Per-frame and timed callbacks, each known by its owner and a key. Nodes reach it through
// Node::schedule; any other owner unschedules its own callbacks before it goes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scheduler {
 public:
  // Takes the seconds since its last call.
  using Callback = std::function<void(float)>;

  static Scheduler* getInstance();

  // An interval of 0 means every frame. Scheduling a key again keeps its one timer running, with
  // the new interval and callback. A callback scheduled during a frame first runs in the next.
  void schedule(const void* owner, std::string_view key, float interval, Callback callback);

  // Scheduling a key again starts its delay afresh.
  void scheduleOnce(const void* owner, std::string_view key, float delay, Callback callback);

  void unschedule(const void* owner, std::string_view key);
  void unscheduleAll(const void* owner);
  bool isScheduled(const void* owner, std::string_view key) const;

  // Holds or lets go the timers that the owner has now.
  void setPaused(const void* owner, bool paused);

  void update(float seconds);

 private:
  struct Timer {
    const void* owner = nullptr;  // null once unscheduled
    std::string key;
    float interval = 0;
    float elapsed = 0;
    bool repeats = false;
    bool paused = false;
    std::shared_ptr<Callback> callback;  // shared, so that it outlives unscheduling itself
  };

  Timer* find(const void* owner, std::string_view key) const;

  std::vector<std::unique_ptr<Timer>> m_timers;
};

}  // namespace engine
