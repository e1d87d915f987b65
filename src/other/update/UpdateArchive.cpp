/*
 * Unpacks an archive into a folder set aside within the target, and moves the content into place
 * only after all of it has been unpacked and checked. The open zip has one current entry, which
 * the methods share: eachEntry moves it on, while readEntryName and unpackFile work on the entry
 * where it stands. The archive is walked twice, first to judge the entries and then to write them.
 * The destructor removes the folder set aside, whatever the outcome.
 */
#include "other/update/UpdateArchive.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "other/ServiceLimits.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t kNameBytes = 512;
constexpr size_t kReadBytes = 8192;

template <class... Args>
bool fail(fmt::format_string<Args...> step, Args&&... args) {
  // The constant false lets a failing step log and return in one expression.
  engine::logError("VersionUpdate : {}", fmt::format(step, std::forward<Args>(args)...));
  return false;
}

bool staysInside(const fs::path& name) {
  // Compares whole path components, so "a/../b" is refused while "a..b/c" passes.
  return name.is_relative() && std::find(name.begin(), name.end(), "..") == name.end();
}

bool isFolder(const fs::path& path) {
  std::error_code ignored;
  return fs::is_directory(path, ignored);
}

// False when the folder, or one above it, is a file.
bool canBeFolder(fs::path path) {
  std::error_code ignored;
  while (!fs::exists(path, ignored)) path = path.parent_path();
  return isFolder(path);
}

// The version names the next check's address, so it is a word of its own there: letters, digits
// and the marks between them, as in "1.0.3" or "2.1-b", with the line's end that files may have.
bool isPlainVersion(std::string_view text) {
  constexpr size_t kMostVersionBytes = 32;
  // For a text of line ends alone, find_last_not_of gives npos; adding 1 wraps to 0, and the empty
  // text is refused below.
  text = text.substr(0, text.find_last_not_of("\r\n") + 1);
  const auto isMark = [](char c) { return c == '.' || c == '-' || c == '_' || c == '+'; };
  // std::isalnum is undefined for negative values, which a plain char may hold.
  const auto isAlphanumeric = [](char c) { return std::isalnum(static_cast<unsigned char>(c)); };
  return !text.empty() && text.size() <= kMostVersionBytes &&
         std::ranges::all_of(text, [&](char c) { return isAlphanumeric(c) || isMark(c); }) &&
         std::ranges::any_of(text, isAlphanumeric);
}

}  // namespace

void UpdateArchive::Closer::operator()(void* zip) const { unzClose(zip); }

// m_aside is built from m_folder, which must therefore stay declared before it. Lying inside the
// target, it lets moveIn rename files instead of copying them.
UpdateArchive::UpdateArchive(std::string archivePath, fs::path folder)
    : m_archivePath(std::move(archivePath)),
      m_folder(std::move(folder)),
      m_aside(m_folder / engine::data_folder::kUnpacking) {}

UpdateArchive::~UpdateArchive() {
  std::error_code ignored;
  fs::remove_all(m_aside, ignored);
}

// The order matters: the version is read from the unpacked files, and nothing is moved in until it
// has passed.
bool UpdateArchive::install() { return unpackAside() && hasPlainVersion() && moveIn(); }

bool UpdateArchive::hasPlainVersion() {
  const fs::path file = m_aside / "version.txt";
  std::error_code ignored;
  // An archive need not bring a version.
  if (!fs::exists(file, ignored)) return true;
  std::ifstream stream(file, std::ios::binary);
  const std::string version{std::istreambuf_iterator<char>(stream), {}};
  return isPlainVersion(version) ||
         fail("refused an update whose version is not a plain version text");
}

bool UpdateArchive::unpackAside() {
  m_zip.reset(unzOpen(m_archivePath.c_str()));
  if (!m_zip) return fail("can not open downloaded zip file {}", m_archivePath);
  unz_global_info archive;
  if (unzGetGlobalInfo(m_zip.get(), &archive) != UNZ_OK) {
    return fail("can not read file global info of {}", m_archivePath);
  }
  // eachEntry counts up to this number, so it must be set before isAcceptable walks the archive.
  m_entries = archive.number_entry;
  if (!isAcceptable()) return false;

  std::error_code ignored;
  fs::remove_all(m_aside, ignored);  // what an interrupted update left
  return unpackFolder("") && eachEntry([this] {
           const std::optional<fs::path> name = readEntryName();
           // A name that ends in a slash has no filename part: "res/ui/" is made as a folder,
           // "res/ui/a.png" is unpacked as a file.
           return name && (name->has_filename() ? unpackFile(*name) : unpackFolder(*name));
         });
}

