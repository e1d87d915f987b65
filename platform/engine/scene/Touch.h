// The finger on the screen, in the screen's design units.
#pragma once

#include "engine/core/Geometry.h"

namespace engine {

struct Touch {
  Vec2 location;
  Vec2 previous;
  Vec2 start;

  Vec2 delta() const { return location - previous; }
};

}  // namespace engine
