// Adventure copies: fighting their stages and buying challenges.
#include "model/player/KZPlayer.h"
#include "tests/scenario/ScenarioTest.h"
#include "tests/support/Looks.h"

namespace {

constexpr const char* kFirstCard = "adventureClassItem0";
// The figure inside the first card, read before and after fights to see what they cost.
constexpr const char* kChallengesLeft = "adventureClassItem0/Text_AdventureLaveVal";

class AdventureTest : public ScenarioTest {
 protected:
  // Ends once the page stands and the waiting view is gone, so callers don't read figures while a
  // reply is pending. It has to start where Association_Bg can be tapped, as after a login or
  // after expectServerAgrees().
  void open() {
    tap("Association_Bg");
    tap("Button_MainMap_14");
    tap("Image_MainAdvEnter");
    until("ctr_adventure_kz");
    gone("view_wait_kz");
  }

  // Does no more than ask for the fight. The caller then watches or skips it, confirms a box, or
  // waits for a refusal.
  void challenge(const std::string& badge) {
    tap(badge);
    tap("Button_BossInfoRight");
  }
};

// A card's special text is spaced out, and each stage's keeper grows a little larger than the last.
TEST_F(AdventureTest, ItsCardsAndKeepersShowTheirLooks) {
  loginVeteran();
  editRole([](server::Role& role) {
    const uint32_t kind = server::tables().adventures.front().copy_type;
    auto& copies = *role.state.mutable_copies();
    // An entry of this kind is reused if the role has one, so the kind isn't listed twice.
    // Finishing stage 1 is what brings up GameCopyBadge1 below.
    auto found = std::ranges::find(copies, kind, &gameobj::CopyInfo::copy_type);
    gameobj::CopyInfo& copy = found != copies.end() ? *found : *role.state.add_copies();
    copy.set_copy_type(kind);
    copy.add_finish_copy_id(1);
  });
  open();
  expect(kChallengesLeft, "3");
  EXPECT_EQ(tests::lookOf(node("adventureClassItem0/Text_AdventureSpecial"), "spacing"), "5");
  tap(kFirstCard);
  // Badges count from 0 but their places from 1, so badge 1 stands at Node_MonsterCopy2. Its
  // keeper is 0.02 larger than the first.
  EXPECT_THAT(tests::departures(*this,
                                {
                                    {"GameCopyBadge0/copyMonsterSpine0", "scale", "0.5"},
                                    {"GameCopyBadge1/copyMonsterSpine1", "scale", "0.52"},
                                    {"GameCopyBadge1/copyMonsterSpine1", "position",
                                     tests::lookOf(node("Node_MonsterCopy2"), "position")},
                                }),
              testing::IsEmpty());
}

TEST_F(AdventureTest, AWinOpensTheNextStageAndPaysItsReward) {
  loginVeteran();
  open();
  expect(kChallengesLeft, "3");
  tap(kFirstCard);
  until("GameCopyBadge0/copyMonsterSpine0");
  EXPECT_FALSE(shows("GameCopyBadge1"));

  challenge("GameCopyBadge0");
  watchSpecialFight();
  until("KZAwardShowView");
  gone("KZAwardShowView");
  until("GameCopyBadge1/copyMonsterSpine1");

  // Armed before the tap, so that this challenge's request meets it. The refused challenge costs
  // nothing: of 3, one went on the win, and 2 stay.
  server().gateway().refuseNext(Msg_Copy_Fight_Award_Req);
  challenge("GameCopyBadge1");
  untilTip("copygetFail");
  tap("Button_Text_CopyReturn");
  expect(kChallengesLeft, "2");

  expectServerAgrees();
  open();
  expect(kChallengesLeft, "2");
  tap(kFirstCard);
  until("GameCopyBadge1");
}

// Counts that a lying server may send are told without overflowing.
TEST_F(AdventureTest, ExtremeCountsStillShow) {
  loginVeteran();
  editRole([](server::Role& role) {
    gameobj::CopyInfo& vault = *role.state.add_copies();
    vault.set_copy_type(_COPY_TYPE::Gold);
    vault.set_challenge_count(987'654'321);
    // 0x80000003 is 2,147,483,651, past the largest signed 32-bit number. The test asks that the
    // label still be found and doesn't compare its text.
    vault.set_buy_count(0x8000'0003u);
  });
  open();
  tap(kFirstCard);
  node(kChallengesLeft);
}

TEST_F(AdventureTest, ALossCostsAChallengeAndMoreAreBoughtUpToTheLimit) {
  loginVeteran();
  editRole([](server::Role& role) {
    // Heroes of level 1 make the fight a loss.
    for (auto& hero : *role.state.mutable_heroes()) hero.set_level(1);
    gameobj::CopyInfo& vault = *role.state.add_copies();
    vault.set_copy_type(_COPY_TYPE::Gold);
    // None is left at the start: 3 free and 1 bought, less 4 used. Buying one gives 3 + 2 - 4 = 1,
    // the loss brings that to 0, and a third purchase gives 1 again. The next purchase is refused.
    vault.set_challenge_count(4);
    vault.set_buy_count(1);
    for (const int passed : {1, 2, 3}) vault.add_finish_copy_id(passed);
  });
  open();
  tap(kFirstCard);
  challenge("GameCopyBadge3");
  // With none left, the first press brings up a box instead of a fight. Confirming it buys a
  // challenge, so the badge has to be challenged again.
  tap("BoxOK_Button");
  gone("view_wait_kz");
  challenge("GameCopyBadge3");
  skipSpecialFight();
  EXPECT_FALSE(shows("KZAwardShowView"));
  EXPECT_EQ(KZPlayer::getInstance()->getCopyMax(_COPY_TYPE::Gold), 3u);

  tap("Button_Text_CopyReturn");
  expect(kChallengesLeft, "0");
  tap("Button_AddAdventureItem");
  tap("BoxOK_Button");
  expect(kChallengesLeft, "1");
  tap("Button_AddAdventureItem");
  untilTip("buyValNull");

  expectServerAgrees();
  open();
  expect(kChallengesLeft, "1");
}

TEST_F(AdventureTest, AKindThatTheStoryHasNotReachedSaysWhenItOpens) {
  loginVeteran();
  const auto& kinds = ConfigData::getInstance()->getAdventureConfig();
  editRole([&](server::Role& role) {
    // Puts the story at the level that opens the first kind, which leaves the second closed.
    role.startTask(*server::tables().getTaskByLevel(kinds[0].open_level));
  });
  open();
  tap("adventureClassItem1");
  untilText(kinds[1].close_desc, kPatience);
  EXPECT_FALSE(shows("view_adventure_copy_kz"));
}

}  // namespace
