// A picture that can take touches.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class ImageView : public Widget {
 public:
  using Widget::Widget;
};

}  // namespace engine
