// The rows of the mining tables.
#pragma once

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "model/config/GameEnums.h"

struct MINEAREACONFIG {
  int id = 0;
  _MINE_AREA_TYPE::Enum type{};
  std::string name;
  std::string open_section;
  int open_level_id = 0;
  std::string level;
  std::array<unsigned, 2> bomb_ids{};
  int present_count = 0;
};

struct s_MINE_STONE {
  unsigned id = 0;
  std::string mine_name;
  int collect_time = 0;
  int cost_hoe_count = 0;
  int output_item_id = 0;
  std::string item_icon;
};

// One floor of an area.
struct s_MINE_MAP_CONFIG {
  static constexpr int kBossFloor = 3;  // of mine_type

  struct Monster {
    unsigned id = 0;
    bool has_key = false;
    unsigned drop_id = 0;
  };

  struct Stones {
    s_MINE_STONE stone;
    int count = 0;
  };

  unsigned mine_id = 0;
  std::string mine_name;
  _MINE_AREA_TYPE::Enum mine_area{};
  int mine_type = 0;
  int next_id = 0;
  std::vector<Monster> monsters;
  int mine_stone_count = 0;
  std::vector<Stones> stones;
  int boss_id = 0;
  std::string fight_bg;
  unsigned drop_id = 0;
};

struct _s_BOMB_CONFIG {
  unsigned id = 0;
  std::string icon;
  std::array<std::string, 2> effect;
  std::string sound;
  int buy_price = 0;
  int hurt = 0;
  int penetrating = 0;
  int carry_limit = 0;
  int recover_interval_time = 0;
  bool range = false;
  bool ignore_barrier = false;
  int deblocking_level_id = 0;
  std::vector<std::tuple<int, int>> form;  // (row, column) offsets of the blast
};
