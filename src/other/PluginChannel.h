// Starts the sales channel, asks it to sign the player in, and logs how that went.
#pragma once

#include <string>

#include "kit/channel/ProtocolUser.h"

class PluginChannel : public kit::UserActionListener {
 public:
  // A damaged guest id was set aside and a new guest signed in. It carries where the old id lies,
  // as a std::string.
  static constexpr const char* kGuestIdSetAsideEvent = "guest_id_set_aside_event";

  static PluginChannel* getInstance();

  void onInitPlugins();
  void onLogin();

  // Empty while nobody is signed in.
  std::string getUserId() const;

  void onActionResult(kit::ProtocolUser* user, kit::UserActionResultCode code,
                      const char* msg) override;
};
