// The game's single settings, the draw costs and the rows of the daily reward tables.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "model/config/GameEnums.h"
#include "model/config/ItemEnums.h"

// A box on the bar of activity points. The player state sets the flags.
struct ActivityBox {
  int points = 0;  // also the box's id
  int drop_id = 0;
  bool taken = false;
  bool reachable = false;
};

struct CommonSettings {
  struct HeroSlot {
    unsigned open_level = 0;
    std::string tip;
  };

  struct Inherit {
    int start_lv = 0;
    int max_lv_interval = 0;
    int gold_factor = 0;
    int diamonds_factor = 0;
    int str_lv_factor = 0;
  };

  struct Arena {
    int challenge_count = 0;
    int flush_time = 0;
  };

  int ten_draw_presented_count = 0;
  int level_upper_limit = 0;
  std::vector<int> level_upgrade_prop_id;
  int friend_upper_limit = 0;
  int reward_point = 0;
  unsigned news_save_upper_limit = 0;
  int expedition_open_vip = 0;
  int expedition_reset_cost = 0;
  int fighting_frequency = 0;
  std::string rankHttp;
  std::array<HeroSlot, 5> hero_slots;
  std::array<std::string, 2> function_introduce;
  Inherit inherit;
  std::map<ItemChildType::Enum, std::string> item_kind_desc;
  int res_expend_num = 0;  // diamonds for renewing a shop
  Arena arena;
};

struct s_DRAW_CONFIG {
  s_DRAW_TYPE::Enum draw_type{};
  int draw_expend_num = 0;
  int expend_rate = 0;
  int countdown = 0;
};

// One month of the sign-in calendar. The player state sets the flags.
struct SIGNACTIVITY {
  struct Day {
    int position = 0;
    s_ITEM_MAIN_TYPE::Enum main_type{};
    int id = 0;
    e_QUALITY_TYPE::Enum quality{};
    int count = 0;
    bool received = false;
  };

  struct Package {
    int days = 0;  // also the package's id
    int drop_id = 0;
    bool reachable = false;
    bool taken = false;
  };

  std::vector<Day> days;
  std::vector<Package> packages;
};

// One daily activity. The player state sets the last three members.
struct EVERYDAYACTIVITY {
  unsigned task_id = 0;
  std::string task_name;  // has places for the progress and the target
  _ACTIVE_TASK_TYPE::Enum task_type{};
  int completion_times = 0;
  int reward_active_num = 0;
  s_ITEM_MAIN_TYPE::Enum reward_type{};
  int reward_id = 0;
  int reward_num = 0;
  bool taken = false;
  int progress = 0;
  bool ready = false;
};

// One reward of a login day.
struct LAND_DAY_REWARD {
  unsigned main_type = 0;
  unsigned id = 0;
  unsigned count = 0;
  unsigned quality = 0;
};
