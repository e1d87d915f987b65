// The kinds, qualities and attributes of items. Tables and the server use the same numbers.
#pragma once

#include <cstddef>

struct e_QUALITY_TYPE {
  enum Enum : int { None, Green, Blue, Purple, Orange, Flash };

  // The colour word that frames and labels are named by; empty for anything but a quality.
  static const char* getString(Enum quality);
};

struct s_ITEM_MAIN_TYPE {
  enum Enum : int { None, Equip, Prop, Hero, Currency };

  struct s_ITEM_CHILD_TYPE {
    enum Enum : int {
      None = 0,

      PhysicalWeapon = 1,
      MagicWeapon = 2,
      Armour = 3,
      Charm = 4,

      // What a prop's `data` holds is given beside its kind.
      ExpProp = 201,      // the experience
      Material = 202,     // nothing
      CoinProp = 203,     // the amount
      DiamondProp = 204,  // the amount
      SoulProp = 205,     // the amount
      HeroProp = 206,     // the drop that holds the hero
      Box = 207,          // the drop
      BombProp = 208,     // how many bombs

      Coin = 500,
      BoundCoin = 501,
      FriendPoint = 502,
      Soul = 503,
      Diamond = 504,
      Exp = 505,
      ExpeditionPoint = 506,
      RankPoint = 507,
      ArenaPoint = 508,
    };
  };
};

using ItemChildType = s_ITEM_MAIN_TYPE::s_ITEM_CHILD_TYPE;

struct _EQUIP_SLOTS {
  enum Enum : int { Attack, Defence, Hp };
  static constexpr std::size_t kCount = 3;
};

// The slots of an attribute array. Chances and percentages are in hundredths of a percent.
struct s_ATTRIBUTE_ITEM_TYPE {
  enum Enum : int {
    None,
    PhyAtk,
    MagAtk,
    PhyDef,
    MagDef,
    Hp,
    Dodge,
    Crit,
    CritHurt,
    AtkSpeed,
    HpLimitPercent,
    BackHurt,
    SuckBlood,
  };
  static constexpr std::size_t kCount = 13;
};

// The kind of an attribute line of a piece of equipment. Only base lines grow with the piece.
struct e_ATTRIBUTE_TYPE {
  enum Enum : int { None, Base, Extra, Rare, Special };
  static constexpr std::size_t kCount = 5;
};

// What a card of the card flop shows: face down, or one of the faces 1 to 27.
struct _CARD_ATTRI_TYPE {
  enum Enum : int { FaceDown = 0, First = 1, Last = 27 };
};
