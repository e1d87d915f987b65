/*
 * Applies queued presses to the stored mining maps and keeps the stock of bombs.
 * onPressGeocachData takes the oldest press and hands it to dig or blast; both change slots
 * through updateGeocachSlotInfo, which lowers a slot's hp and moves its status on. The slots
 * touched are reported through the out list. A blast does not lower the stock: bomb counts change
 * in updateBombInfo and updateBombTime.
 */
#include <algorithm>

#include "model/config/ConfigData.h"
#include "model/player/KZPlayer.h"

namespace {

constexpr unsigned kNoBomb = 0;
constexpr int kTap = 0;  // the damage of a plain dig

// The counters are unsigned on the wire, and must not wrap.
unsigned changedBy(unsigned value, int64_t delta) { return std::max<int64_t>(value + delta, 0); }

void restartRecovery(_BOMB_INFO& stock) {
  const _s_BOMB_CONFIG* bomb = ConfigData::getInstance()->getBombConfig(stock.bomb_id);
  if (bomb) stock.recover_remain_time = bomb->recover_interval_time;
}

// A tap on a slot that lies open.
void collect(_MINE_MAP_INFO& map, _MAP_SLOT& slot) {
  const bool isStone = slot.slot_type == _MAP_SLOT::kProp || slot.slot_type == _MAP_SLOT::kStone;
  const bool isMonster = slot.slot_type == _MAP_SLOT::kMonster;
  if (isStone && slot.slot_status == _MAP_SLOT::kOpened) {
    slot.slot_status = _MAP_SLOT::kCleared;
    // Slots of type kProp raise this counter as well as plain stones.
    ++map.digup_stone_count;
  } else if (isMonster && slot.slot_status == _MAP_SLOT::kOpened) {
    // A beaten monster stays on the map. Only a further tap clears it, and only if its slot holds
    // the key; that tap also opens the exit.
    slot.slot_status = _MAP_SLOT::kBeaten;
    ++map.kill_monster_count;
  } else if (isMonster && slot.slot_status == _MAP_SLOT::kBeaten && slot.slot_key) {
    slot.slot_status = _MAP_SLOT::kCleared;
    map.exit_open = true;
  }
}

// Only a straight line can be blocked.
bool barrierBetween(const _MINE_MAP_INFO& map, int row, int column, int rows, int columns) {
  if (rows != 0 && columns != 0) return false;
  // One of the two offsets is 0, so their sum is the distance and the divisions below give steps
  // of -1, 0 or 1. From column 4 with columns -3, the loop tests columns 3 and 2 but not the
  // target, column 1.
  const int distance = std::abs(rows + columns);
  for (int step = 1; step < distance; ++step) {
    const auto& slot = map.slots[row + rows / distance * step][column + columns / distance * step];
    if (slot.slot_type == _MAP_SLOT::kBarrier) return true;
  }
  return false;
}

}  // namespace

void KZPlayer::addGeocachMapInfo(const std::vector<_MINE_MAP_INFO>& maps) {
  // A map already stored under the same map_level is replaced whole; this key is what the other
  // methods look up by area.
  for (const _MINE_MAP_INFO& map : maps) m_mineMaps[map.map_level] = map;
}

bool KZPlayer::updateGeocachSlotInfo(_MINE_AREA_TYPE::Enum area, int row, int column, int damage) {
  _MINE_MAP_INFO* map = findRow(m_mineMaps, area);
  if (!map || !_MINE_MAP_INFO::contains(row, column)) return false;
  _MAP_SLOT& slot = map->slots[row][column];
  if (slot.slot_type == _MAP_SLOT::kBarrier) return false;

  // Widened before the negation, so that even the lowest int can be negated without overflow.
  slot.slot_hp = changedBy(slot.slot_hp, -int64_t{damage});
  // The hit counts although the slot holds out. A tap deals 0 damage, so it gets past this line
  // only where the hp is already used up.
  if (slot.slot_hp > 0) return true;
  // One call makes at most one change of status. A closed slot with 3 hp hit twice for 2 goes to
  // 1, then to 0 and opens; what it holds needs a tap of its own.
  if (slot.slot_status == _MAP_SLOT::kClosed) {
    slot.slot_status = _MAP_SLOT::kOpened;
  } else if (slot.slot_type == _MAP_SLOT::kExit && map->exit_open) {
    slot.slot_status = _MAP_SLOT::kCleared;
  } else if (damage == kTap) {
    // Bombs can open a slot but not collect from it.
    collect(*map, slot);
  }
  return true;
}

void KZPlayer::popGeocachBoomData() {
  if (!m_minePresses.empty()) m_minePresses.pop_front();
}

void KZPlayer::getGeocahcDigIndex(std::tuple<int, int>& out) const {
  // The pair (-1, -1) tells the caller that no press is waiting.
  out = {-1, -1};
  if (m_minePresses.empty()) return;
  const auto& [area, bombId, row, column] = m_minePresses.front();
  out = {row, column};
}

