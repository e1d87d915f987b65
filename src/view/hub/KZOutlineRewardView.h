// The popup that tells what the team earned while the player was away.
#pragma once

#include "view/widget/KZViewBase.h"

namespace gameobj {
class OfflineAward;
}

class KZOutlineRewardView : public KZViewBase {
 public:
  bool init();
  void setOutLineFightReward(const gameobj::OfflineAward& award);

 private:
  void setClosePanel();
  void onButtonClosePanel();
  void setTextString(int value, const std::string& name) { setText(name, value); }
};
