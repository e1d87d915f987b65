// The voice and channel-chat kit. Its results wait in a queue until the frame's pump hands them
// out.
#pragma once

#include <functional>
#include <vector>

#include "kit/voice/YVConfigManager.h"

namespace kit {

class YVPlatform {
 public:
  static YVPlatform* getSingletonPtr();

  YVConfigManager& getConfigManager() { return m_config; }

  // Starts the kit with the settings given so far.
  void init();

  // Delivers the results that were queued before this call.
  void updateSdk(float seconds);

 private:
  void post(std::function<void()> result) { m_results.push_back(std::move(result)); }

  YVConfigManager m_config;
  std::vector<std::function<void()>> m_results;
};

}  // namespace kit