// Before anything is written: every entry stays in the folder and leaves the game's own files
// alone, and together they are not too large to unpack. Each entry refused is logged.
bool UpdateArchive::isAcceptable() {
  // A refused entry only clears this flag, so the walk goes on and logs the others too; an
  // unreadable name ends it.
  bool acceptable = true;
  uint64_t announcedBytes = 0;
  const bool isReadable = eachEntry([&] {
    uint64_t bytes = 0;
    const std::optional<fs::path> name = readEntryName(&bytes);
    if (!name) return false;
    if (!staysInside(*name)) {
      acceptable = fail("refused the entry {}, which lies outside the folder", name->string());
    } else if (engine::data_folder::isOwnState(*name)) {
      acceptable = fail("refused the entry {}, which is the game's own", name->string());
    }
    announcedBytes += bytes;
    return true;
  });
  if (!isReadable || !acceptable) return false;
  if (announcedBytes > kMostUnpackedUpdateBytes) {
    return fail("{} would unpack to {} bytes, more than {}", m_archivePath, announcedBytes,
                kMostUnpackedUpdateBytes);
  }
  return true;
}

bool UpdateArchive::eachEntry(const std::function<bool()>& visit) {
  // Going back to the first entry lets the same open archive be walked again.
  if (unzGoToFirstFile(m_zip.get()) != UNZ_OK) return fail("can not read compressed file info");
  for (uint64_t entry = 0; entry < m_entries; ++entry) {
    // The first entry is already current, so the step forward is taken only between entries.
    if (entry > 0 && unzGoToNextFile(m_zip.get()) != UNZ_OK) {
      return fail("can not read next file for decompressing");
    }
    if (!visit()) return false;
  }
  return true;
}

std::optional<fs::path> UpdateArchive::readEntryName(uint64_t* unpackedBytes) {
  std::array<char, kNameBytes> text{};
  unz_file_info entry;
  const int status =
      unzGetCurrentFileInfo(m_zip.get(), &entry, text.data(), text.size(), nullptr, 0, nullptr, 0);
  // A name that fills the buffer would lack its terminating zero or be cut short, so 511 bytes is
  // the longest accepted.
  if (status != UNZ_OK || entry.size_filename >= text.size()) {
    fail("can not read compressed file info");
    return std::nullopt;
  }
  if (unpackedBytes) *unpackedBytes = entry.uncompressed_size;
  return fs::path(text.data());
}

bool UpdateArchive::unpackFolder(const fs::path& name) {
  std::error_code error;
  fs::create_directories(m_aside / name, error);
  // Looking at the target as well finds a file in the folder's way before anything is moved.
  if (error || !canBeFolder(m_folder / name)) {
    return fail("can not create directory {}", (m_folder / name).string());
  }
  return true;
}

bool UpdateArchive::unpackFile(const fs::path& name) {
  // A file needs its folder: one that is installed, or one of an earlier entry.
  if (isFolder(m_folder / name.parent_path()) && !unpackFolder(name.parent_path())) return false;
  if (unzOpenCurrentFile(m_zip.get()) != UNZ_OK) {
    return fail("can not extract file {}", name.string());
  }
  if (!copyEntryData(name)) return false;
  // Closing an entry that was read to its end is when minizip reports a wrong checksum, so this
  // status decides too.
  const int checksumStatus = unzCloseCurrentFile(m_zip.get());
  return checksumStatus == UNZ_OK || fail("can not extract file {}", name.string());
}

bool UpdateArchive::copyEntryData(const fs::path& name) {
  std::ofstream file(m_aside / name, std::ios::binary);
  std::array<char, kReadBytes> buffer;
  // The count is 0 at the end of the entry and negative on an error, which also enters the loop
  // and is caught first.
  while (const int count = unzReadCurrentFile(m_zip.get(), buffer.data(), buffer.size())) {
    if (count < 0) return fail("can not read zip file {}, error code is {}", name.string(), count);
    // Adds up the bytes really produced over all entries, as the sizes that isAcceptable added up
    // are only what the archive states.
    m_unpackedBytes += count;
    if (m_unpackedBytes > kMostUnpackedUpdateBytes) {
      return fail("{} unpacks to more than {} bytes", m_archivePath, kMostUnpackedUpdateBytes);
    }
    if (!file.write(buffer.data(), count)) break;
  }
  // Closing flushes the stream, so a late write error, like a failed open or write before it,
  // shows in the check that follows.
  file.close();
  if (!file || isFolder(m_folder / name)) {
    return fail("can not create decompress destination file {}", (m_folder / name).string());
  }
  return true;
}

bool UpdateArchive::moveIn() {
  // The names are gathered before the first rename, so that the moves don't disturb the walk over
  // the folder.
  std::vector<fs::path> names;  // a folder comes before what it holds
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_aside)) {
    names.push_back(entry.path().lexically_relative(m_aside));
  }
  // The version comes last, so that an update that is cut short is offered again.
  std::ranges::stable_partition(
      names, [](const fs::path& name) { return name.filename() != "version.txt"; });

  // The partition was stable, so folders still precede their contents and exist when the files are
  // renamed into them.
  for (const fs::path& name : names) {
    std::error_code error;
    if (isFolder(m_aside / name)) {
      // A folder that is already installed is no error here, and its other files stay.
      fs::create_directories(m_folder / name, error);
    } else {
      fs::rename(m_aside / name, m_folder / name, error);
    }
    if (error) return fail("can not move in {}: {}", name.string(), error.message());
  }
  return true;
}
