// The expedition: its line-up, its bosses and their rewards, and starting it over.
#include "engine/ui/ListView.h"
#include "model/player/KZPlayer.h"
#include "other/KZCommon.h"
#include "other/Shortcuts.h"
#include "tests/scenario/ScenarioTest.h"
#include "tests/support/Looks.h"
#include "view/mode/KZBossInfoView.h"

namespace {

// Goes to the expedition from the main screen and plays it through the same page each time. The
// helpers build on one another: open() brings up the book, and beatBossAndClaim() then expects it
// to stand at a boss still to be beaten.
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
    // This button has two tasks. Before the fight it opens the line-up, and after the victory it
    // hands out the reward.
    tap("Button_BossInfoRight");
    for (int index = 0; index < kTeamPlaces; ++index) tapListed(index);
    tap("Button_StartBookChall");
    skipSpecialFight();
    // The caption has to change first; tapping earlier could open the line-up again instead of
    // claiming.
    expect("Text_BossInfoRightBtn", language("BossInfoText4"));
    tap("Button_BossInfoRight");
    until("KZAwardShowView");
    // The award view leaves without a tap, and the page under it is needed next.
    gone("KZAwardShowView");
  }

  // Reads the line-up that the client holds, in the order of its places.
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
  // Claiming the reward turns the page to the next boss.
  expect("Text_BookPages", "2");

  tap("Button_BossInfoLeft");
  expect("Text_BookPages", "1");
  tap("Button_BossInfoLeft");
  // On the first page the same button has no page to turn back to, and as no reset is left it
  // answers with a tip.
  untilTip("resetValNull");
  tap("Button_BookInitAdd");
  tap("BoxOK_Button");
  expect("Text_BookInitTimeVal", "1");

  expectServerAgrees();
  open();
  // The reset that was bought must still be there when the book is opened anew.
  expect("Text_BookInitTimeVal", "1");
}

TEST_F(ExpeditionTest, TheLastRewardCompletesIt) {
  loginVeteran();
  editRole([](server::Role& role) {
    // The index counts from 0, so 4 is the fifth and last boss. Its single hit point lets the
    // first hit decide the fight.
    role.state.mutable_expedition()->set_kill_boss_index(4);
    role.state.mutable_expedition()->set_boss_res_hp(1);
  });
  open();
  beatBossAndClaim();
  until("Image_BossComplete");
  expect("Text_BookPages", "5");
  tapOver("Button_BossInfoRight");
  // With the chain complete the button must do nothing more, least of all open the line-up.
  EXPECT_FALSE(shows("view_expedition_team_kz"));
  expectServerAgrees();
}

// Only a boss that was never fought stands at its full hit points; any other shows what the server
// holds of it.
TEST_F(ExpeditionTest, TheBossIsWholeOnlyBeforeItsFirstFight) {
  loginVeteran();
  open();
  // A reference to the client's live state: the cases below write straight into it and need no
  // server's answer.
  s_EXPEDITION_INFO& state = *KZPlayer::getInstance()->getExpeditionInfo();
  // The first boss of the list, because each case sets kill_boss_index to 0.
  const unsigned bossId =
      config()->getExpeditionConfig(state.expedition_config_id)->boss_list[0].monster_id;
  const int whole = config()->getHeroByID(bossId)->init[s_ATTRIBUTE_ITEM_TYPE::Hp];
  const auto hpText = [&](int hp) {
    return fmt::format("{}:{}/{}", language("hp_key"), KZCommon::moneyNumberTransformation(hp, 1),
                       KZCommon::moneyNumberTransformation(whole, 1));
  };
  struct Case {
    unsigned bossState, hp;
    int shown;
  };
  // Hit points of 0 can mean two things, and the state decides between them. In state 0 they stand
  // for a boss not fought yet, shown whole; in states 1 and 3 they stand for one with nothing
  // left. A remainder such as 40 is shown as it is in either state.
  for (const Case& each :
       {Case{0, 0, whole}, Case{0, 40, 40}, Case{1, 40, 40}, Case{1, 0, 0}, Case{3, 0, 0}}) {
    state.kill_boss_index = 0;
    state.boss_state_type = each.bossState;
    state.boss_res_hp = each.hp;
    // The page reads the state again only when told to, so the event has to follow the changes.
    engine::dispatchEvent("expedition_getdata_success_event");
    SCOPED_TRACE(fmt::format("state {}, hit points {}", each.bossState, each.hp));
    expect("Text_BookHpVal", hpText(each.shown));
  }
}

