// The analytics kit's share of each frame.
#pragma once

#include "engine/core/Ref.h"
#include "kit/analytics/MobClickCpp.h"

namespace kit {

class MobClickCppDelegate : public engine::Ref {
 public:
  void mainloop(float seconds) { MobClickCpp::m_secondsPlayed += seconds; }
};

}  // namespace kit
