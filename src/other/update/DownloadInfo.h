// What the version service says about the installed client.
#pragma once

#include <string>

enum class UpdateKind { Current = 1, Package, Patch, Resources, BadReply };

struct _DOWNLOAD_INFO {
  // The service's JSON; its `update` is BadReply unless the reply is whole and safe to act on.
  static _DOWNLOAD_INFO parse(const std::string& reply);

  bool offersDownload() const;

  // As in "1.50MB" or "12.00KB".
  std::string sizeText() const;

  // Whether that file has the published size and digest. Without a digest nothing matches.
  bool matches(const std::string& path) const;

  std::string new_version;
  UpdateKind update = UpdateKind::Current;
  std::string download_url;
  int file_size = 0;
  std::string file_name;
  std::string md5;
};
