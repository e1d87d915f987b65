/*
 * Packs an update's bytes together with their size and MD5 digest, and describes the result as
 * JSON to a client that asks whether it is up to date. of() works the digest out once, so
 * describe() can answer each check from stored fields.
 */
#include "server/core/Release.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <array>

namespace server {

Release Release::of(Kind kind, std::string version, std::string fileName, std::string content) {
  std::array<unsigned char, 16> digest{};
  EVP_Digest(content.data(), content.size(), digest.data(), nullptr, EVP_md5(), nullptr);
  // Read here because the braces below are evaluated in order, and by then content has been moved
  // from.
  const size_t size = content.size();
  return {kind,
          std::move(version),
          std::move(fileName),
          std::move(content),
          size,
          fmt::format("{:02x}", fmt::join(digest, ""))};
}

HttpReply Release::describe(std::string_view host, std::string_view installedVersion) const {
  rapidjson::StringBuffer buffer;
  rapidjson::Writer<rapidjson::StringBuffer> json(buffer);
  const auto text = [&json](const char* key, std::string_view value) {
    json.Key(key);
    json.String(value.data(), value.size());
  };

  json.StartObject();
  json.Key("update");
  // A client that already has this version is told Current, whatever kind is on offer.
  json.Int(installedVersion == version ? Current : kind);
  text("new_version", kind == Current ? installedVersion : version);
  text("download_url", fmt::format("http://{}{}", host, kDownloadPath));
  text("file_name", fileName);
  text("md5", md5);
  json.Key("file_size");
  json.Uint64(size);
  json.EndObject();
  return {buffer.GetString()};
}

}  // namespace server
