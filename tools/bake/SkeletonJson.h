// Writes a rig in the engine's skeleton format.
#pragma once

#include "bake/Rig.h"

namespace bake {

// One animation of the file: a source <animation>, seen from the front or from behind.
struct Take {
  std::string name;
  Element animation;
  bool fromBehind = false;
};

// `atlas` is the sheet that holds the images. Slots whose image it lacks are left out.
std::string skeletonJson(const Rig& source, const Element& atlas, const std::vector<Take>& takes);

}  // namespace bake
