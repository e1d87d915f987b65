// What a role starts out with.
#pragma once

#include "server/core/Random.h"
#include "server/role/Role.h"

namespace server {

// A hero of each occupation, the first task and a little money.
void outfitBeginner(Role& role);

// Takes a beginner past the guide and the opening of every feature, with a full team, a stocked bag
// and money. Every veteran starts the same.
void outfitVeteran(Role& role);

// Replaces a beginner's heroes with a full team picked at random, levelled up to about that power.
void raiseTeam(Role& role, int power, Random& random);

}  // namespace server