// The full book: its page texts and its skill lines, which stand on their bottom left corner.
TEST_F(ExpeditionTest, TheBossPageShowsItsLooksAndKeepsThemForAnUnknownLayout) {
  loginVeteran();
  open();
  auto& panel = *runningScene()->find<KZBossInfoView>("view_boss_info_kz");
  // A value without a layout of its own. The panel has to keep the full book it is showing, which
  // the looks below confirm.
  panel.setBossInfoType(static_cast<_E_BOSSINFO_TYPE::Enum>(3));
  const auto& skills = dynamic_cast<engine::ListView&>(node("ListView_BookSkillBG"));
  // front() may not be called on an empty list, so the test has to stop here if there are no
  // lines.
  ASSERT_FALSE(skills.getItems().empty());
  EXPECT_EQ(tests::lookOf(*skills.getItems().front(), "anchor"), "0, 0");
  EXPECT_THAT(tests::departures(*this,
                                {
                                    {"Text_BookAttackVal", "spacing", "3"},
                                    {"Text_BookDefenseVal", "spacing", "3"},
                                    {"Text_BookHpVal", "spacing", "3"},
                                    {"Image_BookFrameBg", "visible", "yes"},
                                    {"Image_BookMainBgLeft", "visible", "yes"},
                                    {"Button_BossInfoLeft", "visible", "yes"},
                                }),
              testing::IsEmpty());
  EXPECT_FALSE(shows("Button_BossInfoClose"));

  // A second boss shown keeps the power's digits and only changes them.
  const auto& power = node("Node_FightValBook").getChildren();
  // The reference follows the node's live children, so the same check can be repeated after the
  // event.
  ASSERT_EQ(power.size(), 1u);
  const engine::Node* digits = power.front().get();
  engine::dispatchEvent("expedition_getdata_success_event");
  ASSERT_EQ(power.size(), 1u);
  // Comparing addresses tells a changed text from a new node put in the old one's place.
  EXPECT_EQ(power.front().get(), digits);
}

TEST_F(ExpeditionTest, TheLineUpHoldsOneToFiveHeroesWhoHaveFightsLeft) {
  loginVeteran();
  editRole([](server::Role& role) {
    gameobj::ExpeditionInfo& expedition = *role.state.mutable_expedition();
    // This hero has no fights left but still stands in the saved line-up. The keys and the values
    // run in parallel, so both have to be added together.
    const uint32_t spent = role.player().hero_ids(0);
    expedition.add_hero_id_key(spent);
    expedition.add_hero_res_frequency_value(0);
    expedition.add_hero_embattle(spent);
  });
  open();
  tap("Button_BossInfoRight");
  tap("Button_StartBookChall");
  // The line-up counts as empty although the server's still named a hero: one without fights is
  // not taken over.
  untilTip("heroTips1");
  // The hero without fights is listed last, after those who can still fight.
  tapListed(count("Panel_BookHeroList/CreateHeroGallerySlot") - 1);
  untilTip("heroFightValNUll");
  // One tap more than there are places: the first five fill the team, and the sixth brings the
  // tip.
  for (int index = 0; index <= kTeamPlaces; ++index) tapListed(index);
  untilTip("heroTips2");

  std::vector<tests::Look> looks{
      {"Panel_BookTeamList/CreateHeroGallerySlot[1]", "anchor", "0, 0"},
      {"Panel_BookTeamList/CreateHeroGallerySlot[1]", "position",
       tests::lookOf(node("Node_BookTeam2"), "position")},
      {"Node_BookTeamFVal", "anchor", "0, 0.5"},
  };
  // The listed heroes stand on whole-number gaps, the fifth flush with the right edge, at a height
  // that follows the list's.
  const Size list = node("KZExpeditionTeamList").getContentSize();
  // The gap is cut to a whole number. A list 1000 wide gives 40, so the tiles start at 40, 240,
  // 440, 640 and 840, and the last one ends at 1000.
  const int gap = static_cast<int>((list.width - 5 * 160) / 5);
  // A row takes a quarter of the list's height and the tile stands in its middle: at 1000 that is
  // (250 - 160) / 2, or 45.
  const int bottom = static_cast<int>((list.height / 4 - 160) / 2);
  for (int column = 0; column < kTeamPlaces; ++column) {
    const std::string slot = fmt::format("Panel_BookHeroList/CreateHeroGallerySlot[{}]", column);
    looks.push_back({slot, "anchor", "0, 0"});
    looks.push_back({slot, "position", tests::lookPair(gap * (column + 1) + 160 * column, bottom)});
  }
  EXPECT_THAT(tests::departures(*this, looks), testing::IsEmpty());
  // A copy of the five, taken before two of them leave, to name those who must remain.
  const std::vector<unsigned> full = lineUp();
  // A second tap in the list takes a hero out again, and a tap on the hero's place in the team
  // does the same. The places do not close up: the third still holds full[2] after the first has
  // been emptied.
  tapListed(0);
  tap("Panel_BookTeamList/CreateHeroGallerySlot[2]");
  EXPECT_THAT(lineUp(), testing::ElementsAre(full[1], full[3], full[4]));
  expect("Node_BookTeamFVal", std::to_string(KZPlayer::getInstance()->getExpeditionFight()));
  // The attempts to start with an empty team were turned down by the client itself.
  EXPECT_EQ(server().gateway().requestCount(Msg_Send_Expedition_Dekaron_Req), 0);

  server().gateway().refuseNext(Msg_Send_Expedition_Dekaron_Req);
  tap("Button_StartBookChall");
  untilTip("serverError1");
  // A refused start must also take the waiting view away, or it would go on covering the screen.
  gone("view_wait_kz");
}

}  // namespace
