// The challenge of tapping one button a number of times.
#pragma once

#include "view/battle/qte/QTELayer.h"

// Counts taps down in m_remaining through the touch hooks of QTELayer, within its fixed tapping
// time.
class QTECountClick : public QTELayer {
 public:
  static QTECountClick* create(const std::string& file, int count) {
    return makeAndInit<QTECountClick>(file, count);
  }
  bool init(const std::string& file, int count);

 private:
  bool onPress(Vec2 location) override;
  void onSlide(Vec2 location) override;
  void onLift(bool cancelled) override;
  // Running out of time earns Good, even without a single tap.
  Grade timeOutGrade() const override { return Grade::Good; }

  void showRemaining();
  void showPressed();
  void showReleased();

  Sprite* m_button = nullptr;
  int m_remaining = 0;
};
