// The server's one source of chance; a seed gives the same run with every standard library.
#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <random>

#include "server/core/Refusal.h"

namespace server {

class Random {
 public:
  explicit Random(uint64_t seed) : m_generator(seed) {}

  // Both ends are included.
  int between(int low, int high) {
    if (high <= low) return low;
    return static_cast<int>(low + m_generator() % (int64_t{high} - low + 1));
  }

  // chance(30, 100) is true three times in ten.
  bool chance(int times, int outOf) { return between(1, outOf) <= times; }

  template <class List>
  const auto& pick(const List& list) {
    return pickWeighted(list, [](const auto&) { return 1; });
  }

  // `weightOf` is a function or a member pointer.
  template <class List, class Weight>
  const auto& pickWeighted(const List& list, Weight weightOf) {
    int total = 0;
    for (const auto& entry : list) total += std::invoke(weightOf, entry);
    int left = between(1, total);
    for (const auto& entry : list) {
      left -= std::invoke(weightOf, entry);
      if (left <= 0) return entry;
    }
    throw Refusal("nothing to pick from");
  }

  template <class List>
  void shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) {
      std::swap(list[i], list[between(0, i)]);
    }
  }

 private:
  std::mt19937_64 m_generator;
};

}  // namespace server
