// The records of the role itself: who it is, what it owns in currency, and its tasks.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/config/GameEnums.h"

namespace gameobj {
class LevelInfo;
class PlayerInfo;
class TaskInfo;
}  // namespace gameobj

inline constexpr int kTeamPlaces = 5;

struct s_PLAYER_INFO {
  unsigned role_id = 0;
  unsigned icon_id = 0;
  std::string role_name;
  unsigned role_sex = 0;
  unsigned role_level = 0;
  unsigned genius = 0;
  unsigned vip = 0;
  unsigned diamond = 0;
  unsigned coin = 0;
  unsigned risk_dot = 0;
  unsigned friend_dot = 0;
  unsigned boss_dot = 0;
  unsigned hun_dot = 0;  // soul points
  unsigned expedition_dot = 0;
  unsigned rank_dot = 0;
  unsigned pvp_dot = 0;  // arena points
  unsigned fighting = 0;
  unsigned prop_limit = 0;
  unsigned equip_limit = 0;
  unsigned event_count = 0;  // random events waiting
  unsigned offline_time = 0;
  unsigned hook_level_id = 0;  // the stage of the idle fight
  unsigned mine_power_limit = 0;
  unsigned mine_power = 0;
  std::array<unsigned, kTeamPlaces> hero_ids{};  // the leader first; 0 is an empty place
  std::array<unsigned, 4> draw_count{};
  std::array<unsigned, 2> qte_skill{};
  unsigned win_rate = 0;
  unsigned skill_dot = 0;
  unsigned recover_skill_dot_time = 0;
  unsigned last_reset_treasure_time = 0;
  unsigned last_reset_copy_time = 0;

  bool Unserialize(const gameobj::PlayerInfo* message);

  // Zeroes everything but the name.
  void reset();
};

struct _TASK_INFO {
  struct _TARGET_INFO {
    TaskTarget::Enum tag_type{};
    unsigned item_id = 0;
    int tag_data = 0;  // the amount to reach
    int dyn_data = 0;  // the progress
  };

  unsigned task_id = 0;
  _TASK_TYPE::Enum task_type{};
  std::vector<_TARGET_INFO> targets;

  bool Unserialize(const gameobj::TaskInfo* message);
};

// The server's chance, in percent, that the team wins on a stage.
struct _LEVEL_INFO {
  unsigned level_id = 0;
  unsigned win_prob = 0;

  bool Unserialize(const gameobj::LevelInfo* message);
};
