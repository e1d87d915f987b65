#include "ScenarioTest.h"
#include "other/Shortcuts.h"

namespace {

class StageChoice : public ScenarioTest {
 protected:
  // A player whose story is at the second chapter's fourth stage, and who fights at its first.
  StageChoice() {
    loginVeteran();
    fightAt(11101);
    tap("nomal_btn_now");
  }

  void fightAt(unsigned stageId) {
    server().editRole(player()->getPlayerInfo()->role_id, [stageId](server::Role& role) {
      role.startTask(*config()->getTaskByLevel(11104));
      role.player().set_hook_level_id(stageId);
    });
    game().quit();
    login();
    tap("Fight_Bg");
  }

  int moves() { return server().gateway().requestCount(Msg_Update_Hook_Level_Req); }
};

TEST_F(StageChoice, TheNextStageIsChosenOnItsChaptersMap) {
  tap("stageBtn2");
  tapOver("statgeItem2");
  EXPECT_FALSE(shows("litterstageCsb")) << "the third chapter is locked";
  tap("statgeItem1");
  expect("stage_11102", "2");
  tapOver("stage_11102");
  gone("ctr_statge_level_kz");
  untilTrue([] { return player()->getHookLevel() == 11102; });
  expectServerAgrees();
}

TEST_F(StageChoice, ALockedStageAndThePresentOneSendNothing) {
  tap("stageBtn1");
  until("map_11000");
  tap("view_statge_level_kz/nomal_btn_now");
  tap("view_statge_level_kz/stageBtn3");
  until("map_11100");
  EXPECT_EQ(count("litterstageCsb"), 1);
  EXPECT_FALSE(dynamic_cast<Widget&>(node("view_statge_level_kz/stageBtn3")).isEnabled());

  for (int i = 0; i < 3; ++i) drag("MapWindow", {0, -600});
  tapOver("stage_11105");
  EXPECT_TRUE(shows("ctr_statge_level_kz"));
  for (int i = 0; i < 3; ++i) drag("MapWindow", {0, 600});
  tapOver("stage_11101");
  gone("ctr_statge_level_kz");
  EXPECT_EQ(moves(), 0);
}

// The first stage has none before it, yet its arrow is lit like any other.
TEST_F(StageChoice, TheFirstStagesPreviousArrowIsLitAndAsksForNothing) {
  fightAt(11001);
  const auto& arrow = dynamic_cast<const Widget&>(node("frontBtn"));
  EXPECT_TRUE(arrow.isBright());
  tap("frontBtn");
  wait(1);
  EXPECT_EQ(moves(), 0);
  EXPECT_EQ(player()->getHookLevel(), 11001u);
}

}  // namespace
