// The three kinds of bomb that the player has at hand in a mining area.
#pragma once

#include "other/Shortcuts.h"

struct _e_GEOBOMB_TYPE {
  enum Enum : int { Normal, First, Second };
  static constexpr std::array kAll{Normal, First, Second};
};

// Null when the tables lack it.
inline const _s_BOMB_CONFIG* bombOf(_MINE_AREA_TYPE::Enum area, _e_GEOBOMB_TYPE::Enum kind) {
  if (kind == _e_GEOBOMB_TYPE::Normal) {
    return config()->getNormalBombConfig(player()->getMaxTaskLevel());
  }
  const MINEAREACONFIG* row = config()->getMineConfig(area);
  return row ? config()->getBombConfig(row->bomb_ids[kind - _e_GEOBOMB_TYPE::First]) : nullptr;
}

inline bool isInStock(const _s_BOMB_CONFIG* bomb) {
  const _BOMB_INFO* stock = bomb ? player()->getBombInfo(bomb->id) : nullptr;
  return stock && stock->remain_count > 0;
}
