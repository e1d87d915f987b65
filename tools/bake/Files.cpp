/*
 * Reads and writes whole files in binary mode, lists folders and hashes content. Writing compares
 * with readFile first, then fills a draft next to the target and renames it into place.
 */
#include "bake/Files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace bake {

namespace fs = std::filesystem;

std::string readFile(const Path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::string content(fs::file_size(path), '\0');
  in.read(content.data(), std::ssize(content));
  return content;
}

void writeFile(const Path& path, std::string_view content) {
  if (fs::exists(path) && readFile(path) == content) return;
  fs::create_directories(path.parent_path());
  // The thread id keeps threads that write the same path off each other's draft, and the shared
  // folder lets the rename stay within one file system.
  const Path draft = fmt::format("{}.{}", path.string(), gettid());
  std::ofstream out(draft, std::ios::binary);
  out.write(content.data(), std::ssize(content));
  // Closing flushes, so a full disk shows up in the check below, before the old file is replaced.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
  fs::rename(draft, path);
}

std::vector<Path> filesUnder(const Path& folder, std::string_view extension) {
  std::vector<Path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().native().ends_with(extension)) {
      files.push_back(entry.path());
    }
  }
  std::ranges::sort(files);
  return files;
}

// Sixteen hex digits, padded with zeros. The standard promises equal hashes for equal text just
// within one run of a program.
std::string fingerprint(std::string_view content) {
  return fmt::format("{:016x}", std::hash<std::string_view>{}(content));
}

}  // namespace bake
