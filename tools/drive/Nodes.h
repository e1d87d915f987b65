// Finds and describes the nodes that the running scene shows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

namespace drive {

// A path is names joined by slashes, each looked for anywhere below the one before. A class name
// will do for a name, and "Slot[2]" is the third shown "Slot" in drawing order.
std::vector<engine::Node*> findShown(std::string_view path);

// Every shown node, in drawing order.
std::vector<engine::Node*> shownNodes();

// The texts shown at and below the node, joined by spaces.
std::string textOf(engine::Node& node);

// Its name, or its class when it has none.
std::string nameOf(const engine::Node& node);
std::string pathOf(const engine::Node& node);

// A line for each shown node, with its name, class, box and text.
std::string describeTree();

int countNodes(const engine::Node& root);

}  // namespace drive
