// A veteran plays the tour of every screen against a server that lies (tests/support/Liar.h), with
// random touches after each part of it. Lies lead the tour astray, which is expected; what is not:
// a wait view that stays up longer than its patience, and a game that the player cannot bring back
// to the hub, by closing what is open or by answering the question of a lost connection and
// signing in again. Crashes and the sanitizers' reports end the program.
//
// LIE_SEED picks the lies, the touches and the server's chance, and LIE_RATE the share of replies
// that lie. A round is one program from a fresh folder on the virtual clock, so the same seed and
// rate play the same round again: what it printed, its lies and its touches, it prints again.
// tests/scenario/lying-rounds.sh plays many, and plays again those that found something.
#include <limits>
#include <regex>
#include <sstream>

#include "drive/Failure.h"
#include "drive/Script.h"
#include "other/KZCommon.h"
#include "tests/scenario/ScenarioTest.h"
#include "tests/support/Liar.h"
#include "tests/support/Tour.h"

namespace {

using tests::Liar;

constexpr float kWaitViewPatience = KZCommon::kWaitPatience;
// A wait view that the patience has ended takes a frame or two to go.
constexpr float kLeeway = 1;
constexpr float kWidth = 1080;
constexpr float kHeight = 1920;
constexpr int kTouchesAfterAPart = 12;
constexpr const char* kTourServer = "ServerList/Server_Button[2]";
// A special fight may take five minutes to play out by itself.
constexpr double kWayBackSeconds = 6 * 60;
constexpr double kNoEnd = std::numeric_limits<double>::infinity();

double setting(const char* name, double otherwise) {
  const char* value = std::getenv(name);
  return value ? std::atof(value) : otherwise;
}

// A part of the tour begins at a heading; most start from the town.
std::vector<std::vector<std::string>> tourParts() {
  std::vector<std::vector<std::string>> parts(1);
  for (const std::string& line : tests::tourOfEveryScreen()) {
    if (line.starts_with("# ---")) parts.emplace_back();
    if (!line.starts_with('#')) parts.back().push_back(line);
  }
  std::erase_if(parts, [](const auto& part) { return part.empty(); });
  return parts;
}

class LyingServerTest : public ScenarioTest {
 protected:
  LyingServerTest()
      : m_seed(static_cast<uint64_t>(setting("LIE_SEED", 1))),
        m_rate(setting("LIE_RATE", 0.1)),
        m_liar(m_seed, m_rate),
        m_chance(m_seed) {
    options().veteran = true;
    options().seed = m_seed;
    afterEachFrame([this] {
      watchTheWaitView();
      watchTheLine();
    });
  }

  // Unknown ids make the game look for resources that are not there, as it should; that is no
  // fault here.
  void TearDown() override {
    afterEachFrame({});
    server().gateway().intercept(nullptr);
  }

  // The whole tour, from the splash, with lies of that seed. A part may go on where the one before
  // it ended; one that went astray is followed by random touches and the way back to the hub.
  void playRound(uint64_t seed) {
    m_seed = seed;
    m_liar = Liar(seed, m_rate);
    m_liar.journal([](const std::string& lie) { std::cout << "Lie: " << lie << '\n'; });
    m_chance.seed(seed);
    m_astray = 0;
    m_findings = 0;
    std::cout << fmt::format(
                     "Round of seed {}; to play it again: LIE_SEED={} LIE_RATE={} "
                     "scenario-tests --gtest_filter='LyingServerTest.*'\n",
                     seed, seed, m_rate)
              << std::flush;
    server().gateway().intercept(&m_liar);
    for (const auto& part : tourParts()) {
      std::string why;
      const Outcome outcome = attempt([&] { play(part); }, why);
      m_lineEnds = kNoEnd;
      if (outcome == Outcome::Done) continue;
      if (outcome == Outcome::Astray) {
        ++m_astray;
        std::cout << "Astray: " << why.substr(0, why.find('\n')) << '\n';
      }
      touchAtRandom();
      backToTheHub();
    }
    touchAtRandom();
    backToTheHub();
    m_lies += m_liar.lies();
    std::cout << fmt::format("Seed {}: {}; {} parts of the tour went astray, {} findings\n", m_seed,
                             m_liar.summary(), m_astray, m_findings)
              << std::flush;
  }

  void play(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
      m_lineEnds = Clock::steadySeconds() + kWayBackSeconds;
      std::istringstream script(line);
      std::ostringstream out;
      drive::runScript(*this, script, out);
      // A server that is started anew has a gateway of its own.
      if (line.starts_with("away")) server().gateway().intercept(&m_liar);
    }
  }

  void touchAtRandom() {
    std::uniform_real_distribution<float> across(0, kWidth);
    std::uniform_real_distribution<float> along(0, kHeight);
    std::string why;
    std::string touches;
    attempt(
        [&] {
          for (int touch = 0; touch < kTouchesAfterAPart && game().isLaunched(); ++touch) {
            if (hasEnded()) return;
            const engine::Vec2 place{across(m_chance), along(m_chance)};
            touches += fmt::format(" ({:.0f}, {:.0f})", place.x, place.y);
            tapAt(place);
            if (oneIn(4)) {
              touches += " wait";
              wait(1);
            }
          }
        },
        why);
    std::cout << "Touches:" << touches << '\n';
  }

