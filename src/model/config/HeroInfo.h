// How far one owned hero has grown, as the server keeps it.
#pragma once

#include <array>

#include "model/config/ItemEnums.h"

namespace gameobj {
class HeroInfo;
}

struct _HERO_INFO {
  unsigned config_id = 0;
  int level = 0;
  int exp = 0;  // gained inside the level
  e_QUALITY_TYPE::Enum quality{};
  unsigned quality_lv = 0;  // the step inside the quality
  int star = 0;
  unsigned talent_lv = 0;
  unsigned skill_dot = 0;
  std::array<unsigned, 4> skill_level{1, 1, 1, 1};
  std::array<unsigned, _EQUIP_SLOTS::kCount> equip_slot{};  // the worn piece ids; 0 is none

  bool Unserialize(const gameobj::HeroInfo* message);
  void reset() { *this = {}; }
};
