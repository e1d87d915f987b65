// Long play on the virtual clock: eight hours of idle fighting, and every screen opened and closed
// two hundred times. What the game holds should come back to its level (nodes, listeners,
// textures and counted objects), and resident memory should grow by less than 5% after the first
// ten minutes. Each runs once; the counters tell the levels before and after.
//
// The fight under the hub drops pieces of equipment into the bag until its places are taken, and
// each piece is a counted object of the player's own. So the counted objects are given twice: all
// of them, and those apart from the bag's pieces, which is what must stand level; `bag_after`
// against `bag_places` shows whether the pieces stopped for want of room.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>

#include "Screens.h"
#include "drive/Driver.h"
#include "engine/scene/Events.h"
#include "model/player/KZPlayer.h"

namespace {

constexpr float kSettling = 600;
constexpr float kEightHours = 8 * 3600;
constexpr int kOpenings = 200;
// Rounds of every screen before the levels are taken, in which the hub's fight also reaches the
// stage's goal: the light on its prize and the dot on the Battle tab then stay.
constexpr int kWarmUpRounds = 10;

double residentMegabytes() {
  long pages = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

struct Holdings {
  double nodes;
  double listeners;
  double textures;
  double objects;
  double pieces;  // in the bag
  double megabytes;
};

// The first frame drawn and read back takes memory that then stays: the drawing's own and the
// buffer it is read into. Drawn before the first levels, it is in both.
void drawAFirstFrame(drive::Driver& driver) { driver.stats(); }

Holdings holdings(drive::Driver& driver) {
  const drive::Driver::Stats stats = driver.stats();
  return {static_cast<double>(stats.nodes),
          static_cast<double>(engine::events().listenerCount() +
                              engine::notifications().listenerCount()),
          static_cast<double>(stats.textures),
          static_cast<double>(stats.objects),
          static_cast<double>(KZPlayer::getInstance()->getEquipSlotUse()),
          residentMegabytes()};
}

void report(benchmark::State& state, const Holdings& before, const Holdings& after) {
  state.counters["nodes_before"] = before.nodes;
  state.counters["nodes_after"] = after.nodes;
  state.counters["listeners_before"] = before.listeners;
  state.counters["listeners_after"] = after.listeners;
  state.counters["textures_before"] = before.textures;
  state.counters["textures_after"] = after.textures;
  state.counters["objects_before"] = before.objects;
  state.counters["objects_after"] = after.objects;
  state.counters["bag_before"] = before.pieces;
  state.counters["bag_after"] = after.pieces;
  state.counters["bag_places"] = KZPlayer::getInstance()->getPlayerInfo()->equip_limit;
  state.counters["objects_but_bag_before"] = before.objects - before.pieces;
  state.counters["objects_but_bag_after"] = after.objects - after.pieces;
  state.counters["rss_mb_before"] = before.megabytes;
  state.counters["rss_growth_pct"] = 100 * (after.megabytes / before.megabytes - 1);
}

void eightHoursOfIdleFighting(benchmark::State& state) {
  for ([[maybe_unused]] auto turn : state) {
    drive::Driver driver({.veteran = true});
    driver.login();
    driver.wait(kSettling);
    drawAFirstFrame(driver);
    const Holdings before = holdings(driver);
    driver.wait(kEightHours - kSettling);
    report(state, before, holdings(driver));
  }
}

// Every screen in turn, so that what one leaves behind shows in the levels at the end.
void everyScreenOpenedAndClosedAgain(benchmark::State& state) {
  for ([[maybe_unused]] auto turn : state) {
    drive::Driver driver({.veteran = true});
    driver.login();
    const auto openAndClose = [&driver](const bench::Screen& screen) {
      for (const std::string& step : screen.before) driver.tap(step);
      driver.tap(screen.opener);
      driver.until(screen.shown);
      for (const std::string& step : screen.after) driver.tap(step);
      driver.gone(screen.shown);
    };
    for (int round = 0; round < kWarmUpRounds; ++round) {
      for (const bench::Screen& screen : bench::kScreens) openAndClose(screen);
    }
    drawAFirstFrame(driver);
    const Holdings before = holdings(driver);
    for (int opening = 0; opening < kOpenings; ++opening) {
      for (const bench::Screen& screen : bench::kScreens) openAndClose(screen);
    }
    report(state, before, holdings(driver));
  }
}

BENCHMARK(eightHoursOfIdleFighting)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(everyScreenOpenedAndClosedAgain)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
