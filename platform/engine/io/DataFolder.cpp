/*
 * Tells by its first path component whether a name belongs to the game's own state, and renames a
 * damaged file to a free name beside it.
 */
#include "engine/io/DataFolder.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine::data_folder {
namespace {

// Every one of them may hold what the player wants back.
constexpr int kMostSetAside = 100;

}  // namespace

bool isOwnState(const std::filesystem::path& name) {
  const std::filesystem::path normal = name.lexically_normal();
  if (normal.empty()) return false;
  const std::string first = normal.begin()->string();
  // The character after the match decides: "roles.db-wal" and "voice/x" count, "voices" does not.
  return std::ranges::any_of(kOwnState, [&first](std::string_view state) {
    return first.starts_with(state) && (first.size() == state.size() ||
                                        first[state.size()] == '.' || first[state.size()] == '-');
  });
}

std::optional<std::filesystem::path> setAside(const std::filesystem::path& file) {
  for (int copy = 1; copy <= kMostSetAside; ++copy) {
    std::filesystem::path aside = file;
    aside += copy == 1 ? ".damaged" : fmt::format(".damaged-{}", copy);
    std::error_code error;
    // Looks at the name itself without following a link, so even a dangling link counts as taken
    // and is not replaced by the rename.
    if (std::filesystem::symlink_status(aside, error).type() !=
        std::filesystem::file_type::not_found) {
      continue;
    }
    std::filesystem::rename(file, aside, error);
    if (error) return std::nullopt;
    return aside;
  }
  return std::nullopt;
}

}  // namespace engine::data_folder
