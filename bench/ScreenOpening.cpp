// The CPU time of opening a screen: the tap that opens it, the frames until it shows and the first
// frame drawn with it. The steps that lead to it and away from it are not timed. Each screen
// should open within 50 ms and be drawn in at most 100 draw calls, counted in that first frame.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Screens.h"
#include "drive/Driver.h"
#include "engine/scene/Director.h"

namespace {

using bench::Screen;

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
  int mostDrawCalls = 0;
  for ([[maybe_unused]] auto turn : state) {
    state.PauseTiming();
    for (const std::string& step : screen.before) driver.tap(step);
    state.ResumeTiming();

    driver.tap(screen.opener);
    driver.until(screen.shown);
    engine::Director::getInstance()->capture();

    state.PauseTiming();
    mostDrawCalls = std::max(mostDrawCalls, engine::Director::getInstance()->getDrawCalls());
    for (const std::string& step : screen.after) driver.tap(step);
    driver.gone(screen.shown);
    state.ResumeTiming();
  }
  state.counters["draw_calls"] = mostDrawCalls;
}

[[maybe_unused]] const bool kRegistered = [] {
  for (const Screen& screen : bench::kScreens) {
    benchmark::RegisterBenchmark(fmt::format("openScreen/{}", screen.name).c_str(), openScreen,
                                 screen)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(10);
  }
  return true;
}();

}  // namespace
