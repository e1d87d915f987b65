/*
 * Hands out a fight log's records one at a time as their moments, counted in tenths of a second,
 * come up.
 */
#include "view/battle/ReplayClock.h"

#include <algorithm>

ReplayClock::ReplayClock(const _HOOK_FIGHT_LOG& log)
    : m_times(log.seq_times), m_records(log.fight_items) {
  m_records.resize(std::min(m_records.size(), m_times.size()));
}

std::optional<_FIGHT_INFO> ReplayClock::advance(float seconds) {
  constexpr float kTicksPerSecond = 10;
  m_seconds += seconds;
  if (m_nextTime == m_times.size()) {
    m_over = true;
    return std::nullopt;
  }
  const auto now = static_cast<int64_t>(m_seconds * kTicksPerSecond);
  const auto due = static_cast<int64_t>(m_times[m_nextTime]);
  // When late or barely started, the clock is set to the due moment: at 2.63 seconds with 25 due,
  // it goes back to 2.5.
  if (now < 1 || due < now) {
    m_seconds = static_cast<float>(due) / kTicksPerSecond;
  } else if (due > now) {
    return std::nullopt;
  }
  ++m_nextTime;
  if (m_nextRecord == m_records.size()) {
    m_over = true;
    return std::nullopt;
  }
  return m_records[m_nextRecord++];
}
