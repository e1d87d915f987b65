// What lies over the screens, on the running scene itself.
#pragma once

#include "engine/Prelude.h"

struct OverlayOrder {
  enum Enum : int {
    Guide = 100,
    Wait = 102,
    InputBlocker = 103,
    Reward = 104,
    Success = 105,
    ItemInformation = 106,
    Tip = 107,
    Confirmation = 108,
    FightPower = 108,
    FunctionOpen = 109,
    HeroGain = 127,
    Notice = 127,
  };
};

// A black sheet of the visible size that swallows every touch.
inline Layout* makeBackdrop(uint8_t opacity) {
  auto* backdrop = make<Layout>(visibleSize());
  backdrop->setFill({kBlack, opacity});
  backdrop->setTouchEnabled(true);
  return backdrop;
}

// The overlay of that name on the running scene, if it is there.
template <class T>
T* findOverlay(std::string_view name) {
  return dynamic_cast<T*>(runningScene()->getChildByName(name));
}
