// The mines: a floor for each open area, the digs on it, and the bombs that grow back.
#include "server/core/Feature.h"
#include "server/fight/Simulator.h"
#include "server/mine/Floor.h"

namespace server {
namespace {

using namespace mine;
using gameobj::BombInfo;
using gameobj::MapInfo;
using gameobj::MapSlotInfo;
using gameproto::PBTreasureHunt;

// Lays out one floor for each area a role has opened and carries out the digs on it, keeping
// floors and bomb stocks in the role's state between requests. An enter request adds the areas
// newly open, a dig request works on one cell or the boss, and a reset puts an area back on its
// first floor. New floors come through descend, which also keeps the depth record that the
// rankings read. The exit of a floor opens by a key or a beaten boss, and must be open before the
// role can leave.
constexpr int kDailyResets = 1;

// map_level holds the area, while map_floor holds the number of the floor within it.
_MINE_AREA_TYPE::Enum areaOf(const MapInfo& floor) {
  return static_cast<_MINE_AREA_TYPE::Enum>(floor.map_level());
}

const s_MINE_MAP_CONFIG& floorRow(_MINE_AREA_TYPE::Enum area, uint32_t number) {
  return need(tables().getMineMapConfig(area, number), "no such floor");
}

MapInfo& floorOf(Role& role, uint32_t area) {
  return need(findBy(*role.state.mutable_mines(), &MapInfo::map_level, area), "not entered");
}

const _s_BOMB_CONFIG& freeBomb(const Role& role) {
  return need(tables().getNormalBombConfig(role.taskLevel()), "no free bomb");
}

// The stock as it is now, having recovered since it was last looked at. A new one is full.
BombInfo& stockOf(Role& role, const _s_BOMB_CONFIG& bomb) {
  const uint32_t limit = bomb.carry_limit;
  const uint32_t interval = bomb.recover_interval_time;
  BombInfo* stock = findBy(*role.state.mutable_bombs(), &BombInfo::bomb_id, bomb.id);
  if (!stock) {
    stock = role.state.add_bombs();
    stock->set_bomb_id(bomb.id);
    stock->set_max_count(limit);
    stock->set_remain_count(limit);
  }
  // The min keeps the unsigned difference at 0 if the clock stands before the stored time, where
  // it would otherwise wrap to a huge wait and fill the stock.
  const uint32_t waited = now() - std::min(now(), stock->last_recover_time());
  if (stock->remain_count() < limit) {
    stock->set_remain_count(std::min(limit, stock->remain_count() + waited / interval));
  }
  // The part of an interval already waited is carried over by dating the last recovery back. With
  // an interval of 10, a limit of 5, 1 bomb left and 25 seconds waited, the stock becomes 3, the
  // time is set 5 seconds ago and 5 seconds remain. A full stock carries nothing over, so the wait
  // begins only once a bomb has been used.
  const uint32_t towardsNext = stock->remain_count() < limit ? waited % interval : 0;
  stock->set_last_recover_time(now() - towardsNext);
  stock->set_recover_remain_time(interval - towardsNext);
  return *stock;
}

// This also changes the role: stockOf creates the stocks the role does not have yet and brings the
// others up to date.
void listBombs(Role& role, PBTreasureHunt& reply) {
  for (const auto& [id, bomb] : tables().bombs) *reply.add_bomb_info() = stockOf(role, bomb);
}

// The floors of the areas before this one, as far as the player has gone down each without a gap:
// an area whose last floor the player has not reached ends the count.
uint32_t floorsAbove(const Role& role, _MINE_AREA_TYPE::Enum area) {
  uint32_t floors = 0;
  for (const auto& [earlier, rows] : tables().mines) {
    // Stopping here relies on the table being ordered by area.
    if (earlier >= area) break;
    const MapInfo* reached = findBy(role.state.mines(), &MapInfo::map_level, earlier);
    // A gap gives 0, not the sum so far. With earlier areas of 20 and 30 floors, both reached to
    // the end, the result is 50; with the second only at floor 12 it is 0.
    if (!reached || reached->map_floor() < rows.size()) return 0;
    floors += rows.size();
  }
  return floors;
}

// The rankings count the floors of the earlier areas once the player has been down them all, so
// that a floor that they show is one that the mines show too.
void descend(Call& call, MapInfo& floor, const s_MINE_MAP_CONFIG& row) {
  layOut(floor, row, call.random);
  const uint32_t depth = row.mine_id + floorsAbove(call.role, row.mine_area);
  auto& record = *call.role.state.mutable_deepest_mine();
  // The record only rises, so neither a reset to the first floor nor a gap in the earlier areas
  // lowers it, and its time stays that of the first arrival at that depth.
  if (depth <= record.highest_layer()) return;
  record.set_highest_layer(depth);
  record.set_time_log(now());
}

void enter(Call& call) {
  Role& role = call.role;
  role.requireOpen(_S_FUNCTION_CONFIG::Mine);
  for (const auto& [area, row] : tables().mineAreas) {
    const bool open = static_cast<int>(role.taskLevel()) > row.open_level_id;
    // An area that the role already has is skipped, so entering again keeps its floor and its
    // resets.
    if (!open || findBy(role.state.mines(), &MapInfo::map_level, area)) continue;
    MapInfo& floor = *role.state.add_mines();
    floor.set_reset_count(kDailyResets);
    descend(call, floor, floorRow(area, 1));
  }
  PBTreasureHunt reply;
  *reply.mutable_map_info() = role.state.mines();
  listBombs(role, reply);
  call.reply(ReplyCode::MineEntered, reply);
}

void reset(Call& call, const PBTreasureHunt& request) {
  MapInfo& floor = floorOf(call.role, request.map_level());
  require(floor.reset_count() > 0, "no resets left");
  floor.set_reset_count(floor.reset_count() - 1);
  // The area is read from the old floor to find the row before descend lays the new one out in the
  // same object.
  descend(call, floor, floorRow(areaOf(floor), 1));
  PBTreasureHunt reply;
  *reply.add_map_info() = floor;
  call.reply(ReplyCode::MineReset, reply);
}

// One dig, and the reply that it fills.
struct Dig {
  Call& call;
  MapInfo& floor;
  const s_MINE_MAP_CONFIG& row = floorRow(areaOf(floor), floor.map_floor());
  const MINEAREACONFIG& area = need(tables().getMineConfig(areaOf(floor)), "no such area");
  PBTreasureHunt reply;

