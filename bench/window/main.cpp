// Stands on each screen in turn in a real window, at the game's own pace, so that a script can read
// from outside what the process costs there; or shows an empty window of the same size, cleared
// and shown sixty times a second, beside which those figures are given. For each screen it prints
// a line when the screen shows and one with the frames shown when its time is up, and then waits
// for a line.
#include <GLES2/gl2.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "Screens.h"
#include "drive/Driver.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace {

using Clock = std::chrono::steady_clock;

Clock::duration lasting(double seconds) {
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

double since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Then waits for a line, so that the script reads what the process holds before it goes on.
void report(uint64_t frames, uint64_t sent, Clock::time_point start) {
  const double wall = since(start);
  std::cout << "frames " << frames << " seconds " << wall << " sent " << sent << std::endl;
  std::string line;
  std::getline(std::cin, line);
}

int showEmptyWindow(engine::Size size, double seconds) {
  const auto window = engine::Window::open({.title = "Empty", .size = size});
  if (!window) return EXIT_FAILURE;
  std::cout << "shown empty window" << std::endl;
  const auto start = Clock::now();
  uint64_t frames = 0;
  for (auto next = start; Clock::now() - start < lasting(seconds); ++frames) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    window->present();
    next = std::max(next + lasting(engine::kFrameSeconds), Clock::now());
    std::this_thread::sleep_until(next);
  }
  report(frames, frames, start);
  return EXIT_SUCCESS;
}

// The hub's two faces and the screens opened from it.
std::vector<bench::Screen> everyScreen() {
  std::vector<bench::Screen> screens{
      {"idle fight", {}, "Fight_Button", "BloodBar", {}},
      {"town", {}, "Association_Bg", "Button_MainMap_14", {}},
  };
  screens.insert(screens.end(), std::begin(bench::kScreens), std::end(bench::kScreens));
  return screens;
}

void standOn(drive::Driver& driver, const bench::Screen& screen, double seconds) {
  for (const std::string& step : screen.before) driver.tap(step);
  driver.tap(screen.opener);
  driver.until(screen.shown);
  // The screen's own opening moves are over.
  driver.wait(1);
  std::cout << "shown " << screen.name << std::endl;
  const auto start = Clock::now();
  const engine::Director& director = *engine::Director::getInstance();
  const uint64_t first = director.getFrameCount();
  const uint64_t firstSent = director.getFramesSent();
  while (Clock::now() - start < lasting(seconds)) driver.step();
  report(director.getFrameCount() - first, director.getFramesSent() - firstSent, start);
  for (const std::string& step : screen.after) driver.tap(step);
}

}  // namespace

int main(int argc, char** argv) {
  std::pair size{567.f, 1008.f};
  double seconds = 20;
  std::string dataDir;
  std::vector<std::string> names;
  bool list = false;
  CLI::App app("Stands on each screen, or shows an empty window, in a real window.");
  app.add_option("screens", names, "\"empty window\", or screens; by default all of them");
  app.add_option("--size", size, "Of the window")->delimiter('x')->type_name("WxH");
  app.add_option("--seconds", seconds, "On each")->capture_default_str();
  app.add_option("--data-dir", dataDir, "Shared with the local server that the game plays on");
  app.add_flag("--list", list, "Prints the screens' names");
  CLI11_PARSE(app, argc, argv);

  engine::setLogLevel(engine::LogLevel::Warning);
  const engine::Size window(size.first, size.second);
  if (names == std::vector<std::string>{"empty window"}) return showEmptyWindow(window, seconds);
  const std::vector<bench::Screen> screens = everyScreen();
  if (list) {
    for (const bench::Screen& screen : screens) std::cout << screen.name << '\n';
    return EXIT_SUCCESS;
  }
  try {
    drive::Driver driver({.dataDir = dataDir,
                          .window = window,
                          .startTime = engine::Clock::nowSeconds(),
                          .withServer = false,
                          .veteran = true,
                          .shown = true});
    driver.login();
    for (const bench::Screen& screen : screens) {
      if (names.empty() || std::ranges::find(names, screen.name) != names.end()) {
        standOn(driver, screen, seconds);
      }
    }
  } catch (const std::exception& error) {
    std::cerr << "idle-rpg-window-cost: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
