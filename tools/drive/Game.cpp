#include "drive/Game.h"

#include <algorithm>
#include <cstdlib>
#include <thread>

#include "app/AppDelegate.h"
#include "engine/Prelude.h"
#include "engine/io/FileUtils.h"
#include "model/config/ConfigData.h"
#include "server/GameServer.h"

namespace drive {

namespace fs = std::filesystem;

namespace {

constexpr const char* kApiFile = "api.xml";

fs::path makeTemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "idle-rpg-XXXXXX";
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

}  // namespace

Game::Game(const Options& options) : m_options(options) {
  if (!Director::getInstance()->openWindow({.size = options.window, .headless = !options.shown})) {
    throw std::runtime_error("cannot open a window");
  }
  m_folder = options.dataDir.empty() ? makeTemporaryFolder() : absolute(options.dataDir);
  FileUtils::getInstance()->setWritablePath(m_folder);
  Clock::useVirtualTime(options.startTime);
  if (options.withServer) startServer();
  observeMissing([this](std::string_view, std::string_view name) {
    if (!m_allowed.contains(std::string(name))) m_missing.emplace(name);
  });
}

// The window stays: unloading the graphics driver would make its own memory look leaked.
Game::~Game() {
  quit();
  stopServer();
  observeMissing({});
  std::error_code ignored;
  // A folder that stays must not go on pointing at this run's port.
  if (m_port != 0) fs::remove(m_folder / kApiFile, ignored);
  if (m_options.dataDir.empty()) fs::remove_all(m_folder, ignored);
}

void Game::launch() {
  m_application = std::make_unique<AppDelegate>();
  if (!m_application->applicationDidFinishLaunching()) {
    throw std::runtime_error("the game did not start");
  }
  // The server shares the tables, and has read the shipped addresses with them.
  ConfigData::getInstance()->readApiConfig(kApiFile);
}

void Game::quit() {
  Director::getInstance()->reset();
  m_application.reset();
}

void Game::step() {
  Director& director = *Director::getInstance();
  if (director.isAnimating()) {
    director.step();
    if (m_options.shown && director.draw()) director.getWindow()->present();
  } else {
    Clock::advance(kFrameSeconds);
  }
  if (m_server) m_server->poll();
  // A server of another process runs on the wall clock, so the game keeps to it too: patience
  // counted in frames then gives that server its time, however busy the machine is. A frame that
  // takes longer to draw than its share is not made up for, so the frames a second drop.
  if (!m_options.withServer || m_options.shown) {
    const auto frame = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(kFrameSeconds));
    m_nextFrame = std::max(m_nextFrame + frame, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(m_nextFrame);
  }
}

void Game::startServer() {
  m_server = std::make_unique<server::GameServer>(server::Options{
      .port = m_port, .dataDir = m_folder, .seed = m_options.seed, .veteran = m_options.veteran});
  m_server->realm().start();
  m_port = m_server->port();
  pointAtServer(m_folder);
}

void Game::stopServer() { m_server.reset(); }

server::GameServer& Game::server() {
  if (!m_server) throw std::logic_error("no server is running");
  return *m_server;
}

void Game::pointAtServer(const fs::path& folder) const {
  std::string entries;
  for (const auto& [name, address] : m_server->apis()) {
    entries += fmt::format("  <{0}>{1}</{0}>\n", name, address);
  }
  FileUtils::writeFile(folder / kApiFile, "<api>\n" + entries + "</api>\n");
}

void Game::allowMissing(const std::string& name) {
  m_allowed.insert(name);
  m_missing.erase(name);
}

}  // namespace drive
