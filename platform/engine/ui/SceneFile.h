// Builds the nodes that a scene file describes; docs/scenes.md has the format.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Director.h"

namespace engine {

// The root, at (0, 0), laid out for that area. Null, and logged, when the file cannot be read.
Node* loadSceneFile(const std::string& name, Size area = visibleSize());

// Tells scene files the text for a language key.
using TextLookup = std::function<std::string(const std::string& key)>;
void setSceneTextLookup(TextLookup lookup);

}  // namespace engine
