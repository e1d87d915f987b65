// Finds and reads resources through the search paths, and knows the folder that may be written.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class FileUtils {
 public:
  static FileUtils* getInstance();

  // The folders that a relative name is tried in, first to last. A relative folder lies in the
  // shipped root, which is itself always tried last.
  void setSearchPaths(std::vector<std::string> folders);

  // "resources/" beside the executable.
  const std::string& getShippedRoot() const { return m_shippedRoot; }

  // Ends with a separator and exists. It is $XDG_DATA_HOME/idle-rpg/ unless another was set.
  const std::string& getWritablePath();
  void setWritablePath(const std::filesystem::path& folder);
  // Whether a file can be written there now.
  bool isWritable();

  // Where the file of that name lies; empty when there is none. An absolute name stands as it is.
  std::string fullPath(const std::string& name);
  bool exists(const std::string& name) { return !fullPath(name).empty(); }
  // Where the first of two names lies, or else the second, folder by folder, so that a folder
  // earlier in the search paths wins whichever of them it holds.
  std::string fullPath(const std::string& preferred, const std::string& name);

  // Forgets where files were found, so that those added to an earlier folder are seen.
  void clearPathCache() { m_found.clear(); }

  // Reporting a file that is missing is left to the caller, who knows what kind it is.
  std::optional<std::string> readFile(const std::string& name);

  enum class Access { Everyone, OwnerOnly };

  // Replaces the file in one step: a reader, or a crash, finds the old content or the new.
  static bool writeFile(const std::filesystem::path& path, std::string_view content,
                        Access access = Access::Everyone);

 private:
  FileUtils();

  std::string search(std::initializer_list<const std::string*> names) const;

  std::string m_shippedRoot;
  std::string m_writablePath;
  std::vector<std::string> m_searchPaths;
  std::unordered_map<std::string, std::string> m_found;
};

}  // namespace engine
