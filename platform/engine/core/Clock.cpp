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

int64_t Clock::nowMilliseconds() {
  if (g_virtual) return g_virtual->epochSeconds * 1000 + std::llround(g_virtual->elapsed * 1000);
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

double Clock::steadySeconds() {
  if (g_virtual) return g_virtual->steadyAtStart + g_virtual->elapsed;
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Clock::useVirtualTime(int64_t epochSeconds) {
  g_virtual = VirtualTime{epochSeconds, std::ceil(steadySeconds()), 0};
}

void Clock::useRealTime() { g_virtual.reset(); }

bool Clock::isVirtual() { return g_virtual.has_value(); }

void Clock::advance(double seconds) {
  if (g_virtual) g_virtual->elapsed += seconds;
}

}  // namespace engine