void KZPlayer::onPressGeocachData(MineChanges& out, bool dropped) {
  if (m_minePresses.empty()) return;
  // Has to be a copy: the next line destroys the front element.
  const auto [area, bombId, row, column] = m_minePresses.front();
  m_minePresses.pop_front();
  // The press is already off the queue here, so one that cannot be carried out is dropped and does
  // not block those behind it.
  if (!getGeocachHas(area) || !_MINE_MAP_INFO::contains(row, column)) return;

  // The first entry carries the bomb id instead of a position, and readers of the list must treat
  // it apart. The pressed slot follows, then the slots a blast reached.
  out.emplace_back(bombId, 0, false);
  if (bombId == kNoBomb) {
    out.emplace_back(row, column, dig(area, row, column, dropped));
  } else {
    out.emplace_back(row, column, false);
    blast(area, bombId, row, column, out);
  }
}

bool KZPlayer::dig(_MINE_AREA_TYPE::Enum area, int row, int column, bool dropped) {
  _MINE_MAP_INFO& map = m_mineMaps[area];
  const auto* floor = ConfigData::getInstance()->getMineMapConfig(area, map.map_floor);
  const bool beatBoss =
      !map.exit_open && floor && floor->mine_type == s_MINE_MAP_CONFIG::kBossFloor;
  // Comes before the slot update, so an exit slot that is already open can be cleared by this same
  // dig.
  if (beatBoss) map.exit_open = true;

  // A copy of the slot as it was before the tap, because updateGeocachSlotInfo may change the
  // status that the tests below depend on.
  const _MAP_SLOT slot = map.slots[row][column];
  const bool isOpen = slot.slot_status == _MAP_SLOT::kOpened;
  const bool foundProp = isOpen && slot.slot_type == _MAP_SLOT::kProp;
  const bool beatMonster = isOpen && slot.slot_type == _MAP_SLOT::kMonster;
  // Given only while the slot is kOpened; once the tap below has moved it to kCleared, another
  // press gives nothing.
  if (foundProp) increaseProps(slot.slot_item, 1, true);
  updateGeocachSlotInfo(area, row, column, kTap);
  return foundProp || (dropped && (beatBoss || beatMonster));
}

void KZPlayer::blast(_MINE_AREA_TYPE::Enum area, unsigned bombId, int row, int column,
                     MineChanges& out) {
  const _s_BOMB_CONFIG* bomb = ConfigData::getInstance()->getBombConfig(bombId);
  if (!bomb) return;
  const _MINE_MAP_INFO& map = m_mineMaps[area];
  // Set off on a barrier, a bomb that ignores them shows its blast but harms nothing.
  const bool harmless =
      bomb->ignore_barrier && map.slots[row][column].slot_type == _MAP_SLOT::kBarrier;
  for (const auto& [rows, columns] : bomb->form) {
    const int targetRow = row + rows;
    const int targetColumn = column + columns;
    // The centre is skipped because onPressGeocachData has reported it already; it takes no damage
    // from the bomb.
    if ((rows == 0 && columns == 0) || !_MINE_MAP_INFO::contains(targetRow, targetColumn)) continue;
    if (!bomb->ignore_barrier && barrierBetween(map, row, column, rows, columns)) continue;
    // When harmless is true the update is not called, so the slots are reported but keep their hp.
    if (harmless || updateGeocachSlotInfo(area, targetRow, targetColumn, bomb->hurt)) {
      out.emplace_back(targetRow, targetColumn, false);
    }
  }
}

void KZPlayer::addBombInfo(const std::vector<_BOMB_INFO>& bombs) {
  for (_BOMB_INFO stock : bombs) {
    const _s_BOMB_CONFIG* bomb = ConfigData::getInstance()->getBombConfig(stock.bomb_id);
    // Without a config entry the max_count that came with the record stays.
    if (bomb) stock.max_count = bomb->carry_limit;
    m_bombs[stock.bomb_id] = stock;
  }
}

_BOMB_INFO* KZPlayer::getBombInfo(unsigned bombId) { return findRow(m_bombs, bombId); }

void KZPlayer::updateBombInfo(unsigned bombId, int delta, bool capped) {
  const _s_BOMB_CONFIG* bomb = ConfigData::getInstance()->getBombConfig(bombId);
  // A bomb the player has never held gets a stock on first use, but only if it is configured.
  if (bomb && !getBombInfo(bombId)) addBombInfo({{.bomb_id = bombId}});
  _BOMB_INFO* stock = getBombInfo(bombId);
  if (!stock) return;
  // An uncapped change may lift the stock above max_count, and it stops the recovery timer.
  if (!capped) {
    stock->remain_count = changedBy(stock->remain_count, delta);
    stock->recover_remain_time = 0;
  } else if (stock->remain_count <= stock->max_count) {
    // With a limit of 5, a stock of 4 gaining 3 ends at 5; a stock of 7 does not get here and
    // stays as it is.
    stock->remain_count = std::min(changedBy(stock->remain_count, delta), stock->max_count);
    if (stock->remain_count < stock->max_count) restartRecovery(*stock);
  }
}

void KZPlayer::updateBombTime(unsigned bombId, int delta) {
  _BOMB_INFO* stock = getBombInfo(bombId);
  if (!stock) return;
  // A negative delta counts the timer down. With 1 left and delta -1 it reaches 0, the interval
  // starts again and one bomb is added, up to max_count.
  stock->recover_remain_time = changedBy(stock->recover_remain_time, delta);
  if (stock->recover_remain_time > 0) return;
  restartRecovery(*stock);
  stock->remain_count = std::min(stock->remain_count + 1, stock->max_count);
}
