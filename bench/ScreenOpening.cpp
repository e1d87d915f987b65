// The CPU time of opening a screen: the tap that opens it, the frames until it shows and the first
// frame drawn with it. The steps that lead to it and away from it are not timed. Each screen
// should open within 50 ms.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>
#include <vector>

#include "drive/Driver.h"
#include "engine/scene/Director.h"

namespace {

struct Screen {
  const char* name;
  std::vector<std::string> before;  // taps from the idle hub to where the screen is opened
  std::string opener;
  std::string shown;               // the node that stands once it has opened
  std::vector<std::string> after;  // taps back to the idle hub
};

const std::vector<std::string> kToHero = {"Team_Bg", "HeroSlot20001"};
const std::vector<std::string> kFromHero = {"Button_Close_HeroInfo", "Fight_Bg"};

std::vector<std::string> then(std::vector<std::string> first,
                              const std::vector<std::string>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

const Screen kScreens[] = {
    {"line-up", {}, "Team_Bg", "view_hero_embattle_kz", {"Fight_Bg"}},
    {"hero detail", {"Team_Bg"}, "HeroSlot20001", "view_hero_info_kz", kFromHero},
    {"level-up panel", kToHero, "Button_Up_Level", "HeroLevelUpgradeView",
     then({"Button_CloseUpLevel"}, kFromHero)},
    {"attribute detail", kToHero, "DetailHero_Icon", "DetailInfoView",
     then({"Button_SureDetailInfo"}, kFromHero)},
    {"stars and quality", kToHero, "Button_Up_Quality", "view_hero_strength_kz",
     then({"ButtonCloseStrengthen"}, kFromHero)},
    {"talents", kToHero, "Button_Up_Talent", "view_hero_talent_kz",
     then({"talent_close_btn"}, kFromHero)},
    {"card draw", {"Association_Bg"}, "Button_MainMap_3", "view_draw_kz", {"Close_Button"}},
    {"hero exchange",
     {"Association_Bg", "Button_MainMap_3"},
     "Draw_ExchangeImage",
     "DrawExchangePanel",
     {"Close_Button"}},
};

// One veteran plays every screen, so that each finds a full team and stocked bag.
drive::Driver& veteran() {
  static drive::Driver* driver = [] {
    auto* made = new drive::Driver({.veteran = true});
    made->login();
    return made;
  }();
  return *driver;
}

void openScreen(benchmark::State& state, const Screen& screen) {
  drive::Driver& driver = veteran();
  for ([[maybe_unused]] auto turn : state) {
    state.PauseTiming();
    for (const std::string& step : screen.before) driver.tap(step);
    state.ResumeTiming();

    driver.tap(screen.opener);
    driver.until(screen.shown);
    engine::Director::getInstance()->capture();

    state.PauseTiming();
    for (const std::string& step : screen.after) driver.tap(step);
    driver.gone(screen.shown);
    state.ResumeTiming();
  }
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const Screen& screen : kScreens) {
    benchmark::RegisterBenchmark(fmt::format("openScreen/{}", screen.name).c_str(), openScreen,
                                 screen)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
  }
  return true;
}();

}  // namespace
