// Hands out the records of a fight log at their times.
#pragma once

#include <optional>

#include "model/reply/FightLog.h"

class ReplayClock {
 public:
  ReplayClock() = default;
  explicit ReplayClock(const _HOOK_FIGHT_LOG& log);

  // The record that is due, if any. The first is due at once, and a late frame skips none.
  std::optional<_FIGHT_INFO> advance(float seconds);

  float seconds() const { return m_seconds; }
  // A record without a time is never due, and is not counted.
  int recordsLeft() const { return static_cast<int>(m_records.size() - m_next); }

 private:
  std::vector<unsigned> m_times;
  std::vector<_FIGHT_INFO> m_records;
  size_t m_next = 0;
  float m_seconds = 0;
};