  // The panel before the fight promises the monster's own drop; the floor's comes on top.
  bool beat(uint32_t monsterId) {
    const Fight fight = simulate(teamOf(call.role), monstersOf({monsterId}), call.random);
    *reply.mutable_fight_log() = fight.log;
    // The log is already in the reply, so a lost fight is still shown, but grants nothing.
    if (!fight.won) return false;
    const s_HERO& monster = need(tables().getHeroByID(monsterId), "no such monster");
    *reply.mutable_drop_item() = call.grantDrop(monster.drop_id);
    // MergeFrom appends the lists of the second drop to those of the first, where an assignment
    // would replace them.
    reply.mutable_drop_item()->MergeFrom(call.grantDrop(row.drop_id));
    return true;
  }

  void fightBoss() {
    require(!floor.exit_open(), "the boss is beaten");
    // A lost fight leaves the exit shut, and the boss can be tried again.
    floor.set_exit_open(beat(row.boss_id));
  }

  void placeBomb(Place place, uint32_t bombId) {
    const MapSlotInfo& cell = cellAt(floor, place);
    const bool taken = cell.slot_type() != kEmpty && cell.slot_status() == kOpen;
    require(cell.slot_status() != kCovered && !taken, "no room for a bomb");
    // The role's free bomb is accepted in every area, other bombs only where the area lists them.
    require(bombId == freeBomb(call.role).id || contains(area.bomb_ids, bombId), "wrong bomb");
    const _s_BOMB_CONFIG& bomb = need(tables().getBombConfig(bombId), "no such bomb");
    BombInfo& stock = stockOf(call.role, bomb);
    require(stock.remain_count() > 0, "no bomb left");
    stock.set_remain_count(stock.remain_count() - 1);
    blast(floor, place, bomb);
    // The stocks are listed after the bomb is taken, so that the reply shows what is left.
    listBombs(call.role, reply);
  }

