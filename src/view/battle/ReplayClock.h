// Hands out the records of a fight log at their times.
#pragma once

#include <optional>

#include "model/reply/FightLog.h"

class ReplayClock {
 public:
  ReplayClock() = default;
  explicit ReplayClock(const _HOOK_FIGHT_LOG& log);

  // Counts on, and gives the record that is due, if any. The first is due at once, as is any while
  // the clock shows less than a tenth; a late call skips none and sets the clock back to the time
  // of the record that it gives.
  std::optional<_FIGHT_INFO> advance(float seconds);

  // Once a call has found no time left, or a time beyond the last record, nothing is to come.
  bool isOver() const { return m_over; }
  float seconds() const { return m_seconds; }
  // A record without a time is never due, and is not counted.
  int recordsLeft() const { return static_cast<int>(m_records.size() - m_nextRecord); }

 private:
  std::vector<unsigned> m_times;
  std::vector<_FIGHT_INFO> m_records;
  size_t m_nextTime = 0;
  size_t m_nextRecord = 0;
  float m_seconds = 0;
  bool m_over = false;
};
