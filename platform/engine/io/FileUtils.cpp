/*
 * Resolves resource names against an ordered list of folders, and reads or replaces files. Both
 * fullPath() overloads go through search() and share the cache m_found, which setSearchPaths()
 * empties because a new order can change the answers. The writable folder, unless set before, is
 * chosen and created on first request. writeFile() fills a draft and renames it over the target.
 */
#include "engine/io/FileUtils.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

fs::path userDataHome() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return data;
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share";
}

}  // namespace

FileUtils* FileUtils::getInstance() {
  static FileUtils instance;
  return &instance;
}

// setSearchPaths() appends m_shippedRoot, so the root has to be known before the body runs.
FileUtils::FileUtils()
    : m_shippedRoot(fs::read_symlink("/proc/self/exe").parent_path() / "resources/") {
  setSearchPaths({});
}

void FileUtils::setSearchPaths(std::vector<std::string> folders) {
  m_searchPaths = std::move(folders);
  m_searchPaths.push_back(m_shippedRoot);
  clearPathCache();
}

const std::string& FileUtils::getWritablePath() {
  if (m_writablePath.empty()) setWritablePath(userDataHome() / "idle-rpg");
  return m_writablePath;
}

void FileUtils::setWritablePath(const fs::path& folder) {
  // Appending an empty path leaves a trailing separator, which isWritable() needs because it joins
  // the name by plain concatenation.
  m_writablePath = fs::absolute(folder) / "";
  std::error_code error;
  fs::create_directories(m_writablePath, error);
  if (error) logError("cannot make the folder {}: {}", m_writablePath, error.message());
}

bool FileUtils::isWritable() {
  const fs::path probe = getWritablePath() + ".write-test";
  if (!writeFile(probe, "")) return false;
  std::error_code ignored;
  fs::remove(probe, ignored);
  return true;
}

std::string FileUtils::search(std::initializer_list<const std::string*> names) const {
  // With folders A, B and names x, y the order is A/x, A/y, B/x, B/y.
  for (const std::string& folder : m_searchPaths) {
    for (const std::string* name : names) {
      // Appending an absolute path replaces all that stands before it.
      const fs::path candidate = fs::path(m_shippedRoot) / folder / *name;
      std::error_code ignored;
      if (fs::is_regular_file(candidate, ignored)) return candidate;
    }
  }
  return {};
}

std::string FileUtils::fullPath(const std::string& name) {
  if (auto known = m_found.find(name); known != m_found.end()) return known->second;
  std::string found = search({&name});
  // Misses are not remembered, so a file that appears later is found by the next call.
  if (!found.empty()) m_found[name] = found;
  return found;
}

std::string FileUtils::fullPath(const std::string& preferred, const std::string& name) {
  // The line break keeps the pair ("ab", "c") apart from ("a", "bc").
  const std::string key = preferred + '\n' + name;
  if (auto known = m_found.find(key); known != m_found.end()) return known->second;
  std::string found = search({&preferred, &name});
  if (!found.empty()) m_found[key] = found;
  return found;
}

std::optional<std::string> FileUtils::readFile(const std::string& name) {
  std::ifstream file(fullPath(name), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream content;
  content << file.rdbuf();
  return std::move(content).str();
}

bool FileUtils::writeFile(const fs::path& path, std::string_view content, Access access) {
  const fs::path draft = path.string() + ".new";
  std::error_code error;
  std::ofstream file(draft, std::ios::binary);
  // Access is narrowed while the draft is still empty, and a failure here keeps the content from
  // being written.
  if (access == Access::OwnerOnly) {
    fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write, error);
  }
  if (!error) file << content;
  // Closing flushes, so a full disk shows in the stream's state before the rename can replace the
  // old file.
  file.close();
  if (file && !error) fs::rename(draft, path, error);
  if (file && !error) return true;

  fs::remove(draft, error);
  logError("cannot write {}", path.string());
  return false;
}

}  // namespace engine
