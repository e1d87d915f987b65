// What the mail screen and its list ask of the mailbox.
#pragma once

#include <vector>

#include "model/player/SocialInfo.h"

class KZMailViewDelegate {
 public:
  virtual ~KZMailViewDelegate() = default;

  virtual void onButtonMailCloseTouch() = 0;
  virtual void onButtonReceiveTouch() = 0;
  // Takes the attachments of the mail in that row.
  virtual void sendInfomationToServer(int index) = 0;
  virtual const std::vector<CLIENT_MAIL_INFO>& getPlayerMailInfo() const = 0;
};
