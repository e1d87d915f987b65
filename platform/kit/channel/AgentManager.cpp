/*
 * Holds the process's one sales channel and creates its user plug-in; the keys given to init() are
 * neither stored nor used.
 */
#include "kit/channel/AgentManager.h"

#include "engine/core/Log.h"

namespace kit {

AgentManager* AgentManager::getInstance() {
  static AgentManager instance;
  return &instance;
}

void AgentManager::init(const std::string& appKey, const std::string& appSecret,
                        const std::string& privateKey, const std::string& loginServiceAddress) {
  if (appKey.empty() && appSecret.empty() && privateKey.empty()) return;
  engine::logInfo("sales channel: guests sign in locally, without the keys and without {}",
                  loginServiceAddress);
}

// A second call destroys the earlier plug-in, and with it the listener that was set on it.
void AgentManager::loadAllPlugins() { m_user = std::make_unique<ProtocolUser>(); }

}  // namespace kit
