/*
 * Tests the rules of a role mostly on copies, calling its methods directly: costs, room, drops and
 * duplicate heroes. Changes to a copy never reach the server. The last test instead edits the
 * stored role and lets the server handle the passing of midnight.
 */
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using Type = s_ITEM_MAIN_TYPE;
using RoleTest = ServerTest;

TEST_F(RoleTest, AVeteranHasEverythingOpenAndRoomToSpare) {
  const Role veteran = role();
  for (const auto& [id, feature] : tables().functions) {
    // Features whose level is not in the tables have no stage to reach, so they are skipped.
    if (!tables().getLevelConfig(feature.levelId)) continue;
    EXPECT_NO_THROW(veteran.requireOpen(id)) << id;
  }
  EXPECT_FALSE(tables().guidePlans.contains(veteran.taskLevel()));
  EXPECT_GE(veteran.teamPower(), tables().getLevelConfig(veteran.taskLevel())->fighting);
  ASSERT_EQ(std::ssize(veteran.team()), Role::kTeamPlaces);
  // A 0 in a slot means that nothing is worn there.
  for (const auto* member : veteran.team()) EXPECT_FALSE(contains(member->equip_slot(), 0u));
  for (const auto& piece : veteran.state.equipment()) EXPECT_GT(piece.org_fighting(), 0);
  EXPECT_GE(veteran.equipRoom(), 20);
  EXPECT_GE(veteran.propRoom(), 20);
}

TEST_F(RoleTest, CostsMustBeCoveredAndCannotBeNegative) {
  Role payer = role();
  // A copy, because the stack itself is taken away further down while its id and count are still
  // needed.
  const gameobj::PropInfo stack = payer.state.props(0);
  EXPECT_THROW(payer.pay(ItemChildType::Coin, -1), Refusal);
  EXPECT_THROW(payer.pay(ItemChildType::Exp, 1), Refusal);
  EXPECT_THROW(payer.takeProps(stack.id(), -1), Refusal);
  EXPECT_THROW(payer.takeProps(stack.id(), stack.count() + 1), Refusal);
  // The piece is being worn, and such a piece cannot be removed.
  EXPECT_THROW(payer.removeEquip(payer.team()[0]->equip_slot(0)), Refusal);

  const int room = payer.propRoom();
  payer.takeProps(stack.id(), stack.count());
  // A stack takes one place whatever its count, so using it up frees exactly one.
  EXPECT_EQ(payer.propRoom(), room + 1);
}

TEST_F(RoleTest, APropDropsOnceWithItsNewTotal) {
  Role winner = role();
  const gameobj::PropInfo held = winner.state.props(0);
  const Drops drops = grant(winner, {{Type::Prop, held.id(), 2}, {Type::Prop, held.id(), 3}});
  ASSERT_EQ(drops.size(), 1);
  // The two grants of 2 and 3 merge into one drop of 5. Its content carries the new total instead,
  // which is what was held plus 5.
  EXPECT_EQ(drops[0].drop_count(), 5u);
  EXPECT_EQ(parseBody<gameobj::PropInfo>(drops[0].item_content()).count(), held.count() + 5);
}

TEST_F(RoleTest, OnlyTheBestCopyOfAHeroCountsAndTheRestTurnIntoSoul) {
  Role winner = role();
  const uint32_t heroId = tables().heroes.rbegin()->first;
  winner.receiveHeroes({makeHero(heroId, e_QUALITY_TYPE::Green)});
  // A level other than the starting one shows whether the better copy keeps the progress already
  // made.
  winner.hero(heroId).set_level(7);
  const int64_t soul = winner.balance(ItemChildType::Soul);

  grant(winner, {{Type::Hero, heroId, 1, e_QUALITY_TYPE::Blue},
                 {Type::Hero, heroId, 1, e_QUALITY_TYPE::Purple}});
  EXPECT_EQ(winner.hero(heroId).quality(), e_QUALITY_TYPE::Purple);
  EXPECT_EQ(winner.hero(heroId).level(), 7);
  // The green hero rises to purple without paying soul; the blue copy is the one that is turned
  // into it.
  EXPECT_EQ(winner.balance(ItemChildType::Soul) - soul,
            tables().getHeroQualityFactor(e_QUALITY_TYPE::Blue)->soul_power);
}

TEST_F(RoleTest, EveryDropAndEveryStagesEquipmentCanBeGranted) {
  Role winner = role();
  // The seed is fixed, so a drop that fails will fail again on the next run.
  Random random(1);
  for (const auto& [id, drop] : tables().drops) {
    EXPECT_NO_THROW(grant(winner, rollDrop(id, random))) << id;
  }
  for (const auto& [id, stage] : tables().levels) {
    EXPECT_NO_THROW(rollEquip(stage.equip_drop_level, random)) << id;
  }
}

TEST_F(RoleTest, ActivitiesStartAfreshAtMidnight) {
  const auto drawsAfter = [&](uint32_t hours) {
    engine::Clock::advance(hours * kSecondsPerHour);
    // Sends a request after the clock has moved, so that the server can notice a new day before
    // the role is read.
    ask(Msg_Get_Player_List_Info_Req);
    return role().state.activity().task_completion_times(_ACTIVE_TASK_TYPE::Draw);
  };
  edit([](Role& stored) { stored.countActivity(_ACTIVE_TASK_TYPE::Draw, 2); });
  // The fixture starts at noon: 11 hours later it is 23:00 on the same day, and one more hour
  // reaches midnight.
  EXPECT_EQ(drawsAfter(11), 2u);
  EXPECT_EQ(drawsAfter(1), 0u);
  // Staying connected past midnight counts as a second day of signing in.
  EXPECT_EQ(role().state.login_days(), 2u);
}

}  // namespace
}  // namespace server
