/*
 * Answers from the system clocks, or from g_virtual while that holds a value. Virtual time is a
 * fixed start plus the seconds added by advance(), and both the time of day and the steady clock
 * are derived from it.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <optional>

namespace engine {
namespace {

struct VirtualTime {
  int64_t epochSeconds = 0;
  double steadyAtStart = 0;
  double elapsed = 0;
};

std::optional<VirtualTime> g_virtual;

}  // namespace

namespace {

// The time of day since 1970 in whole units of `Unit`.
template <class Unit>
int64_t timeOfDay() {
  constexpr int64_t kPerSecond = Unit::period::den;
  if (g_virtual) {
    // The epoch stays in integers and only the elapsed part is rounded: epoch 100 and 0.25 s
    // elapsed give 100000 + 250 milliseconds.
    return g_virtual->epochSeconds * kPerSecond + std::llround(g_virtual->elapsed * kPerSecond);
  }
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<Unit>(now).count();
}

}  // namespace

int64_t Clock::nowMilliseconds() { return timeOfDay<std::chrono::milliseconds>(); }

int64_t Clock::nowMicroseconds() { return timeOfDay<std::chrono::microseconds>(); }

double Clock::steadySeconds() {
  if (g_virtual) return g_virtual->steadyAtStart + g_virtual->elapsed;
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Clock::useVirtualTime(int64_t epochSeconds) {
  // steadySeconds() is read before the assignment, and rounding up keeps the steady clock from
  // going back: 12.3 becomes 13.
  g_virtual = VirtualTime{epochSeconds, std::ceil(steadySeconds()), 0};
}

void Clock::useRealTime() { g_virtual.reset(); }

bool Clock::isVirtual() { return g_virtual.has_value(); }

void Clock::advance(double seconds) {
  if (g_virtual) g_virtual->elapsed += seconds;
}

}  // namespace engine
