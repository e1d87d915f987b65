// The actions that change one property of a node.
#include <algorithm>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/scene/Sprite.h"

namespace engine::act {
namespace {

constexpr float kFullTurn = 360;
constexpr uint8_t kOpaque = 255;

// Reads where its node starts from each time it starts, so that it can be repeated. What
// `prepare` has captured outlives the function that it returns.
class Tween : public IntervalAction {
 public:
  using Apply = std::function<void(float progress)>;
  using Prepare = std::function<Apply(Node* node)>;
  using Undo = std::function<IntervalAction*()>;

  Tween(float seconds, Prepare prepare, Undo undo = {})
      : IntervalAction(seconds), m_prepare(std::move(prepare)), m_undo(std::move(undo)) {}

  IntervalAction* reverse() const override { return m_undo ? m_undo() : nullptr; }

 private:
  void onStart() override { m_apply = m_prepare(getTarget()); }
  void update(float progress) override { m_apply(progress); }

  Prepare m_prepare;
  Undo m_undo;
  Apply m_apply;
};

class Instant : public IntervalAction {
 public:
  explicit Instant(std::function<void(Node*)> effect)
      : IntervalAction(0), m_effect(std::move(effect)) {}

 private:
  void onFinish() override { m_effect(getTarget()); }

  std::function<void(Node*)> m_effect;
};

// Follows a path, and carries along whatever else moves the node meanwhile.
Tween::Prepare following(std::function<Vec2(Vec2 start, float progress)> path) {
  return [path = std::move(path)](Node* node) {
    const Vec2 start = node->getPosition();
    return [&path, node, start, last = start, drift = Vec2()](float t) mutable {
      drift += node->getPosition() - last;
      last = path(start, t) + drift;
      node->setPosition(last);
    };
  };
}

Vec2 mix(Vec2 from, Vec2 to, float t) {
  return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

uint8_t mix(uint8_t from, uint8_t to, float t) {
  return static_cast<uint8_t>(std::clamp<long>(std::lround(from + (to - from) * t), 0, kOpaque));
}

// How far the current one of `count` equal cycles has come, from 0 up to 1.
float phase(float progress, int count) {
  return std::fmod(progress * static_cast<float>(count), 1.f);
}

Vec2 hop(float height, int jumps, float progress) {
  const float t = phase(progress, jumps);
  return {0, 4 * height * t * (1 - t)};
}

Tween::Prepare fading(uint8_t to) {
  return [to](Node* node) {
    return [=, from = node->getOpacity()](float t) { node->setOpacity(mix(from, to, t)); };
  };
}

}  // namespace

IntervalAction* moveTo(float seconds, Vec2 position) {
  return make<Tween>(seconds,
                     following([=](Vec2 start, float t) { return mix(start, position, t); }));
}

IntervalAction* moveBy(float seconds, Vec2 offset) {
  return make<Tween>(seconds, following([=](Vec2 start, float t) { return start + offset * t; }),
                     [=] { return moveBy(seconds, -offset); });
}

IntervalAction* jumpTo(float seconds, Vec2 position, float height, int jumps) {
  return make<Tween>(seconds, following([=](Vec2 start, float t) {
                       return mix(start, position, t) + hop(height, jumps, t);
                     }));
}

IntervalAction* jumpBy(float seconds, Vec2 offset, float height, int jumps) {
  return make<Tween>(seconds, following([=](Vec2 start, float t) {
                       return start + offset * t + hop(height, jumps, t);
                     }));
}

IntervalAction* bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 position) {
  return make<Tween>(seconds, following([=](Vec2 start, float t) {
                       const float u = 1 - t;
                       return start * (u * u * u) + control1 * (3 * u * u * t) +
                              control2 * (3 * u * t * t) + position * (t * t * t);
                     }));
}

IntervalAction* scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }

IntervalAction* scaleTo(float seconds, float x, float y) {
  return make<Tween>(seconds, [=](Node* node) {
    return [=, from = Vec2(node->getScaleX(), node->getScaleY())](float t) {
      node->setScale(std::lerp(from.x, x, t), std::lerp(from.y, y, t));
    };
  });
}

IntervalAction* rotateTo(float seconds, float degrees) {
  return make<Tween>(seconds, [=](Node* node) {
    const float turn = std::remainder(degrees - node->getRotation(), kFullTurn);
    return [=](float t) { node->setRotation(degrees - turn * (1 - t)); };
  });
}

IntervalAction* rotateBy(float seconds, float degrees) {
  return make<Tween>(seconds, [=](Node* node) {
    // Whole turns are dropped, or an endless spin would run out of precision.
    const float from = std::fmod(node->getRotation(), kFullTurn);
    return [=](float t) { node->setRotation(from + degrees * t); };
  });
}

IntervalAction* fadeTo(float seconds, uint8_t opacity) {
  return make<Tween>(seconds, fading(opacity));
}

IntervalAction* fadeIn(float seconds) {
  return make<Tween>(seconds, fading(kOpaque), [=] { return fadeOut(seconds); });
}

IntervalAction* fadeOut(float seconds) {
  return make<Tween>(seconds, fading(0), [=] { return fadeIn(seconds); });
}

IntervalAction* tintTo(float seconds, Color3B color) {
  return make<Tween>(seconds, [=](Node* node) {
    return [=, from = node->getColor()](float t) {
      node->setColor({mix(from.r, color.r, t), mix(from.g, color.g, t), mix(from.b, color.b, t)});
    };
  });
}

IntervalAction* blink(float seconds, int blinks) {
  return make<Tween>(seconds, [=](Node* node) {
    return [=, wasVisible = node->isVisible()](float t) {
      node->setVisible(t < 1 ? phase(t, blinks) >= 0.5f : wasVisible);
    };
  });
}

IntervalAction* animate(const std::vector<SpriteFrame*>& frames, float secondsPerFrame) {
  const std::vector<RefPtr<SpriteFrame>> kept(frames.begin(), frames.end());
  const auto count = static_cast<float>(frames.size());
  return make<Tween>(count * secondsPerFrame, [=](Node* node) {
    return [&kept, count, sprite = dynamic_cast<Sprite*>(node)](float t) {
      if (!sprite || kept.empty()) return;
      sprite->setSpriteFrame(kept[static_cast<size_t>(std::clamp(t * count, 0.f, count - 1))]);
    };
  });
}

IntervalAction* call(std::function<void()> callback) {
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
