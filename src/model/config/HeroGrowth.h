// What a hero's next star or skill level is and costs, shared by the game and its server.
#pragma once

#include <optional>

#include "model/config/HeroInfo.h"
#include "model/config/HeroRecords.h"
#include "model/config/StageRecords.h"

namespace growth {

// The hero one step further up the quality ladder; nothing at its top, or off it.
std::optional<_HERO_INFO> strengthened(const _HERO_INFO& hero);

struct Price {
  ItemChildType::Enum currency = ItemChildType::None;
  int amount = 0;
};

// A step costs one currency at most: the first that its row asks for.
Price getExpendMoney(const s_HERO_STRENGTH_CONFIG& step);

// One of a hero's skills, as far as that hero has learnt it.
struct HeroSkill {
  const s_SKILL_CONFIG& row;
  int level;
  bool unlocked;  // by the hero's quality
  bool raisable;  // unlocked, below its top level, and the hero's level allows the next

  int cost() const { return row.glod_coin_csm * level; }
};

// Skills are numbered from 1. Nothing for a number at which the hero has none.
std::optional<HeroSkill> skillOf(const _HERO_INFO& hero, unsigned number);

}  // namespace growth
