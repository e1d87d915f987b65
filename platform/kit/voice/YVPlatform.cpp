#include "kit/voice/YVPlatform.h"

#include <utility>

#include "engine/core/Log.h"

namespace kit {

YVPlatform* YVPlatform::getSingletonPtr() {
  static YVPlatform instance;
  return &instance;
}

void YVPlatform::init() {
  post([this] {
    engine::logDebug("voice kit: ready, with its files in {}",
                     m_config.getConfig<std::string>(ConfigType::TemporaryFolder));
  });
}

void YVPlatform::updateSdk(float) {
  for (const auto& deliver : std::exchange(m_results, {})) deliver();
}

}  // namespace kit
