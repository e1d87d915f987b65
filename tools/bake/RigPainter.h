// Draws a rig's images, inked and shaded: one by one for its atlas, or together as a portrait.
#pragma once

#include "bake/Rig.h"

namespace bake {

// A <sheet> of the rig's images, each cut to what it shows. Every frame also has an "area": its
// left, bottom, width and height in the space of a bone.
Element atlasOf(const Rig& rig);

// The figure at rest, from the front, with the middle of its face at the origin. The element names
// the "mood", and its children, which may use the figure's palette, lie behind.
Element likenessOf(const Rig& rig, const Element& request);

}  // namespace bake
