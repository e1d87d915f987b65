#include "model/player/KZPlayer.h"
#include "protocol/GameProtocol.pb.h"
#include "tests/scenario/ScenarioTest.h"

namespace {

using server::Role;

class IdleFight : public ScenarioTest {
 protected:
  static KZPlayer& player() { return *KZPlayer::getInstance(); }
  static unsigned roleId() { return player().getPlayerInfo()->role_id; }
  Role stored() { return server().role(roleId()); }
  int fightsAsked() { return server().gateway().requestCount(Msg_On_Hook_Fight_Req); }

  void openFight() {
    loginVeteran();
    tap("Fight_Button");
    until("Finding");
  }

  void changeRole(const std::function<void(Role&)>& change) {
    server().editRole(roleId(), change);
    server().refresh(roleId());
    wait(0.1f);
  }

  // Shows the screen anew, on the stage of that goal.
  void startGoal(
      unsigned taskId, const std::function<void(Role&)>& change = [](Role&) {}) {
    tap("Knapsack_Button");
    changeRole([&](Role& role) {
      role.startTask(server::tables().tasks.at(taskId));
      role.player().set_hook_level_id(role.taskLevel());
      change(role);
    });
    tap("Fight_Button");
  }

  void watchFight() {
    until("BloodBar");
    gone("BloodBar");
  }

  // The button pulses, so it never comes to rest under the finger.
  void tapGoalButton() { tapAt(node("Button_LevelGoalBtn").getWorldCenter()); }
};

TEST_F(IdleFight, FightsFollowOneAnotherAndPayOnceWatchedOrNot) {
  openFight();
  const int coins = player().getCoinNum(ItemChildType::Coin);
  for (int fight = 0; fight < 4; ++fight) watchFight();
  EXPECT_GT(player().getCoinNum(ItemChildType::Coin), coins);
  EXPECT_EQ(player().getStoryTask()->targets.at(0).dyn_data,
            stored().state.task().task_tag().dyn_data());

  // Left in the middle of a fight, with a refusal and a level-up to come while it is away.
  until("BloodBar");
  tap("Knapsack_Button");
  const int asked = fightsAsked();
  const int power = player().getPlayerFight();
  server().gateway().refuseNext(Msg_On_Hook_Fight_Req);
  wait(300);
  EXPECT_GT(fightsAsked(), asked + 50);
  EXPECT_GT(player().getPlayerFight(), power);

  tap("Fight_Button");
  watchFight();
  expect("Text_LevelGoalVal", language("levelTaskFinish"));
  expectServerAgrees();
}

TEST_F(IdleFight, DropsAreCollectedByATapOrByThemselves) {
  openFight();
  watchFight();
  const int lying = count("KZDropsView");
  ASSERT_GE(lying, 10);
  tapOver("WinExpDrop0");
  wait(0.7f);
  EXPECT_EQ(count("KZDropsView"), lying - 1);
  gone("WinCoinDrop0", 5);
}

TEST_F(IdleFight, ABossIsBeatenItsGoalHandedInAndTheNextStageEntered) {
  openFight();
  startGoal(50020);
  expect("Text_LevelGoalVal", "Beat the Magma Golem 0/1");
  tap("Panel_ChallBoss");
  watchSpecialFight();
  expect("Text_LevelGoalVal", language("levelTaskFinish"));
  EXPECT_FALSE(shows("Panel_ChallBoss"));

  tapGoalButton();
  gone("view_level_goal_kz", 1);
  gone("KZAwardShowView");
  until("Finding");
  server().gateway().refuseNext(Msg_Update_Hook_Level_Req);
  tap("behindBtn");
  untilTip("serverError1");
  until("behindBtn");
  tap("behindBtn");
  expect("Text_LevelGoalVal", "Defeat Bone Archers 0/18");
  expect("LevelName", "Valley of Bones");
  watchFight();
  expectServerAgrees();
}

TEST_F(IdleFight, AFullBagHoldsBackTheGoalsPrizes) {
  openFight();
  startGoal(50017, [](Role& role) {
    role.advanceTask(TaskTarget::Monsters, 21201, 99);
    role.player().set_equip_limit(1);
  });
  tapGoalButton();
  untilTip("bagcounttip");
  EXPECT_TRUE(shows("Panel_LevelDesc"));
  EXPECT_EQ(server().gateway().requestCount(Msg_Finish_Task_Req), 0);
}

TEST_F(IdleFight, ALogThatCannotBePlayedStillEnds) {
  struct Record {
    unsigned camp, index, skill;
  };
  const std::vector<std::pair<std::vector<unsigned>, std::vector<Record>>> logs{
      {{21001}, {}},
      {{}, {{1, 0, 0}, {2, 0, 0}}},
      {{99999}, {{2, 0, 62001}, {1, 1, 0}}},
      {{21001}, {{0, 0, 0}, {3, 0, 60001}, {1, 9, 0}, {1, 0, 99999}}},
  };
  openFight();
  for (const auto& [enemies, records] : logs) {
    gameproto::PBFightLog log;
    log.set_fight_result(2);
    log.mutable_enemy_ids()->Add(enemies.begin(), enemies.end());
    for (const Record& record : records) {
      auto& item = *log.add_fight_log();
      item.set_attack_camp(record.camp);
      item.set_attacker_idx(record.index);
      item.set_skill_id(record.skill);
      log.add_seq_times(7 * log.fight_log_size());
    }
    server().push(roleId(), {ReplyCode::HookFight, log});
    until("Defeat", 15);
    until("Finding", 5);
  }
  const int asked = fightsAsked();
  untilTrue([&] { return fightsAsked() > asked; }, 6);
}

// A server that lies may send any numbers: the hits are shown and counted without overflowing.
TEST_F(IdleFight, ALogOfExtremeNumbersStillEnds) {
  constexpr int kLeast = std::numeric_limits<int>::min();
  constexpr int kMost = std::numeric_limits<int>::max();
  openFight();
  gameproto::PBFightLog log;
  log.set_fight_result(2);
  log.add_enemy_ids(21001);
  log.mutable_self_camp_info()->set_total_hp(kMost);
  log.mutable_enemy_camp_info()->set_total_hp(std::numeric_limits<uint32_t>::max());
  for (const int hurt : {kLeast, kMost, kLeast, kMost}) {
    auto& item = *log.add_fight_log();
    item.set_attack_camp(2 - log.fight_log_size() % 2);
    item.set_hurt(hurt);
    item.set_suck_blood(kMost);
    item.set_back_hurt(kMost);
    log.add_seq_times(7 * log.fight_log_size());
  }
  server().push(roleId(), {ReplyCode::HookFight, log});
  until("Defeat", 15);
  until("Finding", 5);
}

}  // namespace
