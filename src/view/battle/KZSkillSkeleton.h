// A skill's landing effect, which carries the hit to its targets and then removes itself.
#pragma once

#include <functional>

#include "view/battle/CarriedHit.h"
#include "view/battle/KZSkillBase.h"

class KZSkillSkeleton : public KZSkillBase {
 public:
  static KZSkillSkeleton* create(int skillId) { return makeAndInit<KZSkillSkeleton>(skillId); }

  // An effect that cannot be played still delivers its hit, in the next frame.
  bool init(int skillId) override;

  CarriedHit m_hit;
  std::function<void(KZSkillSkeleton*)> m_hitCallback;

 private:
  void deliverHit();
};
