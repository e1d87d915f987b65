// Pumps the voice kit once a frame, whichever scene is running.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Scheduler.h"
#include "kit/voice/YVPlatform.h"

namespace kit {

class DispatchMsgNode : public engine::Ref {
 public:
  ~DispatchMsgNode() override { engine::Scheduler::getInstance()->unscheduleAll(this); }

  // Starting it again changes nothing.
  void startDispatch() {
    engine::Scheduler::getInstance()->schedule(this, "update", 0, [](float seconds) {
      YVPlatform::getSingletonPtr()->updateSdk(seconds);
    });
  }
};

}  // namespace kit
