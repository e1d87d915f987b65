// The rows of the game modes' tables, and what the ranking service reports.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/config/GameEnums.h"

// One stage of an adventure copy.
struct s_GAME_COPY_CONFIG {
  int id = 0;
  std::string name;
  _COPY_TYPE::Enum copy_type{};
  int recommend_fighting = 0;
  int challenge_count = 0;
  int buy_count = 0;
  int buy_price = 0;
  int monster_id = 0;
  int drop_id = 0;
  std::vector<unsigned> drop_item;
  int drop_count = 0;
  std::string fight_bg;
};

// The daily limits of a kind of copy.
struct _S_ADVENTURE_CHALL_BUY_CONFIG {
  int challenge_count = 0;
  int buy_count = 0;
  int buy_price = 0;
};

// A kind of copy.
struct _s_ADVENTURE_CONFIG {
  int id = 0;
  int open_level = 0;
  _COPY_TYPE::Enum copy_type{};
  std::string name;
  std::string product;
  std::string special;
  std::string close_desc;
  std::string theme_image;
  std::array<unsigned, 4> lave_color{};
};

struct _s_EXPEDITION_CONFIG {
  struct _S_BOSSDATA_INFO {
    int monster_id = 0;
    int recommend_fighting = 0;
    int drop_id = 0;
  };

  unsigned id = 0;
  std::vector<_S_BOSSDATA_INFO> boss_list;
  std::vector<std::string> fight_bg;
};

struct s_RAND_EVENT {
  enum Type : int { Filler, Monster, Box };

  unsigned id = 0;
  std::string name;
  int monster_id = 0;
  int drop_id = 0;
  int type = Filler;
  std::string fight_bg;
};

// An arena grade.
struct PVPRANKREWARDCONFIG {
  unsigned rank_level = 0;
  int drop_id = 0;
  std::string rank_name;
  std::string rank_desc;
};

// The reward of the places from `low` to `high`, both included.
struct _s_RANKCONFIG {
  _RANKING_TYPE::Enum rank_type{};
  unsigned low = 0;
  unsigned high = 0;
  int drop_id = 0;
};

// One ranked player.
struct _RANK_DATA_STRUCT {
  std::string role_id;
  std::string role_name;
  std::string role_head_icon;
  std::string role_fighting;
  std::string vip_lv;
  std::string value;
};

// The player's own standing in one ranking.
struct _RANK_MY_DATA {
  _RANKING_TYPE::Enum type{};
  int player_ranking = 0;
  bool is_rec_reward = false;
  bool is_partake = false;
};
