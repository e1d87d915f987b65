// The notice board that opens over the title screen.
#pragma once

#include "view/widget/KZViewBase.h"

class KZPlacardView : public KZViewBase {
 public:
  bool init();
};
