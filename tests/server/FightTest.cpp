

#include "server/fight/Simulator.h"
#include "server/role/Outfit.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using Fights = ServerTest;

Role roleOfPower(int power, Random& random) {
  Role role;
  outfitBeginner(role);
  raiseTeam(role, power, random);
  return role;
}

int winPercent(const Role& role, uint32_t monsterId) {
  Random random(1);
  int wins = 0;
  for (int i = 0; i < 100; ++i) wins += simulate(teamOf(role), monstersOf({monsterId}), random).won;
  return wins;
}

// What the logs have shown so far: heals, criticals, dodges and skills.
struct Shown {
  int heals = 0, criticals = 0, dodges = 0, skills = 0;
};

// Applies the log to both bars as the client does.
void expectReplayable(const Fight& fight, const Side& own, const Side& enemy, Shown& shown) {
  const gameproto::PBFightLog& log = fight.log;
  ASSERT_EQ(log.seq_times_size(), log.fight_log_size());
  const std::array<int, 2> full{static_cast<int>(log.self_camp_info().total_hp()),
                                static_cast<int>(log.enemy_camp_info().total_hp())};
  std::array<int, 2> bars = full;
  int ownHits = 0;
  for (int i = 0; i < log.fight_log_size(); ++i) {
    ASSERT_GT(std::min(bars[0], bars[1]), 0) << "a bar is empty before record " << i;
    EXPECT_GT(log.seq_times(i), i == 0 ? 0 : log.seq_times(i - 1) + 6);
    const auto& record = log.fight_log(i);
    const size_t camp = record.attack_camp() - 1;
    EXPECT_EQ((camp == 0 ? own : enemy).at(record.attacker_idx()).id, record.attacker_id());
    ownHits += camp == 0;
    const bool heals = record.attacker_effect() == 1;
    shown.heals += heals;
    shown.criticals += !heals && record.injurter_effect() == 2;
    shown.dodges += !heals && record.injurter_effect() == 3;
    shown.skills += record.skill_id() != 0;
    if (!heals) bars.at(1 - camp) -= record.hurt();
    bars[camp] =
        std::min(full[camp], bars[camp] + (heals ? record.hurt() : 0) + record.suck_blood());
    bars[camp] -= record.back_hurt();
  }
  EXPECT_EQ(log.fight_result(), fight.won ? 1u : 2u);
  EXPECT_GT(bars[fight.won ? 0 : 1], 0);
  EXPECT_LE(bars[fight.won ? 1 : 0], 0);
  EXPECT_EQ(fight.enemyHpLeft, std::max(0, bars[1]));
  EXPECT_GE(ownHits, FightRules{}.leastOwnHits);
  EXPECT_LT(log.fight_log_size(), 70);
}

TEST_F(Fights, EveryLogReplaysToItsResult) {
  Random random(7);
  Shown shown;
  for (const int power : {0, 4000, 12000}) {
    Side own = teamOf(roleOfPower(power, random));
    for (Fighter& fighter : own) {
      fighter.attributes[s_ATTRIBUTE_ITEM_TYPE::SuckBlood] = 1500;
      fighter.attributes[s_ATTRIBUTE_ITEM_TYPE::BackHurt] = 3000;
    }
    std::vector<Side> enemies{own, teamOf(roleOfPower(5000, random))};
    for (const auto& [id, monster] : tables().monsters) enemies.push_back(monstersOf({id}));
    for (const Side& enemy : enemies) {
      SCOPED_TRACE(testing::Message() << "power " << power << " against " << enemy.front().id);
      expectReplayable(simulate(own, enemy, random), own, enemy, shown);
      const Fight wounded = simulate(own, enemy, random, {.enemyHp = 400});
      EXPECT_EQ(wounded.log.enemy_camp_info().total_hp(), 400u);
      expectReplayable(wounded, own, enemy, shown);
    }
  }
  EXPECT_GT(shown.heals, 0);
  EXPECT_GT(shown.criticals, 0);
  EXPECT_GT(shown.dodges, 0);
  EXPECT_GT(shown.skills, 0);
}

TEST_F(Fights, AStrongerTeamWinsMore) {
  Role beginner;
  outfitBeginner(beginner);
  EXPECT_GE(winPercent(beginner, 21001), 97);
  EXPECT_GE(winPercent(beginner, 21002), 85);
  EXPECT_LE(winPercent(beginner, 21008), 3);
  EXPECT_GE(winPercent(role(), 21201), 97);

  Random random(3);
  const int weak = winPercent(roleOfPower(3000, random), 21104);
  const int fair = winPercent(roleOfPower(4400, random), 21104);
  EXPECT_LT(weak, fair);
  EXPECT_LT(fair, winPercent(roleOfPower(7000, random), 21104));
}

TEST_F(Fights, TheStoryRefusesWhatIsNotEarned) {
  const uint32_t taskId = role().state.task().task_id();
  gameproto::PBUpdateLevel ahead;
  ahead.set_level_id(role().taskLevel() + 1);
  EXPECT_EQ(ask(Msg_Update_Hook_Level_Req, ahead).code, ReplyCode::HookLevelFailed);

  gameproto::PBChallengeBoss challenge;
  challenge.set_ext_data(taskId);
  EXPECT_EQ(ask(Msg_Challenge_Task_Boss, challenge).code, ReplyCode::TaskBossFailed);

  gameproto::ReqFinishTask handIn;
  handIn.set_task_id(taskId);
  EXPECT_EQ(ask(Msg_Finish_Task_Req, handIn).code, ReplyCode::TaskFinishFailed);
  edit([](Role& role) { role.advanceTask(TaskTarget::Monsters, 21201, 99); });
  EXPECT_EQ(ask(Msg_Finish_Task_Req, handIn).code, ReplyCode::TaskFinished);
  EXPECT_EQ(ask(Msg_Finish_Task_Req, handIn).code, ReplyCode::TaskFinishFailed);
}

}  // namespace
}  // namespace server
