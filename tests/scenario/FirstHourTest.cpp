// A new player's first hour, by taps alone: it follows the guide wherever it points, hands in each
// goal, fights each goal's boss and walks on to the next stage, until every feature is open.
#include "other/Shortcuts.h"
#include "tests/scenario/ScenarioTest.h"

namespace {

constexpr float kHour = 3600;
constexpr float kLook = 1;  // how often the player looks at the screen, in seconds

class FirstHourTest : public ScenarioTest {
 protected:
  float m_played = 0;

  static int lastOpeningStage() {
    int last = 0;
    for (const auto& [id, feature] : config()->functions) last = std::max(last, feature.levelId);
    return last;
  }

  static bool everyFeatureOpen() { return player()->getMaxTaskLevel() > lastOpeningStage(); }

  void look() {
    wait(kLook);
    m_played += kLook;
  }

  // One thing that a player would do on this screen, if any.
  bool act() {
    if (shows("GuideHole") && shows("ctr_guide_system_kz")) {
      tapOver("GuideHole");
      return true;
    }
    for (const char* popup : {"Button_CloseAwardBtn", "view_function_open_kz", "OperAc_closeBtn",
                              "Sign_close_Button", "OutLine_TrueBtn"}) {
      if (shows(popup)) {
        tapOver(popup);
        return true;
      }
    }
    if (shows("ctr_qte_fight_kz")) {
      watchSpecialFight();
      return true;
    }
    if (!shows("LevelName") && shows("Fight_Button")) {
      tap("Fight_Button");
      return true;
    }
    if (shows("Panel_ChallBoss")) {
      tap("Panel_ChallBoss");
      return true;
    }
    if (shows("Button_LevelGoalBtn") && player()->getStoryTaskState()) {
      tapAt(node("Button_LevelGoalBtn").getWorldCenter());
      return true;
    }
    if (shows("behindBtn") && player()->getHookLevel() < unsigned(player()->getMaxTaskLevel())) {
      tap("behindBtn");
      return true;
    }
    return false;
  }
};

TEST_F(FirstHourTest, ANewPlayerOpensEveryFeatureWithinAnHour) {
  login();
  while (!everyFeatureOpen() && m_played < 2 * kHour) {
    if (!act()) look();
  }
  std::printf("every feature open after %.0f s of play, at stage %d\n", m_played,
              player()->getMaxTaskLevel());
  EXPECT_TRUE(everyFeatureOpen());
  EXPECT_LT(m_played, 1.25f * kHour);
  expectServerAgrees();
}

}  // namespace
