// The cells of a mining floor. The client plays every dig on its own copy by the same rules.
#pragma once

#include "server/core/Random.h"
#include "server/role/Role.h"

namespace server::mine {

inline constexpr int kRows = 8;
inline constexpr int kColumns = 6;

enum CellType : uint32_t { kEmpty, kItem, kMonster, kIron, kExit };
enum CellStatus : uint32_t { kCovered = 1, kOpen, kDone, kBeaten };

struct Place {
  int row;
  int column;

  bool isOnTheFloor() const { return row >= 0 && row < kRows && column >= 0 && column < kColumns; }
};

inline gameobj::MapSlotInfo& cellAt(gameobj::MapInfo& floor, Place place) {
  return *floor.mutable_map_slots(place.row * kColumns + place.column);
}

// Makes it a fresh floor of that row, on which every cell can be reached. It keeps its resets.
void layOut(gameobj::MapInfo& floor, const s_MINE_MAP_CONFIG& row, Random& random);

void blast(gameobj::MapInfo& floor, Place origin, const _s_BOMB_CONFIG& bomb);

}  // namespace server::mine
