// The arena: challenges, its team, the grades' prizes and the way to its shop.
#include "model/player/KZPlayer.h"
#include "other/Shortcuts.h"
#include "tests/scenario/ScenarioTest.h"
#include "tests/support/Looks.h"

namespace {

class ArenaTest : public ScenarioTest {
 protected:
  // Waits for the waiting view to go as well, because the standing comes with a reply. A refused
  // reply ends the wait too.
  void open() {
    tap("Association_Bg");
    tap("Button_MainMap_11");
    until("ctr_pvp_kz");
    gone("view_wait_kz");
  }

  // Takes the hero out of the team, or puts it back.
  void editTeam(unsigned heroId) {
    // The same taps serve both ways, since a tap on the hero's slot toggles its place. The waiting
    // view must be gone before the line-up is closed, so that the change has been answered when
    // the arena is looked at again.
    tap("Army_btn");
    tap("HeroEditor_Button");
    tap(fmt::format("CreateHeroEmbattleTable/HeroSlot{}", heroId));
    tap("HeroEditorOk_Button");
    gone("view_wait_kz");
    tap("HeroCloseBtn");
  }
};

// The arena's figure is its team's power, the top bar's, whatever raised it meanwhile.
TEST_F(ArenaTest, TheTeamsPowerFollowsItsHeroesLevels) {
  loginVeteran();
  open();
  expect("Score_Index2", std::to_string(KZPlayer::getInstance()->getPlayerFight()));
  const int before = KZPlayer::getInstance()->getPlayerFight();
  // Raises the hero on the client alone, while the arena is open, so the figure has to follow
  // without a reply from the server.
  KZPlayer::getInstance()->onUpdateHeroLVExp(
      KZPlayer::getInstance()->getPlayerInfo()->hero_ids.front(), 10'000);
  step(2);
  // Without a real rise, the last check would pass on a figure that was never refreshed.
  ASSERT_GT(KZPlayer::getInstance()->getPlayerFight(), before);
  expect("Score_Index2", std::to_string(KZPlayer::getInstance()->getPlayerFight()));
}

TEST_F(ArenaTest, TheLastChallengeIsFoughtAndThePrizeClaimedOnce) {
  loginVeteran();
  editRole([](server::Role& role) {
    // One below the limit leaves a single challenge.
    role.state.mutable_arena()->set_challenge_count(server::tables().common.arena.challenge_count -
                                                    1);
    role.state.mutable_arena()->set_rank_socre(250);
  });
  open();
  expect("PVP_challagenum", "1");
  tap("Begain_btn");
  watchSpecialFight();
  // The fight may go either way: from 250, one result adds 25 and the other takes 10.
  EXPECT_THAT(text("Score_Index1"), testing::AnyOf("275", "240"));
  expect("PVP_challagenum", "0");
  tap("Begain_btn");
  untilTip("pvp_chanllage_num");

  tap("Reward_btn");
  expect("PVP_texttype", "Gold");
  expect("KZPVPItemView[0]/PVPReward_name", "Champion");
  tap("PVP_rewardbtn");
  until("KZAwardShowView");
  gone("KZAwardShowView");
  // Pressing again after the claim must send nothing. The count is taken after the shop has
  // opened, so a second request would have been made by then.
  tapOver("PVP_rewardbtn");
  tap("PVP_shopbtn");
  until("ShopItem_panel");
  EXPECT_EQ(server().gateway().requestCount(Msg_Get_Arena_Prize_Req), 1);

  // The views lie on top of each other and are closed from the top down: shop, reward list, arena.
  tap("Shop_closeBtn");
  tap("Close_btn");
  tap("PVP_CloseBtn");
  gone("ctr_pvp_kz");
  expectServerAgrees();
}

// Counts that a lying server may send are told without overflowing, and leave no challenge.
TEST_F(ArenaTest, AnExtremeCountStillShows) {
  loginVeteran();
  editRole(
      [](server::Role& role) { role.state.mutable_arena()->set_challenge_count(0x8000'0000u); });
  open();
  // The 64-bit operand keeps the subtraction from wrapping. With a limit of 10, for example, the
  // text would read -2147483638.
  EXPECT_EQ(std::stoll(text("PVP_challagenum")),
            server::tables().common.arena.challenge_count - 0x8000'0000ll);
  // A figure below zero must count as none left, not as a large unsigned number.
  tap("Begain_btn");
  untilTip("pvp_chanllage_num");
}

TEST_F(ArenaTest, ItsTeamFollowsEveryVisitToTheLineUp) {
  loginVeteran();
  open();
  // Copied out before the line-up is edited, because the list it comes from changes with the team.
  const unsigned heroId = KZPlayer::getInstance()->getPlayerInfo()->hero_ids[1];
  // The first visit takes the hero out and the second puts it back, which needs a full team with
  // this hero in it at the start.
  for (const int heroes : {kTeamPlaces - 1, kTeamPlaces}) {
    editTeam(heroId);
    EXPECT_EQ(count("PVPMain_Panel/CreateHeroGallerySlot"), heroes);
    expect("Score_Index2", std::to_string(KZPlayer::getInstance()->getPlayerFight()));
  }
  expectServerAgrees();
}

// Six grades, the highest first, whether the table holds more rows or fewer.
TEST_F(ArenaTest, TheRewardListAlwaysShowsTheSixGrades) {
  loginVeteran();
  auto& grades = config()->arenaRewards;
  // A seventh row is added and the second is taken out. Place i must show grade 6 - i, so row 7
  // appears nowhere and place 4, grade 2, stays with an empty name.
  grades[7] = grades.at(6);
  grades[7].rank_level = 7;
  grades[7].rank_name = "Beyond";
  // Copies, taken before a row is erased.
  const std::string champion = grades.at(6).rank_name, novice = grades.at(1).rank_name;
  grades.erase(2);
  open();
  tap("Reward_btn");
  EXPECT_EQ(count("KZPVPItemView"), 6);
  expect("KZPVPItemView[0]/PVPReward_name", champion);
  expect("KZPVPItemView[4]/PVPReward_name", "");
  expect("KZPVPItemView[5]/PVPReward_name", novice);
  // The badge follows from the grade's number rather than from its row, so grade 2 has its picture
  // though its name is missing.
  EXPECT_THAT(tests::departures(
                  *this,
                  {
                      {"KZPVPItemView[0]/PVPReward_grade", "picture", "image/rank_badge6.png"},
                      {"KZPVPItemView[4]/PVPReward_grade", "picture", "image/rank_badge2.png"},
                  }),
              testing::IsEmpty());
}

TEST_F(ArenaTest, ItsStandingAndTeamShowTheirLooks) {
  loginVeteran();
  editRole([](server::Role& role) {
    // As many challenges used as the limit allows, which gives the red 0 checked below.
    role.state.mutable_arena()->set_challenge_count(server::tables().common.arena.challenge_count);
  });
  open();
  // Slots lie 15 apart. A slot 100 wide gives a step of 115, and the third then starts at 230.
  const float slotStep = node("HeroTeam_Panel/CreateHeroGallerySlot").getContentSize().width + 15;
  EXPECT_THAT(
      tests::departures(
          *this,
          {
              {"Score_Index2", "anchor", "0, 0.5"},
              {"HeroTeam_Panel/CreateHeroGallerySlot[0]", "anchor", "0, 0"},
              {"HeroTeam_Panel/CreateHeroGallerySlot[0]", "position", "0, 0"},
              {"HeroTeam_Panel/CreateHeroGallerySlot[2]", "position",
               tests::lookPair(2 * slotStep, 0)},
              {"Panel_2", "anchor", "0.5, 0.5"},
              {"Panel_2", "picture",
               fmt::format("image/rank_badge{}.png", KZPlayer::getInstance()->m_arena.rank_type)},
              {"PVP_challagenum", "text", "0"},
              {"PVP_challagenum", "text color", "255, 0, 0"},
          }),
      testing::IsEmpty());
  tap("Reward_btn");
  EXPECT_THAT(tests::departures(*this,
                                {
                                    {"KZPVPItemView[0]", "order", "0"},
                                    {"KZPVPItemView[0]/PVPItemNode", "order", "0"},
                                    {"KZPVPItemView[0]/PVPReward_node", "size", "80, 80"},
                                }),
              testing::IsEmpty());
}

TEST_F(ArenaTest, WithoutAStandingTheRewardListHasNoOwnGrade) {
  loginVeteran();
  // Has to be armed before the page opens, since opening it asks for the standing.
  server().gateway().refuseNext(Msg_Sync_Arena_Info_Req);
  open();
  tap("Reward_btn");
  EXPECT_EQ(count("KZPVPItemView"), 6);
  // Joined, the two texts are empty only if each of them is.
  EXPECT_EQ(text("PVP_texttype") + text("PVPReward_num1"), "");
}

}  // namespace