  // As a player would: answer a question, close what is open, wait for the wait view, or sign in
  // again once the game has gone. Only a game that none of these help is a finding.
  void backToTheHub() {
    const double end = Clock::steadySeconds() + kWayBackSeconds;
    std::string why;
    while (Clock::steadySeconds() < end) {
      bool back = false;
      const Outcome outcome = attempt([&] { back = oneWayBack(); }, why);
      if (outcome == Outcome::Done && back) return;
      // That way did not lead back; the next look may find another.
      if (outcome == Outcome::Astray) attempt([&] { wait(1); }, why);
    }
    found("the game cannot be brought back to the hub\n" + tree());
    game().quit();
  }

  // True once the hub is there and takes a touch. What shows on it is the server's to say, and may
  // be empty where a lie named a stage that does not exist.
  bool oneWayBack() {
    if (!game().isLaunched() || hasEnded()) {
      game().quit();
      step();
      return false;
    }
    if (!shows("MainScene")) {
      signInStep();
      return false;
    }
    if (shows("view_wait_kz")) {
      wait(1);
      return false;
    }
    if (shows("BoxOK_Button")) {
      answerTheQuestion();
      return false;
    }
    if (closeSomething()) return false;
    // The hub's own bar takes the touch: nothing is left over it. The tour begins in the town.
    tap("Association_Bg");
    return true;
  }

  bool hasEnded() { return Director::getInstance()->hasEnded(); }

  // One touch on the way from the splash or the login screen to the hub, wherever the lies and the
  // touches have left them.
  // Touches may have chosen a server that is closed, so now and then the tour's own is chosen
  // again.
  void signInStep() {
    if (shows("Strat_Button")) return tap("Strat_Button");
    if (shows("Button_LastLogin")) return tap(kTourServer);
    if (shows("Button_PlacardOk")) {
      wait(1);
      return tap("Button_PlacardOk");
    }
    if (shows("Ok_Button")) return tap(++m_starts % 3 == 0 ? "Select_Button" : "Ok_Button");
    wait(1);
  }

  // The question of a lost connection gets OK, which restarts the game; any other its Cancel.
  void answerTheQuestion() {
    const int box = count("BoxOK_Button") - 1;
    const std::string title = text(fmt::format("BoxTitleText_Label[{}]", box));
    const bool lost = title == language("disconnect_server") ||
                      title == language("loginAccountError") || !shows("BoxCancel_Button");
    tap(fmt::format("{}[{}]", lost ? "BoxOK_Button" : "BoxCancel_Button", box));
  }

  // Taps the front-most button that closes what it is on, and takes the touch.
  bool closeSomething() {
    static const std::regex kClosing("close|back|exit|cancel|return|truebtn|(^|_)ok(_|$)",
                                     std::regex::icase);
    // By name and place among those of that name, since a touch that fails lets frames pass and
    // these nodes may go meanwhile, and since popups of one kind may lie one over another.
    std::vector<std::string> buttons;
    std::map<std::string, int> seen;
    for (const engine::Node* node : drive::shownNodes()) {
      const std::string& name = node->getName();
      const int place = seen[name]++;
      if (node->isTouchEnabled() && std::regex_search(name, kClosing)) {
        buttons.push_back(fmt::format("{}[{}]", name, place));
      }
    }
    for (auto button = buttons.rbegin(); button != buttons.rend(); ++button) {
      try {
        tap(*button);
        return true;
      } catch (const drive::Failure&) {
        // Covered, or gone meanwhile.
      }
    }
    return false;
  }

  // A lie can make a line of the tour endless, such as tapping a button while it shows when a list
  // has grown to thousands of entries.
  void watchTheLine() const {
    if (Clock::steadySeconds() > m_lineEnds) throw std::runtime_error("the line takes too long");
  }

  void watchTheWaitView() {
    const bool shown = game().isLaunched() && shows("view_wait_kz");
    const double now = Clock::steadySeconds();
    if (!shown) m_waitViewSince = now;
    if (now - m_waitViewSince <= kWaitViewPatience + kLeeway) return;
    m_waitViewSince = now;
    m_finding = fmt::format("a wait view stayed up for more than {} s\n{}", kWaitViewPatience,
                            drive::describeTree());
    throw std::runtime_error("a finding");
  }

  enum class Outcome { Done, Astray, Found };

  // Does what the player does next. A finding is reported and ends the game, since the player has
  // no way on but that. Anything else that goes wrong is the lies leading the game astray, and
  // says why. The driver wraps what it catches, so a finding is told apart by what it left.
  Outcome attempt(const std::function<void()>& action, std::string& why) {
    try {
      action();
      return Outcome::Done;
    } catch (const std::exception& error) {
      if (m_finding.empty()) {
        why = error.what();
        return Outcome::Astray;
      }
    }
    found(std::exchange(m_finding, {}));
    game().quit();
    return Outcome::Found;
  }

  void found(const std::string& what) {
    ++m_findings;
    ADD_FAILURE() << "Seed " << m_seed << ", after " << m_liar.summary()
                  << "\nThe last lies, by reply code: " << m_liar.recent() << "\n"
                  << what;
  }

  bool oneIn(int times) { return std::uniform_int_distribution(1, times)(m_chance) == 1; }

  uint64_t m_seed;
  double m_rate;
  Liar m_liar;
  int m_lies = 0;
  std::mt19937_64 m_chance;
  double m_waitViewSince = 0;
  double m_lineEnds = kNoEnd;
  // What the last frame found, until it is reported.
  std::string m_finding;
  int m_astray = 0;
  int m_findings = 0;
  int m_starts = 0;
};

TEST_F(LyingServerTest, TheGameFindsItsWayBackFromEveryLie) {
  playRound(m_seed);
  EXPECT_GT(m_lies, 0);
}

}  // namespace