  void collect(MapSlotInfo& cell) {
    require(cell.slot_type() == kItem && cell.slot_status() == kOpen, "nothing to collect");
    // The new status makes a second request for the same cell fail the check above.
    cell.set_slot_status(kDone);
    floor.set_digup_stone_count(floor.digup_stone_count() + 1);
    call.role.addProps(cell.slot_item(), 1);
  }

  // A monster with a key takes two requests: the first fights it and turns the cell from open to
  // beaten, the second takes the key, opens the exit and turns it to done. A beaten monster
  // without a key falls through to the check and is refused.
  void fightOrTakeKey(MapSlotInfo& cell) {
    if (cell.slot_status() == kBeaten && cell.slot_key()) {
      cell.set_slot_status(kDone);
      return floor.set_exit_open(true);
    }
    require(cell.slot_type() == kMonster && cell.slot_status() == kOpen, "nobody to fight");
    if (!beat(cell.slot_item())) return;
    cell.set_slot_status(kBeaten);
    floor.set_kill_monster_count(floor.kill_monster_count() + 1);
  }

  void leave(const MapSlotInfo& cell) {
    require(cell.slot_type() == kExit && cell.slot_status() != kCovered, "no exit here");
    require(floor.exit_open(), "the exit is locked");
    descend(call, floor, floorRow(areaOf(floor), row.next_id));
    *reply.add_map_info() = floor;
    call.role.countActivity(_ACTIVE_TASK_TYPE::MineOrArena);

    // The client adds the present to the stocks listed, and waits afresh for the next bomb.
    listBombs(call.role, reply);
    BombInfo& stock = stockOf(call.role, freeBomb(call.role));
    // A full stock gets no present, and its recovery time stays as it was.
    if (stock.remain_count() >= stock.max_count()) return;
    stock.set_remain_count(std::min(stock.max_count(), stock.remain_count() + area.present_count));
    stock.set_last_recover_time(now());
  }
};

void digUp(Call& call, const PBTreasureHunt& request) {
  Dig dig{call, floorOf(call.role, request.map_level())};
  // The client counts rows and columns from 1. A 0 becomes -1, so the check below has to come
  // before the cell is looked up.
  const Place place{static_cast<int>(request.row_num() - 1),
                    static_cast<int>(request.col_num() - 1)};
  require(place.isOnTheFloor(), "no such cell");
  MapSlotInfo& cell = cellAt(dig.floor, place);
  if (dig.row.mine_type == s_MINE_MAP_CONFIG::kBossFloor) {
    require(request.dig_type() == PBTreasureHunt::Monster, "there is only the boss");
    dig.fightBoss();
  } else {
    switch (request.dig_type()) {
      case PBTreasureHunt::Slot: dig.placeBomb(place, request.bomb_id()); break;
      case PBTreasureHunt::Stone: dig.collect(cell); break;
      case PBTreasureHunt::Monster: dig.fightOrTakeKey(cell); break;
      case PBTreasureHunt::Exit: dig.leave(cell); break;
    }
  }
  call.reply(ReplyCode::DigDone, dig.reply);
}

void renewResets(Call& call) {
  // The count is set, not added to, so unused resets do not pile up over the days.
  for (MapInfo& floor : *call.role.state.mutable_mines()) floor.set_reset_count(kDailyResets);
}

// Nothing reads the value: initializing it at program start is what registers the handlers.
const bool kAdded = addFeature({
    .requests = {{Msg_Enter_Mine_Map_Req, enter, ReplyCode::MineEnterFailed},
                 {Msg_Dig_Up_Map_Slot_Req, digUp, ReplyCode::DigFailed},
                 {Msg_Reset_Treasure_Map_Req, reset, ReplyCode::MineResetFailed}},
    .onNewDay = renewResets,
});

}  // namespace
}  // namespace server
