// The day's tasks, and the boxes that their points open.
#pragma once

#include "view/social/ChestTrackView.h"
#include "view/social/KZActivityViewDelegate.h"

class KZActivityView : public ChestTrackView {
 public:
  bool init(Size size, KZActivityViewDelegate& delegate);

  // Lists the tasks afresh, in their present order.
  void showTasks();
  void refreshViewDisplay();

 private:
  void close();

  KZActivityViewDelegate* m_delegate = nullptr;
};
