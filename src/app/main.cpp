#include <CLI/CLI.hpp>
#include <cstdlib>

#include "BuildSettings.h"
#include "app/AppDelegate.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "host/Host.h"

int main(int argc, char** argv) {
  CLI::App options("An online idle role-playing game.", "idle-rpg");
  options.set_version_flag("--version", std::string("idle-rpg ") + settings::kVersion);
  std::string dataFolder;
  options
      .add_option("--data-dir", dataFolder,
                  "Where the user id, settings and updates are kept ($XDG_DATA_HOME/idle-rpg)")
      ->type_name("DIR");
  bool verbose = false;
  options.add_flag("--verbose", verbose, "Prints what the game does too, not only what goes wrong");
  CLI11_PARSE(options, argc, argv);
  engine::setLogLevel(verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
  if (!dataFolder.empty()) engine::FileUtils::getInstance()->setWritablePath(dataFolder);

  // As the phone's activity does, the host makes the window before the game starts, so that it
  // carries the game's name from its first frame.
  if (!engine::Director::getInstance()->openWindow({.title = "Idle RPG"})) return EXIT_FAILURE;
  const int status = AppDelegate().run();
  if (!host::isRestartRequested()) return status;
  host::relaunch(argv);
  return EXIT_FAILURE;
}
