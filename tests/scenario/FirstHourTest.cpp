// A new player's first hour, by taps alone: it follows the guide wherever it points, hands in each
// goal, fights each goal's boss and walks on to the next stage, until every feature is open.
#include "other/Shortcuts.h"
#include "tests/scenario/ScenarioTest.h"

namespace {

constexpr float kHour = 3600;
constexpr float kLook = 1;            // how often the player looks at the screen, in seconds
constexpr float kLongestEntry = 600;  // a guide that points at one thing longer than this is stuck

// The popups that a player closes as they come.
constexpr const char* kPopups[] = {"Button_CloseAwardBtn", "view_function_open_kz",
                                   "OperAc_closeBtn",      "Sign_close_Button",
                                   "OutLine_TrueBtn",      "Decompose_btn"};

// The ways back from the screens that the guide opens, innermost first.
constexpr const char* kLeaves[] = {"Button_CloseEquipStr",  "Button_Close_EquipDetail",
                                   "ButtonCloseStrengthen", "talent_close_btn",
                                   "Button_Close_HeroInfo", "Close_Button"};

class FirstHourTest : public ScenarioTest {
 protected:
  using Entry = std::pair<unsigned, unsigned>;  // step and id

  float m_played = 0;
  Entry m_entry;
  float m_entrySince = 0;
  std::set<unsigned> m_stepsSeen;

  static int lastOpeningStage() {
    int last = 0;
    for (const auto& [id, feature] : config()->functions) last = std::max(last, feature.levelId);
    return last;
  }

  static bool everyFeatureOpen() { return player()->getMaxTaskLevel() > lastOpeningStage(); }

  static Entry guideEntry() {
    if (!player()->getGuideStatus()) return {};
    return {player()->getGuideStep(), player()->getGuideId()};
  }

  // What the guide points at, when it shows.
  std::string guideTarget() {
    if (!shows("ctr_guide_system_kz")) return {};
    const auto [step, id] = guideEntry();
    const auto* row = config()->getGuideConfig(step, id);
    const auto* view = row ? config()->getGuideViewConfig(row->viewInfo) : nullptr;
    return view ? view->vNode : std::string();
  }

  void look() {
    wait(kLook);
    m_played += kLook;
  }

  void noteGuide() {
    const Entry entry = guideEntry();
    if (entry != m_entry) {
      m_entry = entry;
      m_entrySince = m_played;
      if (entry.first != 0) m_stepsSeen.insert(entry.first);
    }
    if (entry.first == 0) return;
    ASSERT_LT(m_played - m_entrySince, kLongestEntry)
        << "the guide is stuck at " << entry.first << "." << entry.second << " on stage "
        << player()->getMaxTaskLevel();
  }

  // One thing that a player would do on this screen, if any.
  bool act() {
    for (const char* popup : kPopups) {
      if (shows(popup)) {
        tapOver(popup);
        return true;
      }
    }
    if (const std::string target = guideTarget(); !target.empty() && shows(target)) {
      tapOver(target);
      return true;
    }
    if (shows("ctr_qte_fight_kz")) {
      watchSpecialFight();
      return true;
    }
    for (const char* leave : kLeaves) {
      if (shows(leave)) {
        tapOver(leave);
        return true;
      }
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

TEST_F(FirstHourTest, ANewPlayerFollowsTheGuideAndOpensEveryFeatureWithinAnHour) {
  login();
  while (!everyFeatureOpen() && m_played < 2 * kHour) {
    noteGuide();
    if (HasFatalFailure()) return;
    if (!act()) look();
  }
  std::printf("every feature open after %.0f s of play, at stage %d\n", m_played,
              player()->getMaxTaskLevel());
  EXPECT_TRUE(everyFeatureOpen());
  EXPECT_LT(m_played, 1.25f * kHour);

  std::set<unsigned> planned;
  for (const auto& [stage, plans] : config()->guidePlans) {
    for (const auto& [step, plan] : plans) planned.insert(step);
  }
  EXPECT_EQ(m_stepsSeen, planned);
  expectServerAgrees();
}

}  // namespace
