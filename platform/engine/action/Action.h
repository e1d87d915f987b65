// Something that a node does over time; see Node::runAction.
#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
 public:
  // Called when a node is given the action, and again whenever it is to start over.
  virtual void start(Node* target) = 0;

  // Called once a frame while the target is running, until it answers true for "finished".
  virtual bool step(float seconds) = 0;
};

}  // namespace engine
