/*
 * Packs the flag and the button into an s_MAIN_FUNCTION_TIP, which travels as the user data of
 * kFunctionTipEvent.
 */
#include "model/player/PlayerEvents.h"

#include "engine/scene/Events.h"

void dispatchFunctionTip(bool show, e_MAIN_FINCTION_BUTTON button) {
  engine::dispatchEvent(kFunctionTipEvent, s_MAIN_FUNCTION_TIP{show, button});
}
