// Small things that every rule uses: the tables, the time, and searching a message's lists.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>

#include "engine/core/Clock.h"
#include "model/config/ConfigData.h"

namespace server {

inline ConfigData& tables() { return *ConfigData::getInstance(); }

inline constexpr uint32_t kSecondsPerHour = 3600;
inline constexpr uint32_t kSecondsPerDay = 24 * kSecondsPerHour;

inline uint32_t now() { return static_cast<uint32_t>(engine::Clock::nowSeconds()); }

// Counted from 1970. A day begins at midnight, UTC.
inline uint32_t today() { return now() / kSecondsPerDay; }

// The first entry with that key, or null: findBy(*state.mutable_mines(), &MapInfo::map_level, 2).
template <class List, class Getter>
auto* findBy(List& list, Getter keyOf, uint32_t key) {
  const auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) {
    return static_cast<uint32_t>(std::invoke(keyOf, entry)) == key;
  });
  return found == list.end() ? nullptr : &*found;
}

template <class List, class Getter>
void eraseBy(List& list, Getter keyOf, uint32_t key) {
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const auto& entry) { return std::invoke(keyOf, entry) == key; }),
             list.end());
}

template <class List>
bool contains(const List& list, const typename List::value_type& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace server
