// One daily task: its progress, its reward, and a button that leads to it or claims the reward.
#pragma once

#include "view/widget/KZViewBase.h"

class KZActivitySlotView : public KZViewBase {
 public:
  bool init(const EVERYDAYACTIVITY& task, Size size, std::function<void()> onButton);

 private:
  void setItemContent(const std::string& format, int target, int progress, bool taken);
  void setItemReward(s_ITEM_MAIN_TYPE::Enum mainType, unsigned id, int count);
  void setItemRewardNum(int points) { setText("Aitem_rewardnum", fmt::format("X{}", points)); }
};
