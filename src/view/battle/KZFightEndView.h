// The banner of victory or defeat over a finished fight. Its creator removes it.
#pragma once

#include "engine/Prelude.h"

struct _FIGHT_RESULT {
  enum Enum : int { None, Win, Lose };
};

class KZFightEndView : public ColorLayer {
 public:
  // A victory shakes `shakeNode`, or the running scene when that is null.
  static KZFightEndView* create(_FIGHT_RESULT::Enum result, Size size, Node* shakeNode) {
    return makeAndInit<KZFightEndView>(result, size, shakeNode);
  }

  KZFightEndView();

  bool init(_FIGHT_RESULT::Enum result, Size size, Node* shakeNode);

 private:
  void showVictory(Node* shakeNode);
  void showDefeat();
};
