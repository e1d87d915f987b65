/*
 * Tests the mines on two levels: floors laid out and blasted directly, and requests sent by a
 * client. The request tests enter the mines first, then look up cells in the stored role and dig
 * there. Where digging towards a cell would take too long or depend on chance, they edit the
 * stored floor to uncover it.
 */
#include "server/mine/Floor.h"
#include "tests/server/ServerTest.h"

namespace server::mine {
namespace {

using gameproto::PBTreasureHunt;

class MiningTest : public ServerTest {
 protected:
  PBTreasureHunt enter() { return ask(Msg_Enter_Mine_Map_Req).as<PBTreasureHunt>(); }

  // The first cell of that type and status in the first area.
  Place firstCell(CellType type, CellStatus status) {
    // Copies the cells, because `role()` returns a temporary that is gone after this statement; a
    // reference into it would dangle.
    const auto cells = role().state.mines(0).map_slots();
    const auto found = std::ranges::find_if(cells, [&](const auto& cell) {
      return cell.slot_type() == type && cell.slot_status() == status;
    });
    const int index = static_cast<int>(found - cells.begin());
    // Cells are stored row by row, so index `kColumns` is row 1, column 0. If nothing matched, the
    // index is the number of cells and the place lies below the last row.
    return {index / kColumns, index % kColumns};
  }

  Reply digReply(PBTreasureHunt::DigObjType type, Place place, uint32_t bombId = 0) {
    PBTreasureHunt request;
    request.set_map_level(1);
    // Places count from 0 but the request counts from 1: row 0 is sent as 1, and column -1 as 0.
    // Map level 1 is the area stored in `mines(0)`.
    request.set_row_num(place.row + 1);
    request.set_col_num(place.column + 1);
    request.set_dig_type(type);
    request.set_bomb_id(bombId);
    return ask(Msg_Dig_Up_Map_Slot_Req, request);
  }

