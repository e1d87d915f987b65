// The one source of time. Tests and the driver switch it to virtual time and run hours in seconds.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
 public:
  // The time of day since 1970, UTC.
  static int64_t nowSeconds() { return nowMilliseconds() / 1000; }
  static int64_t nowMilliseconds();
  static int64_t nowMicroseconds();

  // Seconds from an arbitrary start; never goes back.
  static double steadySeconds();

  // From now on time stands at `epochSeconds` and moves only by advance().
  static void useVirtualTime(int64_t epochSeconds);
  static void useRealTime();
  static bool isVirtual();
  static void advance(double seconds);
};

}  // namespace engine
