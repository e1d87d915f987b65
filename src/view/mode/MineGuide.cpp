/*
 * Turns events of the mining floor into entries of the tutorial, and does nothing unless the
 * player is at the mining step. An event picks an entry, and pointAt() names the cell, sets the
 * jump and shows the guide. Entries already shown are remembered in the key-value store, which
 * keeps some of them from coming twice.
 */
#include "view/mode/MineGuide.h"

#include "engine/io/KeyValueStore.h"
#include "other/KZGuideSystem.h"
#include "other/Shortcuts.h"

namespace mineGuide {
namespace {

// Counts on from 4, so kItem is 5 and kOpenExit is 9. The numbers go into the stored keys, so
// reordering them would mix up what was already shown.
enum Entry { kFirstBomb = 4, kItem, kMonster, kKey, kLockedExit, kOpenExit };

// From any entry this leads past the last.
constexpr int kToTheEnd = 10;
constexpr const char* kExitCell = "GeoSlotExit";

bool isRunning() { return player()->getGuideStep() == KZPlayer::kMiningGuideStep; }

bool watches(const _MINE_MAP_INFO& floor) { return isRunning() && floor.map_floor == 1; }

std::string freshKey(Entry entry) {
  return fmt::format("guide{}{}Geo{}", player()->getPlayerInfo()->role_id,
                     KZPlayer::kMiningGuideStep, static_cast<int>(entry));
}

// A key that was never stored counts as fresh.
bool isFresh(Entry entry) { return KeyValueStore::getInstance()->getBool(freshKey(entry), true); }

void pointAt(Node* cell, const char* name, Entry entry) {
  cell->setName(name);
  // The next id is a distance, not a target: from entry 4 to kMonster, which is 6, it is 2. It has
  // to be set before setGuide().
  player()->setGuideNextId(entry - player()->getGuideId());
  KeyValueStore::getInstance()->setBool(freshKey(entry), false);
  KZGuideSystem::getInstance()->setGuide();
}

}  // namespace

bool wantsFirstBomb() { return isRunning() && player()->getGuideId() == kFirstBomb; }

bool onBlasted(const _MINE_MAP_INFO& floor, const _MAP_SLOT& slot, Node* cell) {
  if (!watches(floor) || slot.slot_status != _MAP_SLOT::kOpened) return false;
  const _MAP_SLOT::Type type = slot.slot_type;
  if (type == _MAP_SLOT::kMonster && floor.kill_monster_count == 0 && isFresh(kMonster)) {
    pointAt(cell, "GeoSlot10001", kMonster);
  } else if (type == _MAP_SLOT::kExit && (floor.exit_open || isFresh(kLockedExit))) {
    // An open exit is pointed at whenever it is uncovered, a locked one only the first time.
    pointAt(cell, kExitCell, floor.exit_open ? kOpenExit : kLockedExit);
  } else if (type == _MAP_SLOT::kProp && floor.digup_stone_count == 0 && isFresh(kItem)) {
    pointAt(cell, "GeoSlot10086", kItem);
  } else {
    return false;
  }
  return true;
}

void onKeyDropped(const _MINE_MAP_INFO& floor, Node* cell) {
  // Freshness is not asked here: a key that drops on the first floor moves the guide even if the
  // entry was shown before.
  if (watches(floor)) pointAt(cell, "GeoSlotKey", kKey);
}

void onExitUnlocked(const _MINE_MAP_INFO& floor, Node* cell) {
  if (watches(floor)) pointAt(cell, kExitCell, kOpenExit);
}

// The fight shows the guide again when it ends.
void onFightStarted() {
  if (isRunning() && player()->getGuideStatus()) KZGuideSystem::getInstance()->setVisible(false);
}

void onExitTaken() {
  if (!isRunning()) return;
  player()->setGuideNextId(kToTheEnd);
  KZGuideSystem::getInstance()->setGuide();
}

}  // namespace mineGuide
