#include "kit/channel/ProtocolUser.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <random>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileUtils.h"

namespace kit {

using engine::FileUtils;
namespace fs = std::filesystem;

namespace {

// Three random 32-bit numbers in lower-case hexadecimal, and nothing else.
constexpr size_t kUserIdLength = 24;
// Room for the white space that an editor may leave around it; a longer file is not read.
constexpr uintmax_t kLargestUserIdFile = 64;

std::string randomUserId() {
  std::random_device random;
  return fmt::format("{:08x}{:08x}{:08x}", random(), random(), random());
}

bool isUserId(std::string_view text) {
  return text.size() == kUserIdLength && std::ranges::all_of(text, [](char letter) {
           return (letter >= '0' && letter <= '9') || (letter >= 'a' && letter <= 'f');
         });
}

// The id that the file holds; nothing when the file is damaged.
std::optional<std::string> readUserId(const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(file, error) || fs::file_size(file, error) > kLargestUserIdFile) {
    return std::nullopt;
  }
  const std::string text = FileUtils::getInstance()->readFile(file).value_or("");
  constexpr std::string_view kSpace = " \t\r\n";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string::npos) return std::nullopt;
  std::string id = text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
  if (!isUserId(id)) return std::nullopt;
  return id;
}

}  // namespace

void ProtocolUser::login() {
  const fs::path file =
      FileUtils::getInstance()->getWritablePath() + std::string(engine::data_folder::kUserId);
  m_setAside.clear();
  std::error_code error;
  std::optional<std::string> userId;
  if (fs::symlink_status(file, error).type() != fs::file_type::not_found) {
    userId = readUserId(file);
    if (!userId) {
      const std::optional<fs::path> aside = engine::data_folder::setAside(file);
      if (!aside) {
        return report(UserActionResultCode::LoginFailed, "the damaged user id is in the way");
      }
      engine::logWarning("{} is damaged and was set aside as {}", file.string(), aside->string());
      m_setAside = aside->string();
    }
  }
  if (!userId) {
    userId = randomUserId();
    // A role made under an id that was not kept could never be found again.
    if (!FileUtils::writeFile(file, *userId, FileUtils::Access::OwnerOnly)) {
      return report(UserActionResultCode::LoginFailed, "the user id cannot be stored");
    }
  }
  m_userId = *userId;
  report(UserActionResultCode::LoginSucceeded, "");
}

void ProtocolUser::report(UserActionResultCode code, const char* message) {
  if (m_listener) m_listener->onActionResult(this, code, message);
}

}  // namespace kit
