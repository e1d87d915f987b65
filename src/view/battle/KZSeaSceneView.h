// The scenery of a chapter that is travelled by ship.
#pragma once

#include "view/battle/KZFightSceneView.h"

class KZSeaSceneView : public KZFightSceneView {
 public:
  static KZSeaSceneView* create(Size size, unsigned sceneId) {
    return makeAndInit<KZSeaSceneView>(size, sceneId);
  }

  bool init(Size size, unsigned sceneId);
};
