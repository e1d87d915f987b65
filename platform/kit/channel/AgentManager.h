// The sales channel through which the game was installed. On a desktop there is none but a guest's.
#pragma once

#include <memory>
#include <string>

#include "kit/channel/ProtocolUser.h"

namespace kit {

class AgentManager {
 public:
  static AgentManager* getInstance();

  void init(const std::string& appKey, const std::string& appSecret, const std::string& privateKey,
            const std::string& loginServiceAddress);
  void loadAllPlugins();

  // Null until the plug-ins are loaded.
  ProtocolUser* getUserPlugin() const { return m_user.get(); }

  // Empty: the game did not come from any shop.
  std::string getChannelId() const { return {}; }

 private:
  std::unique_ptr<ProtocolUser> m_user;
};

}  // namespace kit