  ReplyCode dig(PBTreasureHunt::DigObjType type, Place place, uint32_t bombId = 0) {
    return digReply(type, place, bombId).code;
  }
};

TEST_F(MiningTest, TheWeakestBombUncoversAllOfEveryFloor) {
  const _s_BOMB_CONFIG& bomb = *tables().getBombConfig(1);
  // A fixed seed gives the same floors on every run, so a failing round can be repeated.
  Random random(1);
  for (int round = 0; round < 120; ++round) {
    // As 3 and 4 share no factor, 120 rounds meet each of the 12 pairs of area and second number
    // ten times. Round 5, for example, takes area 3 with number 2.
    const auto area = static_cast<_MINE_AREA_TYPE::Enum>(1 + round % 3);
    gameobj::MapInfo floor;
    layOut(floor, *tables().getMineMapConfig(area, 1 + round % 4), random);
    constexpr int kCells = kRows * kColumns;
    // Sweeps the floor as many times as it has cells. A blast may open a cell that the current
    // sweep has already passed; even if a sweep gained just one cell, this would be enough to
    // reach them all.
    for (int i = 0; i < kCells * kCells; ++i) {
      const Place place{i / kColumns % kRows, i % kColumns};
      const auto& cell = cellAt(floor, place);
      if (cell.slot_status() == kOpen && cell.slot_type() != kExit) blast(floor, place, bomb);
    }
    int keys = 0;
    int exits = 0;
    for (const auto& cell : floor.map_slots()) {
      // Iron may stay covered; anything else must be open by now.
      ASSERT_TRUE(cell.slot_status() == kOpen || cell.slot_type() == kIron) << "round " << round;
      keys += cell.slot_key();
      exits += cell.slot_type() == kExit;
    }
    // Exactly one key and one exit per floor, or the player could not leave it in the regular way.
    ASSERT_EQ(std::pair(keys, exits), std::pair(1, 1));
  }
}

// The client builds a new map view for every floor that a reply brings, and counts its bombs anew.
TEST_F(MiningTest, RepliesBringEveryOpenAreaAndANewFloorOnlyWhenOneIsReached) {
  const PBTreasureHunt entered = enter();
  ASSERT_EQ(entered.map_info_size(), 3);
  for (const auto& floor : entered.map_info()) EXPECT_EQ(floor.map_slots_size(), kRows * kColumns);

  const Reply blasted = digReply(PBTreasureHunt::Slot, firstCell(kEmpty, kOpen), 11);
  ASSERT_EQ(blasted.code, ReplyCode::DigDone);
  EXPECT_FALSE(blasted.as<PBTreasureHunt>().bomb_info().empty());
  // A blast reports the bombs but sends no floor, since the player is still on the same one.
  EXPECT_TRUE(blasted.as<PBTreasureHunt>().map_info().empty());

  const Place item = firstCell(kItem, kCovered);
  // Uncovers the item in the stored role, with no hit points left, instead of blasting a way to
  // it.
  edit([item](Role& role) {
    auto& cell = cellAt(*role.state.mutable_mines(0), item);
    cell.set_slot_status(kOpen);
    cell.set_slot_hp(0);
  });
  const Reply collected = digReply(PBTreasureHunt::Stone, item);
  ASSERT_EQ(collected.code, ReplyCode::DigDone);
  EXPECT_TRUE(collected.as<PBTreasureHunt>().map_info().empty());
  EXPECT_EQ(dig(PBTreasureHunt::Stone, item), ReplyCode::DigFailed) << "collected twice";

  const Place exit = firstCell(kExit, kCovered);
  edit([exit](Role& role) {
    gameobj::MapInfo& floor = *role.state.mutable_mines(0);
    // The exit needs this flag as well as an open cell.
    floor.set_exit_open(true);
    cellAt(floor, exit).set_slot_status(kOpen);
    cellAt(floor, exit).set_slot_hp(0);
  });
  const PBTreasureHunt left = digReply(PBTreasureHunt::Exit, exit).as<PBTreasureHunt>();
  // Just the floor that was reached is sent, not those of the other two areas.
  ASSERT_EQ(left.map_info_size(), 1);
  EXPECT_EQ(left.map_info(0).map_floor(), 2u);
  EXPECT_EQ(left.map_info(0).map_slots_size(), kRows * kColumns);
}

// The ranking of depth shows a floor that the mines show: the earlier areas count once the player
// has been down to their last floors.
TEST_F(MiningTest, TheDepthRankedIsTheFloorReached) {
  const auto deepest = [&] { return role().state.deepest_mine().highest_layer(); };
  ASSERT_EQ(enter().map_info_size(), 3);
  EXPECT_EQ(deepest(), 1u);

  const auto floorsOf = [](int area) {
    return tables().mines.at(static_cast<_MINE_AREA_TYPE::Enum>(area)).size();
  };
  edit([&](Role& stored) {
    // Puts the first area on its last floor while the second stays where it was. The depth must
    // not move yet, as both have to be passed before the third area counts.
    stored.state.mutable_mines(0)->set_map_floor(floorsOf(1));
    stored.state.mutable_mines(2)->set_reset_count(2);
  });
  PBTreasureHunt reset;
  reset.set_map_level(3);
  ASSERT_EQ(ask(Msg_Reset_Treasure_Map_Req, reset).code, ReplyCode::MineReset);
  EXPECT_EQ(deepest(), 1u) << "the second area is not passed";

  edit([&](Role& stored) { stored.state.mutable_mines(1)->set_map_floor(floorsOf(2)); });
  ASSERT_EQ(ask(Msg_Reset_Treasure_Map_Req, reset).code, ReplyCode::MineReset);
  // The third area's floor 1 is added to the floors of the two before it: with 10 and 20 floors,
  // say, the depth would be 31.
  EXPECT_EQ(deepest(), 1 + floorsOf(1) + floorsOf(2));
}

TEST_F(MiningTest, WhatCannotBeDugIsRefused) {
  enter();
  const Place open = firstCell(kEmpty, kOpen);
  // Each entry breaks one rule: a row below the grid, a column left of it, a covered target, or a
  // bomb of another area. `kRows` is the first row outside because places count from 0.
  const std::tuple<PBTreasureHunt::DigObjType, Place, uint32_t> digs[] = {
      {PBTreasureHunt::Slot, {kRows, 0}, 11},
      {PBTreasureHunt::Slot, {0, -1}, 11},
      {PBTreasureHunt::Slot, firstCell(kEmpty, kCovered), 11},
      {PBTreasureHunt::Slot, open, 14},  // another area's bomb
      {PBTreasureHunt::Stone, firstCell(kItem, kCovered), 0},
      {PBTreasureHunt::Monster, firstCell(kMonster, kCovered), 0},
      {PBTreasureHunt::Exit, firstCell(kExit, kCovered), 0},
  };
  for (const auto& [type, place, bombId] : digs) {
    EXPECT_EQ(dig(type, place, bombId), ReplyCode::DigFailed) << type << ' ' << bombId;
  }
}

TEST_F(MiningTest, BombsRunOutAndGrowBackToTheirLimit) {
  const _s_BOMB_CONFIG& bomb = *tables().getBombConfig(11);
  const auto stock = [&] {
    const PBTreasureHunt reply = enter();
    // Returns a copy, as the reply that holds the entry ends with the lambda.
    return *findBy(reply.bomb_info(), &gameobj::BombInfo::bomb_id, bomb.id);
  };
  enter();
  const Place open = firstCell(kEmpty, kOpen);
  // The same open cell can be blasted again and again, and each blast costs a bomb even with
  // nothing left to break there.
  for (int i = 0; i < bomb.carry_limit; ++i) {
    ASSERT_EQ(dig(PBTreasureHunt::Slot, open, bomb.id), ReplyCode::DigDone);
  }
  EXPECT_EQ(dig(PBTreasureHunt::Slot, open, bomb.id), ReplyCode::DigFailed);

  // Two whole intervals bring two bombs, and the 10 seconds over count towards the third. With an
  // interval of 60 seconds, 130 seconds would give 2 bombs and 50 seconds to wait.
  engine::Clock::advance(2 * bomb.recover_interval_time + 10);
  EXPECT_EQ(stock().remain_count(), 2u);
  EXPECT_EQ(stock().recover_remain_time(), bomb.recover_interval_time - 10u);
  engine::Clock::advance(kSecondsPerHour);
  // The stock stops at the carry limit however long the wait.
  EXPECT_EQ(stock().remain_count(), static_cast<uint32_t>(bomb.carry_limit));
}

}  // namespace
}  // namespace server::mine
