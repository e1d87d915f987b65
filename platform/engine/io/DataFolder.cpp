#include "engine/io/DataFolder.h"

#include <algorithm>

namespace engine::data_folder {

bool isOwnState(const std::filesystem::path& name) {
  const std::filesystem::path normal = name.lexically_normal();
  if (normal.empty()) return false;
  const std::string first = normal.begin()->string();
  return std::ranges::any_of(kOwnState, [&first](std::string_view state) {
    return first.starts_with(state) && (first.size() == state.size() ||
                                        first[state.size()] == '.' || first[state.size()] == '-');
  });
}

}  // namespace engine::data_folder
