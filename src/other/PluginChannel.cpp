/*
 * Sets up the sales channel's user plugin and turns its results into log lines and one event.
 * onInitPlugins has to run first, since it loads the plugins and registers this object as the
 * listener; the outcome of onLogin then arrives in onActionResult. The plugin is looked up afresh
 * at each use and may be null, in which case onLogin does nothing and the user id is empty.
 */
#include "other/PluginChannel.h"

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "engine/scene/Events.h"
#include "kit/channel/AgentManager.h"

using engine::logInfo;
using engine::logWarning;

namespace {

kit::ProtocolUser* userPlugin() { return kit::AgentManager::getInstance()->getUserPlugin(); }

}  // namespace

PluginChannel* PluginChannel::getInstance() {
  static PluginChannel instance;
  return &instance;
}

void PluginChannel::onInitPlugins() {
  kit::AgentManager* agent = kit::AgentManager::getInstance();
  agent->init(settings::kChannelAppKey, settings::kChannelAppSecret, settings::kChannelPrivateKey,
              std::string(settings::kChannelLoginHost) + "/ThirdSDK/login/");
  agent->loadAllPlugins();
  if (userPlugin()) userPlugin()->setActionListener(this);
}

void PluginChannel::onLogin() {
  if (userPlugin()) userPlugin()->login();
}

std::string PluginChannel::getUserId() const {
  return userPlugin() ? userPlugin()->getUserID() : "";
}

void PluginChannel::onActionResult(kit::ProtocolUser* user, kit::UserActionResultCode code,
                                   const char* msg) {
  using enum kit::UserActionResultCode;
  switch (code) {
    case InitFailed: return logWarning("PluginChannel::onActionResult - Init Fail. {}", msg);
    case LoginSucceeded:
      // An empty text means that the login set no id aside, and then no event goes out.
      if (!user->getSetAside().empty()) {
        engine::dispatchEvent(kGuestIdSetAsideEvent, user->getSetAside());
      }
      // Without the user id: whoever reads it could sign in as this player.
      return logInfo("PluginChannel::onActionResult - Login Success. PluginID: {}",
                     user->getPluginId());
    case LoginFailed: return logWarning("PluginChannel::onActionResult - Login Fail. {}", msg);
    case LoginCancelled: return logInfo("PluginChannel::onActionResult - Login Cancel.");
    // Any other result code is passed over without a log line.
    default: return;
  }
}
