// Installs a zip archive of resources into a folder: all of it, or nothing. It refuses an archive
// that would write outside the folder, replace the game's own files there, unpack too much, or
// bring a version that is not a plain version text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class UpdateArchive {
 public:
  UpdateArchive(std::string archivePath, std::filesystem::path folder);
  ~UpdateArchive();

  // Logs the step that failed.
  bool install();

 private:
  struct Closer {
    void operator()(void* zip) const;
  };

  bool unpackAside();
  bool isAcceptable();
  // Visits the entries in archive order, up to the first for which `visit` is false.
  bool eachEntry(const std::function<bool()>& visit);
  std::optional<std::filesystem::path> readEntryName(uint64_t* unpackedBytes = nullptr);
  bool unpackFolder(const std::filesystem::path& name);
  bool unpackFile(const std::filesystem::path& name);
  bool copyEntryData(const std::filesystem::path& name);
  // The version that the archive brings, if any, is one that the next check can ask about.
  bool hasPlainVersion();
  bool moveIn();

  std::string m_archivePath;
  std::filesystem::path m_folder;
  std::filesystem::path m_aside;
  std::unique_ptr<void, Closer> m_zip;
  uint64_t m_entries = 0;
  uint64_t m_unpackedBytes = 0;
};
