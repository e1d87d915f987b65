// The scenery of a chapter that is travelled by cart. The heroes get off it to fight.
#pragma once

#include "view/battle/KZFightSceneView.h"

class KZHorseSceneView : public KZFightSceneView {
 public:
  static KZHorseSceneView* create(Size size, unsigned sceneId) {
    return makeAndInit<KZHorseSceneView>(size, sceneId);
  }

  bool init(Size size, unsigned sceneId);

  void onStartSceneUpdate() override;
  void onStopSceneUpdate() override;

 private:
  void onUpdataHorseCar();
  // Stands the cart level, to turn about its left or its right edge.
  void settle(bool aboutRightEdge);
};
