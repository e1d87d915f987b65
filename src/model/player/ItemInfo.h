// The records of props and of the ways in which items reach the player.
#pragma once

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "model/config/EquipInfo.h"
#include "model/config/HeroInfo.h"

namespace gameobj {
class DropItemInfo;
class ExchangeHeroInfo;
class PrizeItem;
class PropInfo;
class ShopInfo;
}  // namespace gameobj

namespace gameproto {
class PBCardInfo;
}

// One stack of the prop bag.
struct s_PROP_INFO {
  unsigned id = 0;
  unsigned slot_count = 1;  // the bag places that it takes
  unsigned count = 0;

  bool Unserialize(const gameobj::PropInfo* message);
  bool Unserialize(const std::string& bytes);
};

// One reward. For a currency, item_id is its child type and drop_count the amount.
struct _DROP_ITEM_INFO {
  s_ITEM_MAIN_TYPE::Enum item_type{};
  unsigned item_id = 0;
  unsigned drop_count = 0;
  std::string item_content;  // a serialized EquipInfo, PropInfo or HeroInfo, by item_type

  bool Unserialize(const gameobj::DropItemInfo* message);
};

// One drawn prize.
struct s_ITEM_DATA {
  s_ITEM_MAIN_TYPE::Enum item_type{};
  unsigned id = 0;        // the prize's own
  std::string item_data;  // as item_content of a drop

  bool Unserialize(const gameobj::PrizeItem* message);
};

// The hero in the bytes of a drop or a prize; a reset record when they do not parse.
_HERO_INFO heroFromBytes(const std::string& bytes);

// What a reward gave, for showing: (main type, id, count, quality).
using Award = std::tuple<s_ITEM_MAIN_TYPE::Enum, unsigned, int, e_QUALITY_TYPE::Enum>;
using AwardList = std::vector<Award>;

struct s_FIGHT_AWARD {
  unsigned award_coin = 0;
  unsigned award_exp = 0;
  unsigned award_diamond = 0;
  s_EQUIP_INFO award_equip;  // id 0 is none
  bool sell_equip = false;   // the piece was sold at once
};

// The board of the card flop and the piece that it offers.
struct _EQUIP_CARD_INFO {
  std::array<_CARD_ATTRI_TYPE::Enum, 9> cards{};
  s_EQUIP_INFO equip;

  bool Unserialize(const gameproto::PBCardInfo* message);
};

// The heroes on offer for soul points.
struct s_EXCHANGE_HERO_INFO {
  struct s_HERP_POS_INFO {
    unsigned hero_id = 0;
    e_QUALITY_TYPE::Enum hero_quality{};
    unsigned hero_pos = 0;
  };

  std::vector<s_HERP_POS_INFO> hero_pos;
  unsigned reset_time = 0;
  unsigned exchange_hero_id = 0;  // 0 while none is taken

  bool Unserialize(const gameobj::ExchangeHeroInfo* message);
};

struct _SHOP_INFO {
  struct _GOODS_INFO {
    unsigned goods_id = 0;
    unsigned goods_dis_type = 0;
    bool is_buy = false;
  };

  std::vector<_GOODS_INFO> goods;
  unsigned res_time = 0;

  bool Unserialize(const gameobj::ShopInfo* message);
};
