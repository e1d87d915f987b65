// The root of what the director shows.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class Scene : public Layer {};

}  // namespace engine
