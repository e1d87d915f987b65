// Starts the sales channel, asks it to sign the player in, and logs how that went.
#pragma once

#include <string>

#include "kit/channel/ProtocolUser.h"

class PluginChannel : public kit::UserActionListener {
 public:
  static PluginChannel* getInstance();

  void onInitPlugins();
  void onLogin();

  // Empty while nobody is signed in.
  std::string getUserId() const;

  void onActionResult(kit::ProtocolUser* user, kit::UserActionResultCode code,
                      const char* msg) override;
};
