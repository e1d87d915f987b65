// The flash in which the fighting power rolls from its old value up to the new one.
#pragma once

#include "engine/Prelude.h"

class KZFightScrollView : public Layer {
 public:
  // Shows a rise on the running scene, in the overlay on show if there is one. Anything else ends
  // the one on show, and gives null.
  static KZFightScrollView* create(int oldValue, int newValue);

  KZFightScrollView();

  void update(float seconds) override;

 private:
  void setFightChangeValue(int oldValue, int newValue);
  void showGain();

  GlyphLabel* m_digits = nullptr;
  int m_current = 0;
  int m_target = 0;
  int m_difference = 0;
};

// Shows the flash when the team's power is no longer what it was.
void showPowerChange(int powerBefore);
