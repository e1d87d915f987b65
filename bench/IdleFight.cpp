// The screen that players watch most: the idle fight under the hub, fight after fight. A frame
// should take at most 60 draw calls and 1 ms of the main thread, and the process should stay within
// 150 MB of an empty window. Run each benchmark alone to compare their memory.
#include <GLES2/gl2.h>
#include <benchmark/benchmark.h>

#include <ctime>
#include <fstream>
#include <string>

#include "drive/Driver.h"
#include "engine/scene/Director.h"
#include "server/GameServer.h"

namespace {

using engine::Director;

double threadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The resident memory, in MB.
double residentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

void emptyWindowMemory(benchmark::State& state) {
  Director::getInstance()->openWindow({.size = drive::Options().window, .headless = true});
  for ([[maybe_unused]] auto turn : state) {
    Director::getInstance()->draw();
    glFinish();
  }
  state.counters["rss_MB"] = residentMegabytes();
  Director::getInstance()->closeWindow();
}

// Times the game's own frame: its updates, and the walk of the scene that batches the quads and
// hands them to GL. The driver finishes its work outside the timing, and the server, which
// shares the thread here, answers outside it too.
void idleFightUnderHub(benchmark::State& state) {
  drive::Driver driver({.veteran = true});
  driver.login();
  driver.tap("Fight_Button");
  driver.until("BloodBar");

  Director* director = Director::getInstance();
  double updating = 0;
  double drawing = 0;
  int64_t calls = 0;
  int mostCalls = 0;
  int64_t frames = 0;
  for ([[maybe_unused]] auto turn : state) {
    const double start = threadMilliseconds();
    director->step();
    const double updated = threadMilliseconds();
    director->draw();
    drawing += threadMilliseconds() - updated;
    updating += updated - start;
    glFinish();
    driver.game().server().poll();

    calls += director->getDrawCalls();
    mostCalls = std::max(mostCalls, director->getDrawCalls());
    ++frames;
  }
  const auto perFrame = [frames](double total) { return total / static_cast<double>(frames); };
  state.counters["update_ms"] = perFrame(updating);
  // With the calls into GL, which the driver's own share of a profile tells apart.
  state.counters["draw_ms"] = perFrame(drawing);
  state.counters["draw_calls"] = perFrame(static_cast<double>(calls));
  state.counters["most_draw_calls"] = mostCalls;
  state.counters["rss_MB"] = residentMegabytes();
}

// A minute of play: half a dozen fights with their drops, banners and countdowns.
constexpr int kFrames = 60 * 60;

BENCHMARK(emptyWindowMemory)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(idleFightUnderHub)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

}  // namespace
