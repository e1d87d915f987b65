#include "kit/channel/ProtocolUser.h"

#include <fmt/format.h>

#include <random>
#include <sstream>

#include "engine/io/DataFolder.h"
#include "engine/io/FileUtils.h"

namespace kit {

using engine::FileUtils;

namespace {

std::string randomUserId() {
  std::random_device random;
  return fmt::format("{:08x}{:08x}{:08x}", random(), random(), random());
}

}  // namespace

void ProtocolUser::login() {
  FileUtils* files = FileUtils::getInstance();
  const std::string file = files->getWritablePath() + std::string(engine::data_folder::kUserId);
  std::string userId;
  std::istringstream(files->readFile(file).value_or("")) >> userId;
  if (userId.empty()) {
    userId = randomUserId();
    // A role made under an id that was not kept could never be found again.
    if (!FileUtils::writeFile(file, userId, FileUtils::Access::OwnerOnly)) {
      return report(UserActionResultCode::LoginFailed, "the user id cannot be stored");
    }
  }
  m_userId = userId;
  report(UserActionResultCode::LoginSucceeded, "");
}

void ProtocolUser::report(UserActionResultCode code, const char* message) {
  if (m_listener) m_listener->onActionResult(this, code, message);
}

}  // namespace kit
