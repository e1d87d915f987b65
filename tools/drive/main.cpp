// Plays the game from a script, without a display.
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "drive/Script.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace {

// A script whose every command succeeded can still fail here, by the game's exit status or by what
// it asked for in vain. The driver has to outlive both checks, as the set of missing names belongs
// to its game.
void play(const drive::Options& options, std::istream& script) {
  drive::Driver driver(options);
  drive::runScript(driver, script, std::cout);
  // As the game itself would exit.
  if (const int status = engine::Director::getInstance()->getExitStatus(); status != 0) {
    throw std::runtime_error(fmt::format("the game ended with status {}", status));
  }
  if (const auto& missing = driver.game().missing(); !missing.empty()) {
    throw std::runtime_error(fmt::format("the game missed {}", fmt::join(missing, ", ")));
  }
}

}  // namespace

int main(int argc, char** argv) {
  drive::Options options;
  std::string scriptFile;
  std::string role = "new";
  std::pair window{options.window.width, options.window.height};
  bool verbose = false;

  CLI::App app("Plays idle-rpg from a script; docs/driver.md lists the commands.");
  app.add_option("script", scriptFile, "By default, standard input")->check(CLI::ExistingFile);
  app.add_option("--data-dir", options.dataDir, "By default, a temporary folder");
  app.add_option("--size", window, "Of the window")->delimiter('x')->type_name("WxH");
  app.add_option("--seed", options.seed, "Of the server's chance")->capture_default_str();
  app.add_option("--role", role, "How new roles start")->check(CLI::IsMember({"new", "veteran"}));
  // The leading ! makes the flag store false, so giving --no-server clears withServer.
  app.add_flag("!--no-server", options.withServer, "Starts no local server");
  app.add_flag("--verbose", verbose, "Shows the game's whole log");
  // Returns from main on --help or a bad argument, before any window or server exists.
  CLI11_PARSE(app, argc, argv);

  options.window = {window.first, window.second};
  options.veteran = role == "veteran";
  // Roles that outlive the run, or another server's, have to go by the real date.
  if (!options.dataDir.empty() || !options.withServer) {
    // Has to come before play(), because the game's constructor sets the virtual clock from this
    // value.
    options.startTime = engine::Clock::nowSeconds();
  }
  engine::setLogLevel(verbose ? engine::LogLevel::Debug : engine::LogLevel::Warning);

  try {
    // Without a script the name is empty and the file does not open; standard input is then read
    // instead.
    std::ifstream file(scriptFile);
    play(options, scriptFile.empty() ? std::cin : file);
  } catch (const std::exception& error) {
    // For a drive::Failure the message also holds the tree of shown nodes.
    std::cerr << "idle-rpg-drive: " << error.what() << '\n';
    return 1;
  }
}
