// The expedition: its line-up, its bosses and their rewards, and starting it over.
#include "model/player/KZPlayer.h"
#include "tests/scenario/ScenarioTest.h"

namespace {

class ExpeditionTest : public ScenarioTest {
 protected:
  void open() {
    tap("Association_Bg");
    tap("Button_MainMap_14");
    tap("Image_MainExpEnter");
    until("Panel_BookLayer");
  }

  void tapListed(int index) {
    tap(fmt::format("Panel_BookHeroList/CreateHeroGallerySlot[{}]", index));
  }

  void beatBossAndClaim() {
    tap("Button_BossInfoRight");
    for (int index = 0; index < kTeamPlaces; ++index) tapListed(index);
    tap("Button_StartBookChall");
    skipSpecialFight();
    expect("Text_BossInfoRightBtn", language("BossInfoText4"));
    tap("Button_BossInfoRight");
    until("KZAwardShowView");
    gone("KZAwardShowView");
  }

  static std::vector<unsigned> lineUp() {
    std::vector<unsigned> heroIds;
    KZPlayer::getInstance()->getExpeditionBattleID(heroIds);
    return heroIds;
  }
};

TEST_F(ExpeditionTest, ABossIsBeatenAndClaimedAndTheChainIsReset) {
  loginVeteran();
  open();
  beatBossAndClaim();
  expect("Text_BookPages", "2");

  tap("Button_BossInfoLeft");
  expect("Text_BookPages", "1");
  tap("Button_BossInfoLeft");
  untilTip("resetValNull");
  tap("Button_BookInitAdd");
  tap("BoxOK_Button");
  expect("Text_BookInitTimeVal", "1");

  expectServerAgrees();
  open();
  expect("Text_BookInitTimeVal", "1");
}

TEST_F(ExpeditionTest, TheLastRewardCompletesIt) {
  loginVeteran();
  editRole([](server::Role& role) {
    role.state.mutable_expedition()->set_kill_boss_index(4);
    role.state.mutable_expedition()->set_boss_res_hp(1);
  });
  open();
  beatBossAndClaim();
  until("Image_BossComplete");
  expect("Text_BookPages", "5");
  tapOver("Button_BossInfoRight");
  EXPECT_FALSE(shows("view_expedition_team_kz"));
  expectServerAgrees();
}

TEST_F(ExpeditionTest, TheLineUpHoldsOneToFiveHeroesWhoHaveFightsLeft) {
  loginVeteran();
  editRole([](server::Role& role) {
    gameobj::ExpeditionInfo& expedition = *role.state.mutable_expedition();
    const uint32_t spent = role.player().hero_ids(0);
    expedition.add_hero_id_key(spent);
    expedition.add_hero_res_frequency_value(0);
    expedition.add_hero_embattle(spent);
  });
  open();
  tap("Button_BossInfoRight");
  tap("Button_StartBookChall");
  untilTip("heroTips1");
  tapListed(count("Panel_BookHeroList/CreateHeroGallerySlot") - 1);
  untilTip("heroFightValNUll");
  for (int index = 0; index <= kTeamPlaces; ++index) tapListed(index);
  untilTip("heroTips2");

  const std::vector<unsigned> full = lineUp();
  tapListed(0);
  tap("Panel_BookTeamList/CreateHeroGallerySlot[2]");
  EXPECT_THAT(lineUp(), testing::ElementsAre(full[1], full[3], full[4]));
  expect("Node_BookTeamFVal", std::to_string(KZPlayer::getInstance()->getExpeditionFight()));
  EXPECT_EQ(server().gateway().requestCount(Msg_Send_Expedition_Dekaron_Req), 0);

  server().gateway().refuseNext(Msg_Send_Expedition_Dekaron_Req);
  tap("Button_StartBookChall");
  untilTip("serverError1");
  gone("view_wait_kz");
}

}  // namespace
