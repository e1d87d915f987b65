// What a role starts out with.
#pragma once

#include "server/core/Random.h"
#include "server/role/Role.h"

namespace server {

// One hero, the first task and a little money.
void outfitBeginner(Role& role);

// Takes a beginner past the guide and the opening of every feature, with a full team, a stocked bag
// and money. Every veteran starts the same.
void outfitVeteran(Role& role);

// Fills the team's empty places with other heroes, and levels it up to about that power.
void raiseTeam(Role& role, int power, Random& random);

}  // namespace server
