// The rows of the tables of heroes and other fighting units.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/config/GameEnums.h"
#include "model/config/ItemEnums.h"
#include "model/config/NumberPair.h"

// Indexed by s_ATTRIBUTE_ITEM_TYPE.
using AttributeArray = std::array<int, s_ATTRIBUTE_ITEM_TYPE::kCount>;

// An (addition, factor) pair for each attribute.
using AttributeAdditions = std::array<NumberPair, s_ATTRIBUTE_ITEM_TYPE::kCount>;

struct s_HERO {
  static constexpr int kHeroType = 20;
  static constexpr int kMonsterType = 21;
  enum Strength : int { Normal, Elite, Boss };

  unsigned id = 0;
  int type = kHeroType;
  std::string name;
  std::string desc;
  std::string icon;
  std::string skeleton_res;
  _HERO_RARITY_TYPE::Enum rarity{};
  int sex = 0;
  int lv = 0;
  _OCCUPATION_TYPE::Enum occupation{};
  _HURT_TYPE::Enum hurt_type{};
  int width = 0;
  int height = 0;
  AttributeArray init{};
  std::array<unsigned, 4> skills{};
  std::array<unsigned, 6> team_skills{};
  int equip_weapon_type = 1;
  int soul_power = 0;
  int strength_type = Normal;
  std::vector<std::string> dialog;
  std::string attack_audio;
  unsigned drop_id = 0;
};

struct _s_DIALOG_HERO_CONFIG {
  unsigned id = 0;
  std::string diaContent;
};

// The experience that it takes to reach a level from the one below.
struct s_HEROEXP {
  int level = 0;
  int exp = 0;
};

// What a hero gains with each level.
struct s_HEROGROWUP {
  int id = 0;
  int phy_atk_add = 0;
  int mag_atk_add = 0;
  int phy_def_add = 0;
  int mag_def_add = 0;
  int hp_add = 0;
  int dodge_add = 0;
  int crit_add = 0;
  int atk_speed_add = 0;
};

struct s_HEROQUALITYFACTOR {
  std::string name;
  int type = 0;
  int property_factor = 0;
  int exp_factor = 0;
  int soul_power = 0;
  int star_upgrade_limit = 0;
  int soul_exchange_expend = 0;
};

struct s_HERORARITY {
  int rarity = 0;
  int exp_factor = 0;
  int consume_soul_power_facotr = 0;
};

struct s_HERO_QUALITY_UPGRADE {
  int current_quality = 0;
  int dest_quality = 0;
  ItemCosts cost_item;
};

struct s_HERO_STAT_UPGRADE {
  int occupation = 0;
  int hurt_type = 0;
  int phy_atk = 0;
  int mag_atk = 0;
  int phy_def = 0;
  int mag_def = 0;
  int hp = 0;
  int cost_soul = 0;
  int cost_coin = 0;
};

// One strengthening step: what it costs, and what a hero who stands on it gains in all.
struct s_HERO_STRENGTH_CONFIG {
  int quality_level = 0;
  int star = 0;
  int cost_coin = 0;
  int cost_diamond = 0;
  int cost_hundot = 0;
  ItemCosts cost_prop;
  std::array<NumberPair, 3> add_value{};  // (addition, factor) of attack, defence and HP
};

// How many stars a quality level has, and where a hero goes from there.
struct QualityStep {
  int max_start = 0;
  int next_quality = 0;
  int next_quality_level = 0;
};

struct s_HERO_COMBINATION_CONFIG {
  int id = 0;
  std::string combination_skill_name;
  std::vector<unsigned> combination_skill_hero_id;
  int unlock_skill_id = 0;
};

struct HEROCOMMONTALENT {
  int talent_lv = 0;
  _OCCUPATION_TYPE::Enum occupation_type = _OCCUPATION_TYPE::Attack;
  s_ATTRIBUTE_ITEM_TYPE::Enum add_AttributeItemType{};
  AttributeAdditions additions{};
  int open_special_lv = 0;
  NumberPair prop_expend{};                         // (item id, count)
  NumberPair money_expend{ItemChildType::Coin, 0};  // (currency, amount)
};

struct HEROSPECIALTALENT {
  int hero_id = 0;
  int special_lv = 0;
  s_ATTRIBUTE_ITEM_TYPE::Enum add_AttributeItemType{};
  AttributeAdditions additions{};
};
