// The month's calendar of daily rewards, and the packages for signing often.
#pragma once

#include "view/social/ChestTrackView.h"
#include "view/social/KZSignViewDelegate.h"

class KZSignView : public ChestTrackView {
 public:
  bool init(Size size, KZSignViewDelegate& delegate);

  // Fills the calendar, and scrolls to the next day to sign.
  void showCalendar();
  void onShowSignDisplay(const SignState& state);

 private:
  void close();

  KZSignViewDelegate* m_delegate = nullptr;
  TableView* m_calendar = nullptr;
};
