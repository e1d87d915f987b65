// Loops the keyed tracks of a scene file on nodes that were built from it.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {

// Each track moves the node of its name at or below `root`, for as long as `root` runs.
void playTimeline(Node* root, const std::string& sceneFile, int firstFrame, int lastFrame);

}  // namespace engine
