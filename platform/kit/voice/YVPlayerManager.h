// Logs the player in to the voice kit, which then joins its channels by itself.
#pragma once

#include "kit/voice/YVListern.h"

namespace kit {

class YVPlatform;

struct YVUserInfo {
  std::string userId;
  std::string nickname;
};

class YVPlayerManager {
 public:
  explicit YVPlayerManager(YVPlatform& platform) : m_platform(platform) {}

  void cpLogin(const std::string& uid, const std::string& nickname);
  const YVUserInfo& getLoginUserInfo() const { return m_user; }

 private:
  YVPlatform& m_platform;
  YVUserInfo m_user;
};

}  // namespace kit
