// How a local server is set up.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace server {

struct Options {
  // The one that the shipped api.xml names.
  static constexpr uint16_t kUsualPort = 8620;

  // The protocol has no passwords, so only this machine is let in unless told otherwise.
  std::string address = "127.0.0.1";
  uint16_t port = 0;              // 0 takes any free one
  std::filesystem::path dataDir;  // without one, roles are kept in memory
  uint64_t seed = 1;
  bool veteran = false;  // new roles start with everything open
};

}  // namespace server
