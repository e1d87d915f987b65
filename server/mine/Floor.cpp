/*
 * Builds a mining floor and works out what a bomb does to it. A new floor is first covered with
 * clods, then filled from one shuffled list of places; a boss floor is simply laid open. A blast
 * goes through the bomb's form cell by cell, and iron may stop it on the way.
 */
#include "server/mine/Floor.h"

namespace server::mine {
namespace {

// With the exit this makes six obstacles. Five of them rule out at most 5 * 9 = 45 of the 48
// cells, so the sixth always finds a place; one more iron block would end that guarantee.
constexpr int kIronBlocks = 5;
constexpr int kHollows = 4;
constexpr int kHardestClod = 3;
// In percent, and for each floor and area further down: a clod is this likely to be one harder.
constexpr int kHardening = 5;

// No bomb can be placed on these.
bool isObstacle(const gameobj::MapSlotInfo& cell) {
  return cell.slot_type() == kIron || cell.slot_type() == kExit;
}

// Obstacles that never touch, not even by a corner, cannot wall anything in.
bool touchesObstacle(gameobj::MapInfo& floor, Place place) {
  for (int row = place.row - 1; row <= place.row + 1; ++row) {
    for (int column = place.column - 1; column <= place.column + 1; ++column) {
      const Place near{row, column};
      if (near.isOnTheFloor() && isObstacle(cellAt(floor, near))) return true;
    }
  }
  return false;
}

void uncover(gameobj::MapSlotInfo& cell) {
  cell.set_slot_hp(0);
  cell.set_slot_status(kOpen);
}

// Covers the floor with clods and returns its places, shuffled.
std::vector<Place> cover(gameobj::MapInfo& floor, Random& random) {
  // Floor 3 of area 1 gives 5 * (3 + 2) = 25 percent, so about one clod in four has 2 HP or more.
  const int hardening = kHardening * static_cast<int>(floor.map_floor() + 2 * floor.map_level());
  std::vector<Place> places;
  for (int i = 0; i < kRows * kColumns; ++i) {
    int hp = 1;
    while (hp < kHardestClod && random.chance(hardening, 100)) ++hp;
    gameobj::MapSlotInfo& cell = *floor.add_map_slots();
    cell.set_slot_status(kCovered);
    cell.set_slot_hp(hp);
    places.push_back({i / kColumns, i % kColumns});
  }
  random.shuffle(places);
  return places;
}

// Each take uses up the first fitting place, so no cell is filled twice. Obstacles go first, as
// only they depend on their neighbours. With the hollows they fill 10 cells, which leaves 38 for
// monsters and stones.
void bury(gameobj::MapInfo& floor, std::vector<Place> free, const s_MINE_MAP_CONFIG& row) {
  const auto take = [&](CellType type) -> gameobj::MapSlotInfo& {
    const bool obstacle = type == kIron || type == kExit;
    const auto found = std::ranges::find_if(
        free, [&](Place place) { return !obstacle || !touchesObstacle(floor, place); });
    require(found != free.end(), "the floor is too full");
    gameobj::MapSlotInfo& cell = cellAt(floor, *found);
    free.erase(found);
    cell.set_slot_type(type);
    return cell;
  };

  take(kExit);
  for (int i = 0; i < kIronBlocks; ++i) take(kIron);
  for (int i = 0; i < kHollows; ++i) uncover(take(kEmpty));
  for (const auto& monster : row.monsters) {
    gameobj::MapSlotInfo& cell = take(kMonster);
    cell.set_slot_item(monster.id);
    cell.set_slot_key(monster.has_key);
  }
  for (const auto& [stone, count] : row.stones) {
    for (int i = 0; i < count; ++i) take(kItem).set_slot_item(stone.output_item_id);
  }
}

// Iron shields only what lies in a straight line behind it.
bool isShielded(gameobj::MapInfo& floor, Place origin, int rows, int columns) {
  if (rows != 0 && columns != 0) return false;
  const int distance = std::abs(rows + columns);
  for (int step = 1; step < distance; ++step) {
    // Multiplying before dividing matters: for rows = -3, steps 1 and 2 give -1 and -2, where step
    // / distance alone would be 0.
    const Place between{origin.row + rows * step / distance,
                        origin.column + columns * step / distance};
    if (cellAt(floor, between).slot_type() == kIron) return true;
  }
  return false;
}

// Damage beyond the clod's HP is lost, and the hit that uncovers the exit does not also finish it:
// that takes another one while the exit is open.
void hit(gameobj::MapSlotInfo& cell, int damage, bool exitOpen) {
  if (cell.slot_type() == kIron) return;
  cell.set_slot_hp(std::max(static_cast<int>(cell.slot_hp()) - damage, 0));
  if (cell.slot_hp() > 0) return;
  if (cell.slot_status() == kCovered) {
    cell.set_slot_status(kOpen);
  } else if (cell.slot_type() == kExit && exitOpen) {
    cell.set_slot_status(kDone);
  }
}

}  // namespace

void layOut(gameobj::MapInfo& floor, const s_MINE_MAP_CONFIG& row, Random& random) {
  const uint32_t resets = floor.reset_count();
  floor.Clear();
  // Area and floor must be set before cover, which derives the hardness from them.
  floor.set_map_level(row.mine_area);
  floor.set_map_floor(row.mine_id);
  floor.set_reset_count(resets);
  std::vector<Place> places = cover(floor, random);
  if (row.mine_type != s_MINE_MAP_CONFIG::kBossFloor) return bury(floor, std::move(places), row);
  for (auto& cell : *floor.mutable_map_slots()) uncover(cell);
}

void blast(gameobj::MapInfo& floor, Place origin, const _s_BOMB_CONFIG& bomb) {
  for (const auto& [rows, columns] : bomb.form) {
    const Place target{origin.row + rows, origin.column + columns};
    if ((rows == 0 && columns == 0) || !target.isOnTheFloor()) continue;
    if (bomb.ignore_barrier || !isShielded(floor, origin, rows, columns)) {
      hit(cellAt(floor, target), bomb.hurt, floor.exit_open());
    }
  }
}

}  // namespace server::mine
