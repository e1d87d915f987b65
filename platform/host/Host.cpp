/*
 * Gives the game its download folder and a restart in two steps. A request sets a flag and ends
 * the director; relaunch() later swaps the running program for a new run of itself. For a package
 * or patch it only logs the path.
 */
#include "host/Host.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"

namespace host {

namespace {

bool restartRequested = false;

}  // namespace

std::string getSDPath() {
  std::string folder = engine::FileUtils::getInstance()->getWritablePath() +
                       std::string(engine::data_folder::kDownloads);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) engine::logError("cannot make the folder {}: {}", folder, error.message());
  return folder;
}

void onInstanllApk(const std::string& path) {
  engine::logInfo("the new application package lies at {}", path);
}

void onInstanllPatch(const std::string& path, const std::string& md5) {
  engine::logInfo("the patch lies at {} (MD5 {})", path, md5);
}

void restartApplication() {
  // Set before the director ends, so that whoever runs after the frame loop can tell a restart
  // from a plain exit.
  restartRequested = true;
  engine::Director::getInstance()->end();
}

bool isRestartRequested() { return restartRequested; }

// The arguments must end with a null pointer, as execv() demands.
void relaunch(char** arguments) {
  // Sockets that stayed open would keep the old run signed in.
  closefrom(STDERR_FILENO + 1);
  execv(std::filesystem::read_symlink("/proc/self/exe").c_str(), arguments);
  engine::logError("cannot restart: {}", std::strerror(errno));
}

}  // namespace host
