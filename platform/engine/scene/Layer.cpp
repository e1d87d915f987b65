/*
 * Reads the visible size once, at construction; a later change of it leaves existing layers as
 * they are.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
  Node::setContentSize(visibleSize());
  setAnchorPoint(kAnchorMiddle);
  setIgnoreAnchorForPosition(true);
}

}  // namespace engine
