// The records of the game modes: mining, adventure copies, the expedition and the arena.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "model/config/GameEnums.h"

namespace gameobj {
class ArenaRankInfo;
class BombInfo;
class CopyInfo;
class ExpeditionInfo;
class MapInfo;
}  // namespace gameobj

// One cell of a mining floor.
struct _MAP_SLOT {
  enum Type : unsigned { kProp = 1, kMonster, kBarrier, kExit, kStone };
  enum Status : unsigned { kClosed = 1, kOpened, kCleared, kBeaten };

  Type slot_type{};
  Status slot_status{};
  unsigned slot_hp = 0;
  unsigned slot_item = 0;
  bool slot_key = false;  // its monster holds the key of the exit
};

struct _MINE_MAP_INFO {
  static constexpr int kRows = 8;
  static constexpr int kColumns = 6;

  _MINE_AREA_TYPE::Enum map_level{};
  unsigned map_floor = 0;
  unsigned digup_stone_count = 0;
  unsigned kill_monster_count = 0;
  std::array<std::array<_MAP_SLOT, kColumns>, kRows> slots{};
  bool exit_open = false;
  unsigned reset_count = 0;

  bool Unserialize(const gameobj::MapInfo* message);

  static bool contains(int row, int column) {
    return row >= 0 && row < kRows && column >= 0 && column < kColumns;
  }
};

// The stock of one kind of bomb.
struct _BOMB_INFO {
  unsigned bomb_id = 0;
  unsigned remain_count = 0;
  unsigned max_count = 0;
  unsigned recover_remain_time = 0;
  unsigned last_recover_time = 0;

  bool Unserialize(const gameobj::BombInfo* message);
};

struct _COPY_INFO {
  _COPY_TYPE::Enum copy_type{};
  int challenge_count = 0;
  int buy_count = 0;
  std::vector<unsigned> finish_copy_id;  // in the order of finishing

  bool Unserialize(const gameobj::CopyInfo* message);
};

struct s_EXPEDITION_INFO {
  unsigned expedition_config_id = 0;
  unsigned kill_boss_index = 0;
  unsigned boss_res_hp = 0;
  std::map<unsigned, unsigned> hero_values;  // the fights left, by hero id
  std::vector<unsigned> hero_embattle;       // the line-up; 0 is an empty place
  unsigned reset_frequency = 0;              // the resets left
  unsigned reset_time = 0;
  unsigned boss_state_type = 0;

  bool Unserialize(const gameobj::ExpeditionInfo* message);

  // Zeroes everything but the resets left.
  void reset();
};

struct ARENA_RANK_INFO {
  unsigned role_id = 0;
  unsigned rank_socre = 0;
  unsigned rank_type = 0;
  bool prize_flag = false;
  unsigned prize_time = 0;
  unsigned challenge_count = 0;
  unsigned reset_challenge_time = 0;

  bool Unserialize(const gameobj::ArenaRankInfo* message);
};
