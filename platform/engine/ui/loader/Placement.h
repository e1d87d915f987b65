// Sizes and places the nodes of a scene file, singly or in rows, columns and grids.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/loader/SceneElement.h"

namespace engine {

struct BuiltNode {
  const SceneElement* element;
  Node* node;
};

// The length that the element asks for on that axis, if any.
std::optional<float> givenLength(const SceneElement& element, const Axis& axis, Size parent);

// Whether the element lines its children up.
bool hasFlow(const SceneElement& element);

// Places the children of `parent` in an area of that size, and returns the size: on an axis where
// it is 0, a parent that lines its children up takes that of its content.
Size placeChildren(const SceneElement& parent, Size size, const std::vector<BuiltNode>& children);

}  // namespace engine
