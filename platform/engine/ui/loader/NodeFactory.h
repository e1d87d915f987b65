// Makes the node that one element of a scene file stands for, without its size, place or children.
#pragma once

#include "engine/ui/SceneFile.h"
#include "engine/ui/loader/SceneElement.h"

namespace engine {

// Null, and reported, for an element of an unknown kind.
Node* makeNode(const SceneElement& element, const TextLookup& lookup);

}  // namespace engine
