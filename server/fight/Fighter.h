// A hero or a monster as it goes into a fight.
#pragma once

#include <vector>

#include "server/role/Role.h"

namespace server {

struct Fighter {
  // Chance and effect are in ten-thousandths.
  struct Skill {
    uint32_t id = 0;
    int chance = 0;
    int effect = 0;
    bool heals = false;
  };

  uint32_t id = 0;
  int level = 1;
  AttributeArray attributes{};
  std::vector<Skill> skills;  // the active ones
};

// In line-up order.
using Side = std::vector<Fighter>;

// The role's team, or those of its heroes that are listed; a 0 is an empty place.
Side teamOf(const Role& role);
Side teamOf(const Role& role, const std::vector<uint32_t>& heroIds);

Side monstersOf(const std::vector<uint32_t>& monsterIds);

int totalOf(const Side& side, s_ATTRIBUTE_ITEM_TYPE::Enum attribute);
int powerOf(const Side& side);

}  // namespace server
