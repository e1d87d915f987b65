/*
 * Turns the version service's reply into a record and checks a downloaded file against it. A reply
 * that lacks a field, or has one of the wrong type, becomes BadReply with the other fields left at
 * their defaults.
 */
#include "other/update/DownloadInfo.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>
#include <rapidjson/document.h>
#include <strings.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>
#include <utility>

namespace {

constexpr int kKilobyte = 1024;
constexpr int kMegabyte = 1024 * kKilobyte;

// A missing member or one of another type gives false and leaves `out` as it was.
bool readKey(const rapidjson::Value& object, const char* key, std::string& out) {
  const auto member = object.FindMember(key);
  if (member == object.MemberEnd() || !member->value.IsString()) return false;
  out = member->value.GetString();
  return true;
}

bool readKey(const rapidjson::Value& object, const char* key, int& out) {
  const auto member = object.FindMember(key);
  if (member == object.MemberEnd() || !member->value.IsInt()) return false;
  out = member->value.GetInt();
  return true;
}

// Without separators, "." or "..", the name can't lead into another folder.
bool isPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == name.npos;
}

std::string md5OfFile(const std::string& path) {
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> hash(EVP_MD_CTX_new(),
                                                                     EVP_MD_CTX_free);
  // The empty text returned here matches nothing, since matches() rules out an empty published
  // digest.
  if (!EVP_DigestInit(hash.get(), EVP_md5())) return {};
  std::ifstream file(path, std::ios::binary);
  std::array<char, 64 * kKilobyte> buffer;
  // The last block usually comes up short and fails the stream, so the loop goes by gcount: 70000
  // bytes arrive as 65536, then 4464, then 0.
  while (file.read(buffer.data(), buffer.size()).gcount() > 0) {
    EVP_DigestUpdate(hash.get(), buffer.data(), file.gcount());
  }
  std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
  EVP_DigestFinal(hash.get(), digest.data(), nullptr);
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace

_DOWNLOAD_INFO _DOWNLOAD_INFO::parse(const std::string& reply) {
  rapidjson::Document json;
  // Iterative parsing keeps a deeply nested reply from using up the call stack.
  json.Parse<rapidjson::kParseIterativeFlag>(reply.c_str());
  _DOWNLOAD_INFO info;
  int kind = 0;
  const bool isWhole =
      !json.HasParseError() && json.IsObject() && readKey(json, "new_version", info.new_version) &&
      readKey(json, "update", kind) && readKey(json, "download_url", info.download_url) &&
      readKey(json, "file_size", info.file_size) && readKey(json, "md5", info.md5) &&
      readKey(json, "file_name", info.file_name);
  info.update = static_cast<UpdateKind>(kind);
  // The file name is checked only when there is something to download, so a Current reply may
  // carry an empty one.
  if (!isWhole || (info.offersDownload() && !isPlainName(info.file_name))) {
    return {.update = UpdateKind::BadReply};
  }
  return info;
}

bool _DOWNLOAD_INFO::offersDownload() const {
  return update == UpdateKind::Package || update == UpdateKind::Patch ||
         update == UpdateKind::Resources;
}

std::string _DOWNLOAD_INFO::sizeText() const {
  const float bytes = file_size;
  // 1572864 bytes give "1.50MB" and 12288 give "12.00KB".
  return file_size >= kMegabyte ? fmt::format("{:.2f}MB", bytes / kMegabyte)
                                : fmt::format("{:.2f}KB", bytes / kKilobyte);
}

bool _DOWNLOAD_INFO::matches(const std::string& path) const {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  // The cheap size check spares hashing a file of the wrong length, and a negative file_size
  // equals no size.
  if (error || std::cmp_not_equal(size, file_size)) return false;
  // Case is ignored because md5OfFile writes lower-case digits and the service may not.
  return !md5.empty() && strcasecmp(md5.c_str(), md5OfFile(path).c_str()) == 0;
}
