#include "view/battle/ReplayClock.h"

#include <algorithm>

ReplayClock::ReplayClock(const _HOOK_FIGHT_LOG& log)
    : m_times(log.seq_times), m_records(log.fight_items) {
  m_records.resize(std::min(m_records.size(), m_times.size()));
}

std::optional<_FIGHT_INFO> ReplayClock::advance(float seconds) {
  constexpr float kTicksPerSecond = 10;
  m_seconds += seconds;
  if (recordsLeft() == 0) return std::nullopt;
  const float due = static_cast<float>(m_times[m_next]) / kTicksPerSecond;
  if (m_next > 0 && m_seconds < due) return std::nullopt;
  m_seconds = due;
  return m_records[m_next++];
}
