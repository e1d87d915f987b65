// What the screen of the daily activities reports to its controller.
#pragma once

class KZActivityViewDelegate {
 public:
  virtual ~KZActivityViewDelegate() = default;

  // The button of the task in that row.
  virtual void onButtonGetReward(int index) = 0;
  // A box on the bar of points.
  virtual void onImageViewGetReward(int index) = 0;
};
