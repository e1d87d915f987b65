// The actions that change one property of a node.
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

namespace engine::act {
namespace {

constexpr float kFullTurn = 360;
constexpr uint8_t kOpaque = 255;

// For tweens that cannot be undone.
struct NoUndo {};

// Reads what it needs of its node each time it starts, so that it can be repeated: `begin` gives
// the state that `apply` moves on. Both are made once, so a restart costs no memory. `undo` makes
// the reverse, given the duration. All are held in place, and what each frame reads comes first.
template <class Begin, class Apply, class Undo = NoUndo>
class Tween : public IntervalAction {
 public:
  using State = std::invoke_result_t<Begin, Node*>;

  Tween(float seconds, Begin begin, Apply apply, Undo undo)
      : IntervalAction(seconds),
        m_begin(std::move(begin)),
        m_apply(std::move(apply)),
        m_undo(std::move(undo)) {}

  IntervalAction* reverse() const override {
    // Has to be decided at compile time: NoUndo cannot be called, so the other branch would not
    // compile for it.
    if constexpr (std::is_same_v<Undo, NoUndo>) {
      return nullptr;
    } else {
      return m_undo(getDuration());
    }
  }

 private:
  // Runs at every start, so a repeated moveBy goes on from where the last lap left the node.
  void onStart() override { m_state = m_begin(getTarget()); }
  // The state is handed over as it lies here, so an `apply` that takes it by reference, as in
  // `following`, can keep notes in it from frame to frame.
  void update(float progress) override { m_apply(getTarget(), m_state, progress); }

  [[no_unique_address]] Begin m_begin;
  [[no_unique_address]] Apply m_apply;
  // Needs a state that can be made without arguments; onStart replaces it before the first update.
  State m_state{};
  [[no_unique_address]] Undo m_undo;
};

template <class Begin, class Apply, class Undo = NoUndo>
IntervalAction* tween(float seconds, Begin begin, Apply apply, Undo undo = {}) {
  return make<Tween<Begin, Apply, Undo>>(seconds, std::move(begin), std::move(apply),
                                         std::move(undo));
}

// Acts in onFinish, which advanceTo reaches once per start. Starting it has no effect yet; that
// comes with the first advance.
class Instant : public IntervalAction {
 public:
  explicit Instant(std::function<void(Node*)> effect)
      : IntervalAction(0), m_effect(std::move(effect)) {}

 private:
  void onFinish() override { m_effect(getTarget()); }

