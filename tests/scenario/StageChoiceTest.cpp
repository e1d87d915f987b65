/*
 * Drives the screens on which a player picks the stage to fight at, from the chapter list over a
 * chapter's map to the request that moves the player. The fixture's constructor signs in, sets the
 * player's progress on the server, signs in again and opens the stage choice, so each test begins
 * there. Some tests follow a choice through to the server, or count requests to show that none was
 * sent; the others compare positions, pictures and layers with stated values.
 */
#include "ScenarioTest.h"
#include "engine/ui/GlyphLabel.h"
#include "other/Shortcuts.h"
#include "tests/support/Looks.h"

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
    // The role is changed on the server, behind the running client's back; only the new login
    // below makes the game load it. The id is read from the player before quit() ends the session.
    server().editRole(player()->getPlayerInfo()->role_id, [stageId](server::Role& role) {
      role.startTask(*config()->getTaskByLevel(11104));
      role.player().set_hook_level_id(stageId);
    });
    game().quit();
    login();
    tap("Fight_Bg");
  }

  // Counts what the client has sent. Since fightAt() sets the stage on the server itself, it adds
  // nothing here, and a test may expect zero from the start.
  int moves() { return server().gateway().requestCount(Msg_Update_Hook_Level_Req); }
};

TEST_F(StageChoice, TheNextStageIsChosenOnItsChaptersMap) {
  tap("stageBtn2");
  tapOver("statgeItem2");
  EXPECT_FALSE(shows("litterstageCsb")) << "the third chapter is locked";
  // Rows count from 0, so statgeItem1 is the second chapter, whose stages are numbered from 11101.
  tap("statgeItem1");
  expect("stage_11102", "2");
  tapOver("stage_11102");
  gone("ctr_statge_level_kz");
  // The view closes on its own account; the player's stage is waited for separately, and only then
  // is it compared with the server's.
  untilTrue([] { return player()->getHookLevel() == 11102; });
  expectServerAgrees();
}

TEST_F(StageChoice, ALockedStageAndThePresentOneSendNothing) {
  tap("stageBtn1");
  until("map_11000");
  tap("view_statge_level_kz/nomal_btn_now");
  tap("view_statge_level_kz/stageBtn3");
  until("map_11100");
  // Going from one map to another must replace it, not lay a second one over it. The button of the
  // map that is up is disabled.
  EXPECT_EQ(count("litterstageCsb"), 1);
  EXPECT_FALSE(dynamic_cast<Widget&>(node("view_statge_level_kz/stageBtn3")).isEnabled());

  // Scrolls until stage 11105 can be reached. It lies one past 11104, where the story stands, so
  // the tap must leave the view open. The same three drags the other way bring back 11101, the
  // present stage, whose tap closes the view but sends no request.
  for (int i = 0; i < 3; ++i) drag("MapWindow", {0, -600});
  tapOver("stage_11105");
  EXPECT_TRUE(shows("ctr_statge_level_kz"));
  for (int i = 0; i < 3; ++i) drag("MapWindow", {0, 600});
  tapOver("stage_11101");
  gone("ctr_statge_level_kz");
  EXPECT_EQ(moves(), 0);
}

