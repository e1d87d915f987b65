// A reply model: it turns the server's replies into state and named events.
#pragma once

#include "engine/core/Ref.h"

class NetData;

class KZModelObject : public engine::Ref {
 public:
  virtual void onUpdate(const NetData* reply) = 0;
};
