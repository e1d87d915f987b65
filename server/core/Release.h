// An update on offer to every client of another version.
#pragma once

#include <string>
#include <string_view>

#include "server/net/HttpReply.h"

namespace server {

struct Release {
  enum Kind { Current = 1, Package, Patch, Resources };

  // The file is served from memory under this one path, so no request ever names a file on disk.
  static constexpr std::string_view kDownloadPath = "/update/file";

  // Fills in the size and the digest.
  static Release of(Kind kind, std::string version, std::string fileName, std::string content);

  // The version check's reply to a client that reached us at `host`.
  HttpReply describe(std::string_view host, std::string_view installedVersion) const;

  Kind kind = Current;
  std::string version;
  std::string fileName;
  std::string content;
  size_t size = 0;
  std::string md5;
};

}  // namespace server