// A chapter's row stands on its bottom left corner, its plates over its pictures and its lock over
// all; the present stage's dot carries its number, then the player's badge, then its light.
TEST_F(StageChoice, ItsRowsAndDotsShowTheirLooks) {
  tap("stageBtn2");
  const Node& row = node("statgeItem1");
  EXPECT_EQ(tests::lookOf(row, "anchor"), "0, 0");
  EXPECT_EQ(tests::lookOf(row, "size"), "1016, 288");
  const auto& pictures = row.getChildren().front()->getChildren();
  // An assertion that stops the test, as the loop below uses the same index for the five entries
  // of looks. Each entry reads position / anchor / z / scale; an empty picture name means that the
  // picture is not checked.
  ASSERT_EQ(pictures.size(), 5u);
  const std::pair<std::string, std::string> looks[] = {
      {"0, 0 / 0, 0 / 0 / 2", "level_bg.png"},
      {"130, 143.5 / 0.5, 0.5 / 1 / 1", ""},
      {"635, 145 / 0.5, 0.5 / 1 / 2", ""},
      {"825, 230 / 0.5, 0.5 / 2 / 1", "level_name_bg.png"},
      {"825, 170 / 0.5, 0.5 / 2 / 1", "fighting_bg.png"},
  };
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Node& picture = *pictures[i];
    EXPECT_EQ(tests::lookOf(picture, "position") + " / " + tests::lookOf(picture, "anchor") +
                  " / " + tests::lookOf(picture, "z") + " / " + tests::lookOf(picture, "scale"),
              looks[i].first)
        << i;
    if (!looks[i].second.empty()) EXPECT_EQ(tests::lookOf(picture, "picture"), looks[i].second);
  }
  const Node& lock = *row.getChildren().back();
  EXPECT_EQ(tests::lookOf(lock, "picture"), "lock.png");
  EXPECT_EQ(tests::lookOf(lock, "z"), "3");

  tap("statgeItem1");
  const Node& present = node("stage_11101");
  const auto& marks = present.getChildren();
  ASSERT_EQ(marks.size(), 3u);
  const engine::Size dot = present.getContentSize();
  // The cast to a reference throws if the first mark is no label, so a changed order of marks
  // fails the test instead of reading a wrong object.
  EXPECT_EQ(dynamic_cast<const engine::GlyphLabel&>(*marks[0]).getString(), "1");
  EXPECT_EQ(tests::lookOf(*marks[1], "picture"), "dot_head.png");
  EXPECT_EQ(tests::lookOf(*marks[1], "anchor"), "0, 0");
  EXPECT_EQ(tests::lookOf(*marks[1], "position"), "0, 120");
  EXPECT_EQ(tests::lookOf(*marks[2], "position"),
            tests::lookPair(dot.width / 2, dot.height / 2 + 60));
  EXPECT_THAT(tests::departures(*this,
                                {
                                    {"stage_11102/GlyphLabel", "anchor", "0.5, 0.5"},
                                    {"stage_11102/GlyphLabel", "z", "0"},
                                    {"stage_11102/GlyphLabel", "position",
                                     tests::lookPair(dot.width / 2, dot.height / 2 + 10)},
                                    {"backFightImage", "anchor", "0.5, 0.5"},
                                    {"backFightImage", "z", "3"},
                                }),
              testing::IsEmpty());
}

// The idle fight's strip beckons to the next stage; the stage choice's own strip lies over its
// maps.
TEST_F(StageChoice, ItsStripsShowTheirLooks) {
  // The idle fight's strip is checked first, since the taps below lay the stage choice over it.
  wait(0.5f);
  EXPECT_THAT(tests::departures(*this,
                                {
                                    {"stage_select_arror", "anchor", "0.5, 0.5"},
                                    {"stage_select_arror/Sprite", "picture", "tips1.png"},
                                    {"stage_select_arror/Sprite", "anchor", "0.5, 0.5"},
                                    {"stage_select_arror/Sprite", "position", "120, 100"},
                                    {"press_btn_now", "visible", "yes"},
                                    {"stageBg", "scale", "1"},
                                }),
              testing::IsEmpty());
  tap("stageBtn2");
  tap("statgeItem1");
  EXPECT_THAT(tests::departures(*this,
                                {
                                    {"view_statge_level_kz/KZStageSelectView", "z", "1"},
                                    {"view_statge_level_kz/KZStageSelectView", "position", "0, 0"},
                                    {"view_statge_level_kz/nomal_btn_now", "visible", "yes"},
                                }),
              testing::IsEmpty());
}

// The first stage has none before it, yet its arrow is lit like any other.
TEST_F(StageChoice, TheFirstStagesPreviousArrowIsLitAndAsksForNothing) {
  // Replaces the stage that the constructor chose by the very first one, through another login.
  fightAt(11001);
  const auto& arrow = dynamic_cast<const Widget&>(node("frontBtn"));
  EXPECT_TRUE(arrow.isBright());
  tap("frontBtn");
  // Leaves time for a request to go out, so that a count of zero means something.
  wait(1);
  EXPECT_EQ(moves(), 0);
  EXPECT_EQ(player()->getHookLevel(), 11001u);
}

}  // namespace
