// Plays out a fight of any mode and writes the log that the client replays.
#pragma once

#include "protocol/GameProtocol.pb.h"
#include "server/core/Random.h"
#include "server/fight/Fighter.h"

namespace server {

struct FightRules {
  // The default leaves time for the touch challenges of the special fights.
  int leastOwnHits = 8;
  // What a wounded enemy side has left; 0 for one that is unhurt.
  int enemyHp = 0;
};

struct Fight {
  gameproto::PBFightLog log;  // all but its award and win_prob
  bool won = false;
  int enemyHpLeft = 0;
};

// simulate(teamOf(call.role), monstersOf({bossId}), call.random). Refuses an empty side.
Fight simulate(const Side& own, const Side& enemy, Random& random, FightRules rules = {});

}  // namespace server
