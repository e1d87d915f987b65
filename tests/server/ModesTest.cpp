// The rules of adventure copies, the expedition, the arena and the rankings.
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using gameproto::PBCopyAward;
using gameproto::PBExpditionData;

// Wraps each mode's request in a helper that returns the reply's code. Limits come from the
// tables, so the tests follow changes of the configuration.
class ModesTest : public ServerTest {
 protected:
  void passDay() { engine::Clock::advance(kSecondsPerDay); }

  void setTeamLevel(int level) {
    // Sets every hero of the role, not just the team, so whoever fights has this level.
    edit([level](Role& role) {
      for (auto& hero : *role.state.mutable_heroes()) hero.set_level(level);
    });
  }

  // The copy id stays 0 when an extra attempt is bought, as that request concerns the whole copy
  // type.
  ReplyCode askOfCopy(MsgType type, uint32_t copyId = 0) {
    PBCopyAward request;
    request.set_copy_type(_COPY_TYPE::Gold);
    request.set_copy_id(copyId);
    return ask(type, request).code;
  }

  ReplyCode fightBoss(const std::vector<uint32_t>& heroIds) {
    PBExpditionData request;
    request.mutable_expedition_info()->mutable_hero_embattle()->Add(heroIds.begin(), heroIds.end());
    return ask(Msg_Send_Expedition_Dekaron_Req, request).code;
  }

  ReplyCode claimRanking(uint32_t kind) {
    gameproto::PBRankingData request;
    request.set_rank_type(kind);
    return ask(Msg_Receive_Ranking_Reward_Req, request).code;
  }
};

TEST_F(ModesTest, CopiesOpenInOrderAndAreLimitedForTheDay) {
  const auto limits = *tables().getAdvCopyConfig(_COPY_TYPE::Gold);
  // Copy 2 is closed because copy 1 has not been fought yet, while 0 and 99 are refused as well.
  // These refusals must not use up attempts, since the full number is still expected below.
  for (const uint32_t closed : {0, 2, 99}) {
    EXPECT_EQ(askOfCopy(Msg_Copy_Fight_Award_Req, closed), ReplyCode::CopyFailed) << closed;
  }
  for (int i = 0; i < limits.buy_count; ++i) {
    ASSERT_EQ(askOfCopy(Msg_Buy_Adventure_Challenge_Count), ReplyCode::CopyCountBought);
  }
  EXPECT_EQ(askOfCopy(Msg_Buy_Adventure_Challenge_Count), ReplyCode::CopyCountFailed);
  // Bought attempts add to the free ones: 3 free and 2 bought would allow 5 fights, and the sixth
  // is refused.
  for (int i = 0; i < limits.challenge_count + limits.buy_count; ++i) {
    ASSERT_EQ(askOfCopy(Msg_Copy_Fight_Award_Req, 1), ReplyCode::CopyFight);
  }
  EXPECT_EQ(askOfCopy(Msg_Copy_Fight_Award_Req, 1), ReplyCode::CopyFailed);

  passDay();
  // Needs both the new day, which renews the attempts, and the fights in copy 1, which opened this
  // one.
  EXPECT_EQ(askOfCopy(Msg_Copy_Fight_Award_Req, 2), ReplyCode::CopyFight);
}

TEST_F(ModesTest, AnExpeditionBossKeepsItsWoundsAndHeroesTire) {
  // Weak heroes are needed here: the boss has to survive several fights for its wounds to be
  // compared.
  setTeamLevel(1);
  edit([](Role& role) { role.state.mutable_expedition()->set_kill_boss_index(4); });
  const uint32_t hero = role().player().hero_ids(0);
  // An empty line-up, an empty place alone, and the same hero twice are among those refused. None
  // of them may tire the hero, whose fights are counted in full below.
  const std::vector<uint32_t> badLineUps[] = {{}, {0}, {hero, hero}, {21001}};
  for (const auto& lineUp : badLineUps) {
    EXPECT_EQ(fightBoss(lineUp), ReplyCode::ExpeditionFightFailed);
  }

  std::vector<uint32_t> hitPoints;
  for (int i = 0; i < tables().getExpeditionPlayVal(); ++i) {
    ASSERT_EQ(fightBoss({hero}), ReplyCode::ExpeditionFight);
    hitPoints.push_back(role().state.expedition().boss_res_hp());
  }
  // Hit points may stay equal between two fights but never rise; the next line demands that they
  // fell overall.
  EXPECT_TRUE(std::ranges::is_sorted(hitPoints, std::greater()));
  EXPECT_GT(hitPoints.front(), hitPoints.back());
  EXPECT_EQ(fightBoss({hero}), ReplyCode::ExpeditionFightFailed);
  EXPECT_EQ(ask(Msg_Receive_Expedition_Reward_Req).code, ReplyCode::ExpeditionRewardFailed);

  // One reset is allowed and a second is refused. It also gives the tired hero its fights back, as
  // the last line shows.
  EXPECT_EQ(ask(Msg_Reset_Expedition_Req).code, ReplyCode::ExpeditionReset);
  EXPECT_EQ(ask(Msg_Reset_Expedition_Req).code, ReplyCode::ExpeditionResetFailed);
  EXPECT_EQ(fightBoss({hero}), ReplyCode::ExpeditionFight);
}

TEST_F(ModesTest, ArenaWinsRaiseTheGradeUntilTheChallengesRunOut) {
  // At the highest level the team is strong enough for its wins to raise the grade.
  setTeamLevel(tables().common.level_upper_limit);
  for (int i = 0; i < tables().common.arena.challenge_count; ++i) {
    ASSERT_EQ(ask(Msg_Arena_Challenge_Req).code, ReplyCode::ArenaFight);
  }
  EXPECT_GT(role().state.arena().rank_type(), 1u);
  EXPECT_EQ(ask(Msg_Arena_Challenge_Req).code, ReplyCode::ArenaFightFailed);
  passDay();
  EXPECT_EQ(ask(Msg_Arena_Challenge_Req).code, ReplyCode::ArenaFight);
}

TEST_F(ModesTest, PrizesComeOnceADay) {
  // The second pass shows that a new day makes both prizes available again.
  for (int day = 0; day < 2; ++day) {
    EXPECT_EQ(ask(Msg_Get_Arena_Prize_Req).code, ReplyCode::ArenaPrize);
    EXPECT_EQ(ask(Msg_Get_Arena_Prize_Req).code, ReplyCode::ArenaPrizeFailed);
    EXPECT_EQ(claimRanking(_RANKING_TYPE::Fighting), ReplyCode::RankingReward);
    EXPECT_EQ(claimRanking(_RANKING_TYPE::Fighting), ReplyCode::RankingRewardFailed);
    passDay();
  }
  // The loop ended with a new day, so these refusals cannot come from a claim already made today.
  EXPECT_EQ(claimRanking(_RANKING_TYPE::Chaos), ReplyCode::RankingRewardFailed) << "never mined";
  EXPECT_EQ(claimRanking(2), ReplyCode::RankingRewardFailed);
}

}  // namespace
}  // namespace server
