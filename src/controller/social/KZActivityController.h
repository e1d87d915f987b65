// The daily activities: leads to each task, and claims the rewards of tasks and boxes.
#pragma once

#include "engine/Prelude.h"
#include "model/config/CommonRecords.h"
#include "view/social/KZActivityViewDelegate.h"

class KZActivityView;

class KZActivityController : public Node, public KZActivityViewDelegate {
 public:
  static KZActivityController* create(Size size) { return makeAndInit<KZActivityController>(size); }
  bool init(Size size);

  void onButtonGetReward(int index) override;
  void onImageViewGetReward(int index) override;

 private:
  // Shows the player's progress; true when something can be claimed.
  bool refresh();
  void goTo(_ACTIVE_TASK_TYPE::Enum task);
  void onTaskClaimed();
  void onBoxOpened(const Event& event);
  void announceProgress();

  KZActivityView* m_view = nullptr;
  EVERYDAYACTIVITY m_taskAskedFor;
  int m_boxAskedFor = 0;  // by the points that it needs
};
