// The rows of the item, equipment, drop and shop tables.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/config/GameEnums.h"
#include "model/config/ItemEnums.h"
#include "model/config/NumberPair.h"

struct s_ITEM {
  int id = 0;
  std::string name;
  std::string description;
  _OCCUPATION_TYPE::Enum occupation{};
  int use_level = 0;
  std::string icon;
  std::string sound_effect;
  s_ITEM_MAIN_TYPE::Enum primary_type{};
  ItemChildType::Enum child_type = ItemChildType::PhysicalWeapon;
  e_QUALITY_TYPE::Enum quality{};
  int quality_limit = 0;
  bool initiative = false;  // can be used from the bag
  int pile_number = 0;
  int sell_price = 0;
  int adventurer_points = 0;
  std::string obtain_way;
  std::array<int, 8> data{};
  std::string time_control;
  int real_level = 0;
};

struct s_EQUIP_STRENGTH_CONFIG {
  int level = 0;
  int strengthLevel = 0;
  int cost_coin = 0;
  int cost_diamond = 0;
  int success_prob = 0;
  std::vector<NumberPair> add_value;  // (addition, factor) by _EQUIP_SLOTS
  ItemCosts cost_prop;
};

struct s_EQUIP_UPGRADE_QUALITY_CONFIG {
  unsigned equip_level = 0;
  ItemCosts cost_prop;
  int cost_coin = 0;
};

struct s_EQUIP_UPGRADE_STAR_CONFIG {
  unsigned equip_level = 0;
  ItemCosts cost_prop;
  int cost_coin = 0;
  int growup_factor = 0;
};

// What a quality adds to one attribute of a piece.
struct ATTRI_ADD_VAL {
  unsigned attribute = 0;
  unsigned value = 0;
};

struct s_BLACKSMITH_CONFIG {
  _EQUIP_SLOTS::Enum equip_type{};
  int equip_level = 0;
  int item_main_type = 0;
  int item_child_type = 0;
  ItemCosts item_data;
  int drop_id = 0;
  std::vector<unsigned> show_item_id;
};

struct s_DROP_CONFIG {
  // How the server rolls a drop.
  enum Type : int {
    Each = 1,   // every entry by itself, its weight being its chance in ten-thousandths
    OneOf = 2,  // one entry, picked by weight
  };

  struct s_DROP_CONTENT {
    s_ITEM_MAIN_TYPE::Enum main_type{};
    int id = 0;  // of a currency: its child type
    int weight = 0;
    e_QUALITY_TYPE::Enum quality{};
    int count = 0;
  };

  unsigned drop_id = 0;
  int level_section = 0;
  int drop_type = 0;
  int drop_equip_count = 0;  // the bag places that must be free
  int drop_prop_count = 0;
  std::vector<s_DROP_CONTENT> drop_content;
};

struct s_SHOP_CONFIG {
  int commodity_id = 0;
  ItemChildType::Enum commodity_type{};
  int price = 0;
  int expend_money_type = 0;
  std::string icon = "0";
  int gain_money_num = 0;
};

struct SHOP_GOODS_ATTRI {
  unsigned goods_id = 0;
  s_ITEM_MAIN_TYPE::Enum item_main_type{};
  int item_id = 0;
  int goods_num = 0;
  e_QUALITY_TYPE::Enum goods_quality_type{};
  std::vector<NumberPair> goods_expend;  // (currency, amount)
};
