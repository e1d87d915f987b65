// Installs a zip archive of resources into a folder: all of it, or nothing.
#pragma once

#include <filesystem>
#include <memory>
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
  bool unpackEntry();
  bool unpackFolder(const std::filesystem::path& name);
  bool unpackFile(const std::filesystem::path& name);
  bool copyEntryData(const std::filesystem::path& name);
  bool moveIn();

  std::string m_archivePath;
  std::filesystem::path m_folder;
  std::filesystem::path m_aside;
  std::unique_ptr<void, Closer> m_zip;
};
