// An action that shakes a node by giving it a random scale in every frame.
#pragma once

#include "engine/Prelude.h"

// A value from `base` up to `base` + |range|, in steps of 0.01.
float fgRangeRand(float base, float range);

class KZShake : public IntervalAction {
 public:
  static KZShake* create(float duration, float range) { return make<KZShake>(duration, range); }

  KZShake(float duration, float range) : IntervalAction(duration), m_range(range) {}

  // The scale to shake from and to end at; 1 unless set.
  void setTargetScale(float scale) { m_baseScale = scale; }

  KZShake* reverse() const override { return create(getDuration(), -m_range); }

 protected:
  void onStart() override;
  void update(float progress) override;
  void onFinish() override;

 private:
  float m_range;
  float m_baseScale = 1;
  Vec2 m_startPosition;
};
