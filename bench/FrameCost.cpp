// What a frame of each screen costs, as it stands open in a 558 x 992 window: how often a frame
// covers each pixel (overdraw, the pixels blended and written over the window's), its wall time
// against an empty frame of the same window, and the cores that the whole process keeps busy, all
// of its threads, while it shows the screen at sixty frames a second. An idle game stays open for
// hours, so the idle fight, the town and the bag should keep at most one core busy, and no screen
// should cover the window more than two and a half times over.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Screens.h"
#include "drive/Driver.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace {

using bench::Screen;
using engine::Director;
using Clock = std::chrono::steady_clock;

constexpr engine::Size kWindow{558, 992};
constexpr int kTimedFrames = 120;
constexpr double kPacedSeconds = 3;

double seconds(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

// CPU time: CLOCK_PROCESS_CPUTIME_ID counts every thread, the graphics driver's among them.
double cpuSeconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct Overdraw {
  double blended = 0;
  double written = 0;
};

// Of the window's pixels: how many times over a frame blends them and writes them.
Overdraw overdraw() {
  Director& director = *Director::getInstance();
  director.getRenderer()->setCountingPixels(true);
  const engine::Picture counts = director.capture();
  director.getRenderer()->setCountingPixels(false);
  Overdraw reached;
  for (const engine::Color4B& pixel : counts.pixels) {
    reached.blended += pixel.r;
    reached.written += pixel.g;
  }
  const auto pixels = static_cast<double>(counts.pixels.size());
  return {reached.blended / pixels, reached.written / pixels};
}

// Of frames a sixth of a second apart, as the fight and the animations move on.
Overdraw averageOverdraw(drive::Driver& driver) {
  constexpr int kSamples = 12;
  Overdraw sum;
  for (int sample = 0; sample < kSamples; ++sample) {
    driver.step(10);
    const Overdraw one = overdraw();
    sum.blended += one.blended / kSamples;
    sum.written += one.written / kSamples;
  }
  return sum;
}

// A frame as the game's loop makes it, until the window has it. Returns whether it was drawn: one
// that repeats the frame before is not.
bool frame(drive::Driver& driver, int steps = 1) {
  driver.step(steps);
  const bool drawn = Director::getInstance()->draw();
  if (drawn) Director::getInstance()->getWindow()->present();
  glFinish();
  return drawn;
}

// The same, drawn even when it repeats the frame before, for timing the drawing itself.
void drawnFrame(drive::Driver& driver) {
  Director::getInstance()->getRenderer()->redrawNextFrame();
  frame(driver);
}

// The wall time of a frame, in ms, with the screen and without: both take turns in blocks, so
// that both meet the same load on the machine.
std::pair<double, double> frameAndEmptyFrame(drive::Driver& driver) {
  Director& director = *Director::getInstance();
  engine::Scene& scene = *director.getRunningScene();
  constexpr int kBlock = 10;
  double shown = 0, empty = 0;
  for (int block = 0; block < kTimedFrames / kBlock; ++block) {
    const auto start = Clock::now();
    for (int i = 0; i < kBlock; ++i) drawnFrame(driver);
    const auto middle = Clock::now();
    scene.setVisible(false);
    for (int i = 0; i < kBlock; ++i) drawnFrame(driver);
    scene.setVisible(true);
    shown += seconds(start, middle);
    empty += seconds(middle, Clock::now());
  }
  return {1000 * shown / kTimedFrames, 1000 * empty / kTimedFrames};
}

struct Cores {
  double process = 0;
  double game = 0;   // the game's own thread, without the graphics driver's
  double drawn = 0;  // the share of the frames drawn, the others repeating the frame before
};

// The CPU time over the wall time while the game runs at its own pace, stepping sixty times a
// second and drawing after every `steps` of them.
Cores cores(drive::Driver& driver, int steps) {
  const auto start = Clock::now();
  const double startCpu = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
  const double startThread = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
  const auto framePeriod = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(engine::kFrameSeconds * static_cast<float>(steps)));
  int frames = 0, drawn = 0;
  for (auto next = start; Clock::now() - start < std::chrono::duration<double>(kPacedSeconds);
       ++frames) {
    drawn += frame(driver, steps) ? 1 : 0;
    next = std::max(next + framePeriod, Clock::now() - framePeriod);
    std::this_thread::sleep_until(next);
  }
  const double wall = seconds(start, Clock::now());
  return {(cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - startCpu) / wall,
          (cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - startThread) / wall,
          static_cast<double>(drawn) / frames};
}

void measure(benchmark::State& state, drive::Driver& driver) {
  for ([[maybe_unused]] auto turn : state) {
    const Overdraw covered = averageOverdraw(driver);
    state.counters["overdraw"] = covered.blended + covered.written;
    state.counters["blended"] = covered.blended;
    const auto [shown, empty] = frameAndEmptyFrame(driver);
    state.counters["frame_ms"] = shown;
    state.counters["empty_frame_ms"] = empty;
    const Cores paced = cores(driver, 1);
    state.counters["cores"] = paced.process;
    state.counters["game_thread_cores"] = paced.game;
    state.counters["drawn_share"] = paced.drawn;
    // What drawing half as often would spare.
    state.counters["cores_at_30_draws"] = cores(driver, 2).process;
    state.counters["draw_calls"] = Director::getInstance()->getDrawCalls();
  }
}

// A veteran of its own for each screen, so that no screen leaves anything to the next.
std::unique_ptr<drive::Driver> veteran() {
  auto driver = std::make_unique<drive::Driver>(drive::Options{.window = kWindow, .veteran = true});
  driver->login();
  return driver;
}

void frameCost(benchmark::State& state, const Screen& screen) {
  const auto driver = veteran();
  for (const std::string& step : screen.before) driver->tap(step);
  driver->tap(screen.opener);
  driver->until(screen.shown);
  measure(state, *driver);
}

// The hub's two faces, under which the other screens open.
void frameCostOfTheIdleFight(benchmark::State& state) {
  const auto driver = veteran();
  driver->tap("Fight_Button");
  driver->until("BloodBar");
  measure(state, *driver);
}

void frameCostOfTheTown(benchmark::State& state) {
  const auto driver = veteran();
  for (const std::string& step : bench::kTown) driver->tap(step);
  driver->until("Button_MainMap_14");
  measure(state, *driver);
}

BENCHMARK(frameCostOfTheIdleFight)->Name("frameCost/idle fight")->Iterations(1)->UseRealTime();
BENCHMARK(frameCostOfTheTown)->Name("frameCost/town")->Iterations(1)->UseRealTime();

[[maybe_unused]] const bool kRegistered = [] {
  for (const Screen& screen : bench::kScreens) {
    benchmark::RegisterBenchmark(fmt::format("frameCost/{}", screen.name).c_str(), frameCost,
                                 screen)
        ->Iterations(1)
        ->UseRealTime();
  }
  return true;
}();

}  // namespace
