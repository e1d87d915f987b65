// The values of a hit, which its attacker and then its landing effect carry until it is shown.
#pragma once

#include "other/KZCommon.h"

struct CarriedHit {
  int hurt = 0;
  int suckBlood = 0;
  int backHurt = 0;
  e_HURT_EFFECT effect = e_Hurt_Damage;
  int skillId = 0;  // 0 for a normal attack
  bool fromOwnSide = false;
};

// The values of the events in the animations of figures and landing effects.
struct FrameEvent {
  enum Enum {
    Launch = 1,  // the hit is left to the skill's landing effect
    AttackSound = 2,
    Flash = 3,
    SkillSound = 10,
    Hit = 11,
    None = 12,
  };
};
