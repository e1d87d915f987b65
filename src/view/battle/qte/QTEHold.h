// The challenge of holding a button until its ring is full.
#pragma once

#include "view/battle/qte/QTELayer.h"

// Measures one unbroken hold in update and shows it as a ring, with the touch hooks starting and
// ending it.
class QTEHold : public QTELayer {
 public:
  static QTEHold* create(const std::string& file, float holdTime, float limit) {
    return makeAndInit<QTEHold>(file, holdTime, limit);
  }
  bool init(const std::string& file, float holdTime, float limit);

  void update(float seconds) override;

 private:
  bool onPress(Vec2 location) override;
  void onSlide(Vec2 location) override;
  void onLift(bool cancelled) override;
  Grade timeOutGrade() const override;

  void addSuckEffect(Vec2 position);
  void letGo();

  Sprite* m_button = nullptr;
  ProgressTimer* m_ring = nullptr;
  float m_holdTime = 0;
  // Seconds held so far. It needs no reset, because letting go ends the challenge.
  float m_held = 0;
  bool m_holding = false;
};
