// A fight as the server computed it, for a screen to replay.
#pragma once

#include <vector>

#include "model/player/ItemInfo.h"

struct _FIGHT_CAMP_INFO {
  unsigned avr_level = 0;
  unsigned total_hp = 0;
  float phy_def = 0;
  float mag_def = 0;
  unsigned dodge = 0;
  float back_hurt = 0;
};

// One action of a fight.
struct _FIGHT_INFO {
  unsigned attack_camp = 0;      // 1 the own side, 2 the enemies
  unsigned attacker_effect = 0;  // 1 a heal
  unsigned attacker_id = 0;
  unsigned skill_id = 0;  // 0 a plain attack
  int attacker_idx = -1;
  int hurt = 0;
  int attack_count = 0;
  int suck_blood = 0;
  int back_hurt = 0;
  unsigned injurter_effect = 0;  // 2 a critical hit, 3 a dodge
};

struct _HOOK_FIGHT_LOG {
  unsigned fight_result = 0;  // 1 when the own side won
  _FIGHT_CAMP_INFO self_camp;
  _FIGHT_CAMP_INFO enemy_camp;
  std::vector<unsigned> seq_times;  // when each action plays, in tenths of a second
  std::vector<_FIGHT_INFO> fight_items;
  std::vector<unsigned> enemy_ids;
  s_FIGHT_AWARD award;

  // Zeroes everything but the three lists.
  void reset() {
    fight_result = 0;
    self_camp = enemy_camp = {};
    award = {};
  }
};
