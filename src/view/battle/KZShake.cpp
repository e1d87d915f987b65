#include "view/battle/KZShake.h"

#include <algorithm>
#include <cstdlib>

float fgRangeRand(float base, float range) {
  constexpr float kStepsPerUnit = 100;
  // Whole hundredths of the range, cut, not rounded; below one it is taken as one.
  const long steps = std::max(1L, std::labs(static_cast<long>(range * kStepsPerUnit)));
  return base + static_cast<float>(lrand48() % steps) / kStepsPerUnit;
}

void KZShake::onStart() { m_startPosition = getTarget()->getPosition(); }

void KZShake::update(float) { getTarget()->setScale(fgRangeRand(m_baseScale, m_range)); }

void KZShake::onFinish() {
  getTarget()->setPosition(m_startPosition);
  getTarget()->setScale(m_baseScale);
}
