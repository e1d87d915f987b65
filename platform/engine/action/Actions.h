// The ready-made actions, as in `node->runAction(act::sequence({act::fadeOut(1), act::hide()}))`.
// Each call makes a new action, for one node. Durations are in seconds and come first.
#pragma once

#include <functional>
#include <vector>

#include "engine/action/IntervalAction.h"
#include "engine/core/Geometry.h"

namespace engine {
class SpriteFrame;
}

namespace engine::act {

// --- Movement --- Moves that run at the same time add up.

IntervalAction* moveTo(float seconds, Vec2 position);
IntervalAction* moveBy(float seconds, Vec2 offset);  // reversible
IntervalAction* jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
IntervalAction* jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
IntervalAction* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 position);

// --- Shape and look ---

IntervalAction* scaleTo(float seconds, float scale);
IntervalAction* scaleTo(float seconds, float x, float y);
IntervalAction* rotateTo(float seconds, float degrees);  // the shorter way round
IntervalAction* rotateBy(float seconds, float degrees);
IntervalAction* fadeTo(float seconds, uint8_t opacity);
IntervalAction* fadeIn(float seconds);   // reversible
IntervalAction* fadeOut(float seconds);  // reversible
IntervalAction* tintTo(float seconds, Color3B color);
// Leaves the node as visible as it was before.
IntervalAction* blink(float seconds, int blinks);
// Shows the frames on a Sprite, which keeps the last one.
IntervalAction* animate(const std::vector<SpriteFrame*>& frames, float secondsPerFrame);

// --- Instants ---

IntervalAction* call(std::function<void()> callback);
IntervalAction* show();
IntervalAction* hide();
IntervalAction* place(Vec2 position);
IntervalAction* removeSelf();

// --- Combinations ---

IntervalAction* delay(float seconds);
IntervalAction* sequence(const std::vector<IntervalAction*>& steps);
// All at once, for as long as the longest.
IntervalAction* spawn(const std::vector<IntervalAction*>& parts);
IntervalAction* repeat(IntervalAction* action, int times);
// May also end a sequence or be part of a spawn.
IntervalAction* repeatForever(IntervalAction* action);

// --- Easings ---

IntervalAction* easeIn(IntervalAction* action, float rate);
IntervalAction* easeOut(IntervalAction* action, float rate);
IntervalAction* easeSineInOut(IntervalAction* action);
IntervalAction* easeBackIn(IntervalAction* action);
IntervalAction* easeBackOut(IntervalAction* action);
IntervalAction* easeBackInOut(IntervalAction* action);
IntervalAction* easeBounceOut(IntervalAction* action);
IntervalAction* easeBounceInOut(IntervalAction* action);

}  // namespace engine::act
