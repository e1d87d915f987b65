// The work of starting, without the fades and the intro, which the virtual clock skips. The title
// screen should take at most 1 s more than an empty window, and from there to the hub at most 2 s.
#include <benchmark/benchmark.h>

#include "drive/Driver.h"
#include "engine/scene/Director.h"
#include "model/config/ConfigData.h"

namespace {

using engine::Director;

void openEmptyWindow(benchmark::State& state) {
  for ([[maybe_unused]] auto turn : state) {
    Director::getInstance()->openWindow({.size = drive::Options().window, .headless = true});
    Director::getInstance()->capture();
    Director::getInstance()->closeWindow();
  }
}

void reachTitleScreen(benchmark::State& state) {
  for ([[maybe_unused]] auto turn : state) {
    drive::Driver driver;
    driver.game();
    ConfigData::getInstance()->loaded = false;  // the server has read them, but a client must too
    driver.until("Button_PlacardOk");
    Director::getInstance()->capture();
  }
}

void reachHubFromTitleScreen(benchmark::State& state) {
  for ([[maybe_unused]] auto turn : state) {
    state.PauseTiming();
    drive::Driver driver({.veteran = true});
    driver.login();
    driver.game().quit();
    driver.until("Button_PlacardOk");
    state.ResumeTiming();
    driver.login();
    Director::getInstance()->capture();
  }
}

BENCHMARK(openEmptyWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(reachTitleScreen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(reachHubFromTitleScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
