// A node of the visible size that is positioned by its bottom left corner.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
 public:
  Layer();
};

}  // namespace engine
