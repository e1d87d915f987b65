#include <CLI/CLI.hpp>
#include <cstdlib>

#include "BuildSettings.h"
#include "app/AppDelegate.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/net/Port.h"
#include "engine/scene/Director.h"
#include "host/Host.h"
#include "model/config/ConfigData.h"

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
  std::string server;
  options
      .add_option("--server", server,
                  "The game server to play on, in place of the one that api.xml names")
      ->type_name("HOST:PORT")
      ->check(CLI::Validator(
          [](const std::string& text) {
            const size_t colon = text.rfind(':');
            const bool fits = colon != std::string::npos && colon > 0 &&
                              engine::isPort(std::string_view(text).substr(colon + 1)) &&
                              text.find_first_of("/?#@ \\") == std::string::npos;
            return fits ? std::string() : "not a HOST:PORT: " + text;
          },
          // The type's name says it already: a description would be named after it in the help.
          ""));
  CLI11_PARSE(options, argc, argv);
  engine::setLogLevel(verbose ? engine::LogLevel::Info : engine::LogLevel::Warning);
  if (!dataFolder.empty()) engine::FileUtils::getInstance()->setWritablePath(dataFolder);
  if (!server.empty()) ConfigData::playAgainst(server);

  // As the phone's activity does, the host makes the window before the game starts, so that it
  // carries the game's name from its first frame.
  if (!engine::Director::getInstance()->openWindow({.title = "Idle RPG"})) return EXIT_FAILURE;
  const int status = AppDelegate().run();
  if (!host::isRestartRequested()) return status;
  host::relaunch(argv);
  return EXIT_FAILURE;
}
