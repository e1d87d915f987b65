// The way from the splash to the hub, which is all that the driver knows of the game's screens.
#include <algorithm>
#include <array>

#include "drive/Driver.h"
#include "engine/core/Clock.h"

namespace drive {
namespace {

constexpr const char* kHub = "MainScene";
constexpr const char* kCreateRoleButton = "Strat_Button";
constexpr const char* kNewNameButton = "NameRandom_Button";
constexpr const char* kWait = "view_wait_kz";
constexpr const char* kTip = "view_tip_kz";
// Names drawn in all before giving up on a role of one's own.
constexpr int kNameDraws = 5;

// Of the popups that greet the player, front-most first.
constexpr std::array kCloseButtons{"OutLine_TrueBtn", "Sign_close_Button", "OperAc_closeBtn"};
// Each popup comes at most this long after the one before.
constexpr float kPopupSeconds = 1;
constexpr double kSecondsPerHour = 3600;

}  // namespace

void Driver::login() {
  enterHub();
  closeStartUpPopups();
}

void Driver::enterHub() {
  until("Button_PlacardOk");
  // The board's button works only once the board has grown.
  wait(kPopupSeconds);
  tap("Button_PlacardOk");
  tap("Ok_Button");
  untilTrue([this] { return shows(kCreateRoleButton) || shows(kHub); });
  if (shows(kCreateRoleButton)) createRoleOfDrawnName();
  until(kHub);
}

// Every game of the driver starts its clock at the same moment, and the names that it draws follow
// the clock, so a second game may draw the name of the first one's role: the server then turns it
// down with a tip, and the player draws another.
void Driver::createRoleOfDrawnName() {
  const auto refused = [this] { return !shows(kWait) && shows(kTip); };
  for (int draw = 1;; ++draw) {
    tap(kCreateRoleButton);
    waitFor([&] { return shows(kHub) || refused(); }, kLongPatience);
    if (!refused() || draw == kNameDraws) return;
    gone(kTip);
    tap(kNewNameButton);
  }
}

void Driver::closeStartUpPopups() {
  const auto shownButton = [this] {
    return std::ranges::find_if(kCloseButtons, [this](const char* name) { return shows(name); });
  };
  while (waitFor([&] { return shownButton() != kCloseButtons.end(); }, kPopupSeconds)) {
    const std::string button = *shownButton();
    tap(button);
    gone(button);
  }
}

void Driver::comeBackAfter(float hours) {
  game().quit();
  // The server forgets the session of a game that has gone only when its socket closes.
  if (m_options.withServer) game().stopServer();
  engine::Clock::advance(hours * kSecondsPerHour);
  if (m_options.withServer) game().startServer();
}

}  // namespace drive
