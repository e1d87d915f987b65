/*
 * Remembers the user and opens the relay connection; the nickname stays here, and only the id is
 * sent.
 */
#include "kit/voice/YVPlayerManager.h"

#include "kit/voice/YVPlatform.h"

namespace kit {

void YVPlayerManager::cpLogin(const std::string& uid, const std::string& nickname) {
  m_user = {uid, nickname};
  m_platform.m_link.logIn(m_platform.m_config.getConfig<std::string>(ConfigType::RelayAddress),
                          uid);
}

}  // namespace kit
