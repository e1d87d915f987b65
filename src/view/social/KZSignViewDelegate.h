// What the sign-in screen and its calendar ask of their controller.
#pragma once

#include "model/config/CommonRecords.h"

class KZSignViewDelegate {
 public:
  // In place of a day's position: the button that signs for today.
  static constexpr int kSignButton = -1;

  virtual ~KZSignViewDelegate() = default;

  virtual void onButtonGetReward(int position) = 0;
  virtual void onButtonPackageReward(int index) = 0;
  // Without days or packages while the month is not known.
  virtual const SIGNACTIVITY& getMonth() const = 0;
};