  std::function<void(Node*)> m_effect;
};

// Where a path started, where it last put its node, and what else has moved the node since.
struct Trail {
  Vec2 start;
  Vec2 last;
  // The sum of all movement that did not come from this path.
  Vec2 drift;
};

// Follows a path, and carries along whatever else moves the node meanwhile.
template <class Path, class Undo = NoUndo>
IntervalAction* following(float seconds, Path path, Undo undo = {}) {
  return tween(
      seconds,
      [](Node* node) {
        return Trail{node->getPosition(), node->getPosition(), {}};
      },
      [path](Node* node, Trail& trail, float t) {
        // If the path put the node at x = 10 and it now stands at 13, the drift grows by 3 and the
        // rest of the path lies 3 further on. Two moves at once add up because each takes the
        // other's steps for drift. This must come before `last` is overwritten.
        trail.drift += node->getPosition() - trail.last;
        trail.last = path(trail.start, t) + trail.drift;
        node->setPosition(trail.last);
      },
      std::move(undo));
}

Vec2 mix(Vec2 from, Vec2 to, float t) {
  // std::lerp gives exactly `to` at t = 1, so a move ends on the very point asked for. Beyond 0
  // and 1 it runs past the ends, as the overshooting easings need.
  return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

uint8_t mix(uint8_t from, uint8_t to, float t) {
  // The clamp is for easings that overshoot: from 200 to 255 at t = 1.1 comes to about 260, which
  // does not fit in a byte.
  return static_cast<uint8_t>(std::clamp<long>(std::lround(from + (to - from) * t), 0, kOpaque));
}

// How far the current one of `count` equal cycles has come, from 0 up to 1.
float phase(float progress, int count) {
  // Progress 0.5 of 3 cycles is 1.5, so halfway through the second. At progress 1 the result is 0
  // again, not 1.
  return std::fmod(progress * static_cast<float>(count), 1.f);
}

Vec2 hop(float height, int jumps, float progress) {
  const float t = phase(progress, jumps);
  // A parabola from 0 up to `height` at t = 0.5, where 4 * 0.5 * 0.5 is 1, and back to 0. As phase
  // falls back to 0 at the very end, the last jump lands too.
  return {0, 4 * height * t * (1 - t)};
}

template <class Undo = NoUndo>
IntervalAction* fading(float seconds, uint8_t to, Undo undo = {}) {
  // Sets off from the opacity the node has at the start, so fadeIn shows no change on a node that
  // is already opaque. A partly faded node still takes the full time.
  return tween(
      seconds, [](Node* node) { return node->getOpacity(); },
      [to](Node* node, uint8_t from, float t) { node->setOpacity(mix(from, to, t)); },
      std::move(undo));
}

}  // namespace

IntervalAction* moveTo(float seconds, Vec2 position) {
  return following(seconds, [=](Vec2 start, float t) { return mix(start, position, t); });
}

IntervalAction* moveBy(float seconds, Vec2 offset) {
  // The offset counts from wherever the node is at the start. The undo is itself a moveBy, so the
  // reverse can be reversed again.
  return following(
      seconds, [=](Vec2 start, float t) { return start + offset * t; },
      [=](float duration) { return moveBy(duration, -offset); });
}

IntervalAction* jumpTo(float seconds, Vec2 position, float height, int jumps) {
  return following(seconds, [=](Vec2 start, float t) {
    return mix(start, position, t) + hop(height, jumps, t);
  });
}

IntervalAction* jumpBy(float seconds, Vec2 offset, float height, int jumps) {
  return following(seconds,
                   [=](Vec2 start, float t) { return start + offset * t + hop(height, jumps, t); });
}

IntervalAction* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 position) {
  return following(seconds, [=](Vec2 start, float t) {
    const float u = 1 - t;
    // The four weights add up to 1. At t = 0 only the start counts and at t = 1 only the position;
    // at 0.5 they are 1/8, 3/8, 3/8 and 1/8, so the control points pull on the path without lying
    // on it.
    return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
           position * (t * t * t);
  });
}

IntervalAction* scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

IntervalAction* scaleTo(float seconds, float x, float y) {
  return tween(
      seconds, [](Node* node) { return Vec2(node->getScaleX(), node->getScaleY()); },
      [=](Node* node, Vec2 from, float t) {
        node->setScale(std::lerp(from.x, x, t), std::lerp(from.y, y, t));
      });
}

IntervalAction* rotateTo(float seconds, float degrees) {
  // std::remainder brings the turn to between -180 and 180. From 350 to 10 degrees the difference
  // of -340 becomes 20, so the node goes from -10, the same angle as 350, up to 10. Counting back
  // from the goal makes it end exactly on `degrees`.
  return tween(
      seconds, [=](Node* node) { return std::remainder(degrees - node->getRotation(), kFullTurn); },
      [=](Node* node, float turn, float t) { node->setRotation(degrees - turn * (1 - t)); });
}

IntervalAction* rotateBy(float seconds, float degrees) {
  // Unlike rotateTo, this keeps whole turns in `degrees`: 720 spins the node twice.
  return tween(
      seconds,
      // Whole turns are dropped, or an endless spin would run out of precision.
      [](Node* node) { return std::fmod(node->getRotation(), kFullTurn); },
      [=](Node* node, float from, float t) { node->setRotation(from + degrees * t); });
}

IntervalAction* fadeTo(float seconds, uint8_t opacity) { return fading(seconds, opacity); }

IntervalAction* fadeIn(float seconds) {
  return fading(seconds, kOpaque, [](float duration) { return fadeOut(duration); });
}

IntervalAction* fadeOut(float seconds) {
  return fading(seconds, 0, [](float duration) { return fadeIn(duration); });
}

IntervalAction* tintTo(float seconds, Color3B color) {
  return tween(
      seconds, [](Node* node) { return node->getColor(); },
      [=](Node* node, Color3B from, float t) {
        node->setColor({mix(from.r, color.r, t), mix(from.g, color.g, t), mix(from.b, color.b, t)});
      });
}

IntervalAction* blink(float seconds, int blinks) {
  return tween(
      seconds, [](Node* node) { return node->isVisible(); },
      [=](Node* node, bool wasVisible, float t) {
        // Each cycle is hidden in its first half and shown in its second. The end is a case of its
        // own, since phase is 0 there and would leave the node hidden.
        node->setVisible(t < 1 ? phase(t, blinks) >= 0.5f : wasVisible);
      });
}

IntervalAction* animate(const std::vector<SpriteFrame*>& frames, float secondsPerFrame) {
  const auto count = static_cast<float>(frames.size());
  return tween(
      count * secondsPerFrame, [](Node* node) { return dynamic_cast<Sprite*>(node); },
      [kept = std::vector<RefPtr<SpriteFrame>>(frames.begin(), frames.end()), count](
          Node*, Sprite* sprite, float t) {
        // Has to come before the clamp, whose upper bound would be -1 without frames. On a node
        // that is not a Sprite the action changes nothing but still takes its time.
        if (!sprite || kept.empty()) return;
        // With 4 frames, t = 0.6 gives 2.4 and so frame 2. At t = 1 the product is 4, one past the
        // last, and the clamp holds it at 3.
        sprite->setSpriteFrame(kept[static_cast<size_t>(std::clamp(t * count, 0.f, count - 1))]);
      });
}

IntervalAction* call(std::function<void()> callback) {
  // The callback lives as long as the action and runs again at each repeat, so what it captures
  // has to last that long.
  return make<Instant>([callback = std::move(callback)](Node*) { callback(); });
}

IntervalAction* show() {
  return make<Instant>([](Node* node) { node->setVisible(true); });
}

IntervalAction* hide() {
  return make<Instant>([](Node* node) { node->setVisible(false); });
}

IntervalAction* place(Vec2 position) {
  return make<Instant>([=](Node* node) { node->setPosition(position); });
}

IntervalAction* removeSelf() {
  return make<Instant>([](Node* node) { node->removeFromParent(); });
}

}  // namespace engine::act
