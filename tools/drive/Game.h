// The real game without a display, on the virtual clock, with a local server in the same process;
// or, shown, in a real window at the game's own pace.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Geometry.h"

class AppDelegate;

namespace server {
class GameServer;
}

namespace drive {

struct Options {
  std::filesystem::path dataDir;  // by default a temporary folder
  engine::Size window{540, 960};
  int64_t startTime = 1'800'000'000;  // 15 January 2027, 08:00 UTC
  bool withServer = true;
  uint64_t seed = 1;
  bool veteran = false;
  // In a window on the display, drawn after every step on the wall clock, as the game's own loop
  // draws: for measuring what a screen costs as it stands open.
  bool shown = false;
};

class Game {
 public:
  // Opens the window and starts the server; the game itself starts with launch().
  explicit Game(const Options& options);
  ~Game();

  void launch();
  // Takes the game down as closing its window does. The folder, the server and the clock stay.
  void quit();
  bool isLaunched() const { return m_application != nullptr; }
  AppDelegate& application() { return *m_application; }

  // One frame of the game and the server. Nothing is drawn unless the game is shown.
  void step();

  // A server that is started again has the same port and roles.
  void startServer();
  void stopServer();
  server::GameServer& server();
  // Makes the game whose writable folder that is play on this server.
  void pointAtServer(const std::filesystem::path& folder) const;

  const std::filesystem::path& dataDir() const { return m_folder; }

  // The resources and language keys that the game asked for in vain, less those allowed.
  const std::set<std::string>& missing() const { return m_missing; }
  void allowMissing(const std::string& name);

 private:
  Options m_options;
  std::filesystem::path m_folder;
  uint16_t m_port = 0;
  std::unique_ptr<server::GameServer> m_server;
  std::unique_ptr<AppDelegate> m_application;
  std::set<std::string> m_missing;
  std::set<std::string> m_allowed;
  // Without a server of its own, when the next frame may begin.
  std::chrono::steady_clock::time_point m_nextFrame;
};

}  // namespace drive
