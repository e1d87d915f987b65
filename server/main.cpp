// The local server as a program of its own.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <random>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileUtils.h"
#include "server/GameServer.h"

namespace {

using server::Release;

constexpr std::chrono::milliseconds kPatience{200};

volatile std::sig_atomic_t stopped = 0;

struct Update {
  std::filesystem::path file;
  std::string version;
  std::string kind = "resources";
};

const std::map<std::string, Release::Kind> kUpdateKinds{
    {"package", Release::Package}, {"patch", Release::Patch}, {"resources", Release::Resources}};

Release readRelease(const Update& update) {
  auto content = engine::FileUtils::getInstance()->readFile(absolute(update.file).string());
  if (!content) throw std::runtime_error("cannot read " + update.file.string());
  return Release::of(kUpdateKinds.at(update.kind), update.version, update.file.filename().string(),
                     std::move(*content));
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using LogFile = std::unique_ptr<std::FILE, FileCloser>;

// The terminal is the player's, who runs the game beside the server: what the server has to say
// once it runs goes to a file of its own, begun anew at each start. A server that cannot start
// says why on the terminal, before the file is touched, so that it spoils no other's log.
LogFile openLog(const std::filesystem::path& file) {
  LogFile log(std::fopen(file.c_str(), "w"));
  if (!log) throw std::runtime_error("cannot write its log " + file.string());
  engine::setLogStream(log.get());
  return log;
}

// Held while the server runs, so that a second copy of the game on the same data folder is told,
// and does not play on the roles of the first.
class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& folder)
      : m_descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (m_descriptor < 0)
      throw std::runtime_error("cannot open the data folder " + folder.string());
    if (flock(m_descriptor, LOCK_EX | LOCK_NB) != 0) {
      close(m_descriptor);
      throw std::runtime_error("the game already runs with the data folder " + folder.string());
    }
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock() { close(m_descriptor); }

 private:
  int m_descriptor;
};

std::unique_ptr<server::GameServer> start(const server::Options& options, const Update& update) {
  auto server = std::make_unique<server::GameServer>(options);
  server->realm().start();
  if (!update.file.empty()) server->publish(readRelease(update));
  return server;
}

void serve(const server::Options& options, const Update& update) {
  // A folder that the start made goes again when the start fails, so that it leaves nothing behind.
  const bool isNew = !std::filesystem::exists(options.dataDir);
  std::filesystem::create_directories(options.dataDir);
  std::unique_ptr<FolderLock> lock;
  std::unique_ptr<server::GameServer> running;
  try {
    lock = std::make_unique<FolderLock>(options.dataDir);
    running = start(options, update);
  } catch (...) {
    std::error_code ignored;
    if (isNew && lock) std::filesystem::remove_all(options.dataDir, ignored);
    throw;
  }
  server::GameServer& server = *running;

  const std::filesystem::path logPath = options.dataDir / engine::data_folder::kServerLog;
  const LogFile log = openLog(logPath);
  const std::string listening =
      fmt::format("Local server listening on {}:{}", options.address, server.port());
  engine::logInfo("{}", listening);
  for (const int number : {SIGINT, SIGTERM}) std::signal(number, [](int) { stopped = 1; });
  std::cout << listening << "; its log is " << logPath.string() << std::endl;
  while (!stopped) server.poll(kPatience);
  engine::setLogStream(nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  server::Options options{.port = server::Options::kUsualPort, .seed = std::random_device()()};
  std::string role = "new";
  Update update;

  CLI::App app("The local game server of idle-rpg.");
  app.add_option("--address", options.address, "Where to listen; there are no passwords")
      ->capture_default_str();
  app.add_option("--port", options.port, "The port; 0 takes any free one")->capture_default_str();
  app.add_option("--data-dir", options.dataDir, "Where roles are kept; by default with the game's");
  app.add_option("--seed", options.seed, "Makes chance repeatable");
  app.add_option("--role", role, "How new roles start")->check(CLI::IsMember({"new", "veteran"}));
  auto* version = app.add_option("--update-version", update.version, "The version on offer");
  app.add_option("--update", update.file, "A file to offer as an update")->needs(version);
  app.add_option("--update-kind", update.kind, "What that file is")
      ->check(CLI::IsMember(kUpdateKinds));
  CLI11_PARSE(app, argc, argv);

  try {
    options.veteran = role == "veteran";
    if (options.dataDir.empty()) {
      options.dataDir = engine::FileUtils::getInstance()->getWritablePath();
    }
    serve(options, update);
  } catch (const std::exception& error) {
    std::cerr << "idle-rpg-server: " << error.what() << '\n';
    return 1;
  }
}
