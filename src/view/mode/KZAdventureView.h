// The frame of the adventure screen, round the list of its kinds.
#pragma once

#include "view/widget/KZViewBase.h"

class KZAdventureView : public KZViewBase {
 public:
  static KZAdventureView* create(Size size) { return makeAndInit<KZAdventureView>(size); }
  bool init(Size size) { return loadScene("AdventureLayer.csb", size) != nullptr; }

  Node* getListPanel() { return find("Panel_AdventureList"); }
};
