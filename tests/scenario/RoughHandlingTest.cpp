// A careless player: random taps and drags all over every screen, while the server is slow to
// answer and refuses now and then. Nothing may crash, and once the server is prompt again no wait
// view is left up and the state that the client holds is the server's. A third round loses the
// server now and then, wherever the touches have left the game.
//
// ROUGH_TOUCHES sets how many touches a round has and ROUGH_SEED where chance starts.
#include <cstdlib>
#include <random>

#include "other/Shortcuts.h"
#include "tests/scenario/ScenarioTest.h"

namespace {

constexpr float kWidth = 1080;
constexpr float kHeight = 1920;
constexpr int kServerLosses = 6;

int setting(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : otherwise;
}

class RoughHandlingTest : public ScenarioTest {
 protected:
  std::mt19937 m_chance{static_cast<unsigned>(setting("ROUGH_SEED", 1))};

  float uniform(float low, float high) {
    return std::uniform_real_distribution(low, high)(m_chance);
  }
  bool oneIn(int times) { return std::uniform_int_distribution(1, times)(m_chance) == 1; }
  engine::Vec2 anywhere() { return {uniform(0, kWidth), uniform(0, kHeight)}; }

  // Now and then the server turns slow, or refuses whatever comes next of some kind. Requests
  // that the server always answers are never refused: without a reply they would hang.
  void troubleTheServer() {
    if (oneIn(50)) server().gateway().setReplyDelay(oneIn(2) ? 0 : uniform(0, 3));
    if (oneIn(20)) {
      MsgType type;
      do {
        type = static_cast<MsgType>(std::uniform_int_distribution(1, 76)(m_chance));
      } while (!server::Gateway::canRefuse(type));
      server().gateway().refuseNext(type);
    }
  }

  void touchSomewhere() {
    if (oneIn(5)) {
      pressAt(anywhere());
      const engine::Vec2 to = anywhere();
      for (int frame = 0; frame < 8; ++frame) moveTo(to);
      release();
    } else {
      tapAt(anywhere());
    }
    if (oneIn(10)) wait(uniform(0, 4));
  }

  void handle(int touches) {
    for (int touch = 0; touch < touches; ++touch) {
      troubleTheServer();
      touchSomewhere();
    }
  }

  // The server is prompt again: whatever is under way comes to an end by itself.
  void settle() {
    server().gateway().setReplyDelay(0);
    server().gateway().refuseNothing();
    wait(10);
    gone("view_wait_kz", kLongPatience);
    gone("ctr_qte_fight_kz", 10 * kLongPatience);
    gone("view_wait_kz", kLongPatience);
  }

  // The connection goes in one of three ways, wherever the touches have left the game. The player
  // answers the question, and signs in again to find what the server had acknowledged.
  void loseTheServer() {
    const Held held = holdAtRest();
    const int way = std::uniform_int_distribution(0, 2)(m_chance);
    if (way == 0) server().gateway().cutConnections();
    if (way == 1) game().stopServer();
    if (way == 2) server().gateway().logOff(player()->getPlayerInfo()->role_id);
    untilTip(way == 2 ? "forcedOffLineTip" : "disconnect_game_server");
    // A question that the touches raised may lie beneath.
    tap(fmt::format("BoxOK_Button[{}]", count("BoxOK_Button") - 1));
    if (way == 2) {
      gone("MainScene");
    } else {
      game().quit();
      if (way == 1) game().startServer();
    }
    expectServerSendsBack(held);
  }
};

TEST_F(RoughHandlingTest, AVeteranCanBeHandledRoughlyOnEveryScreen) {
  loginVeteran();
  handle(setting("ROUGH_TOUCHES", 1500));
  settle();
  expectServerAgrees();
}

TEST_F(RoughHandlingTest, ANewPlayerCanBeHandledRoughlyUnderTheGuide) {
  login();
  handle(setting("ROUGH_TOUCHES", 1500) / 3);
  settle();
  expectServerAgrees();
}

TEST_F(RoughHandlingTest, AVeteranWhoLosesTheServerAnywhereLosesNothingAcknowledged) {
  loginVeteran();
  for (int loss = 0; loss < kServerLosses; ++loss) {
    handle(setting("ROUGH_TOUCHES", 1500) / kServerLosses / 2);
    settle();
    loseTheServer();
  }
}

}  // namespace
