// The kinds of heroes, tasks, shops and game modes. Tables and the server use the same numbers.
#pragma once

#include <cstddef>

struct _OCCUPATION_TYPE {
  enum Enum : int { None, Attack, Defence, Healer };
};

struct _HURT_TYPE {
  enum Enum : int { None, Physical, Magic };
};

struct _HERO_RARITY_TYPE {
  enum Enum : int { None, Common, Rare, Legendary };
};

struct _TASK_TYPE {
  enum Enum : int { None = 0, Story = 3 };
};

// What a task asks for. The client works out power and currency itself; the server counts the rest.
struct TaskTarget {
  enum Enum : int { None = 0, Monsters = 1, QteFights = 2, TeamPower = 5, Currency = 6 };
};

// What a daily activity counts; also the index of its counter.
struct _ACTIVE_TASK_TYPE {
  enum Enum : int {
    None,
    CardFlop,
    EquipStrength,
    EquipQuality,
    EquipInherit,
    HeroStrength,
    HeroTalent,
    SkillUpgrade,
    MineOrArena,
    Draw,
    Arena,
    Other,
    Adventure,
  };
  static constexpr std::size_t kCount = 13;
};

struct s_DRAW_TYPE {
  enum Enum : int { None, Gold, Diamond, TenDiamond };
};

struct _SHOP_TYPE {
  enum Enum : int { None, BlackMarket, Arena, Honour, Expedition };
};

// The kinds of adventure copy, by what they yield.
struct _COPY_TYPE {
  enum Enum : int { None, Gold, Exp, Material };
};

struct _MINE_AREA_TYPE {
  enum Enum : int { None, First, Second, Third };
};

// Kinds 2 and 4 are reserved: the service may send them, but no screen shows them.
struct _RANKING_TYPE {
  enum Enum : int { None = 0, Fighting = 1, Gold = 3, Chaos = 5 };
  static constexpr int kLast = 5;
};
