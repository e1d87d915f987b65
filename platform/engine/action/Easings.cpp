// The actions that change the pace of another.
#include <cmath>
#include <numbers>

#include "engine/action/Actions.h"

namespace engine::act {
namespace {

// Maps progress to progress, from 0 to 1.
using Curve = std::function<float(float)>;

class Eased : public IntervalAction {
 public:
  Eased(IntervalAction* action, Curve curve)
      : IntervalAction(action->getDuration()), m_action(action), m_curve(std::move(curve)) {}

 private:
  void onStart() override { m_action->start(getTarget()); }
  void update(float progress) override { m_action->seek(m_curve(progress) * getDuration()); }
  void onFinish() override { m_action->advanceTo(getDuration()); }

  RefPtr<IntervalAction> m_action;
  Curve m_curve;
};

// Backs up by a tenth before it sets off.
float backIn(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three rebounds, each a quarter as high as the one before.
float bounceOut(float t) {
  constexpr float kFalls = 2.75f;  // the whole motion, in lengths of the first fall
  float time = t * kFalls;         // from the top of the current arc
  float halfArc = 1;
  while (time > halfArc && t < 1) {
    time -= halfArc * 1.5f;
    halfArc /= 2;
  }
  return t < 1 ? 1 - halfArc * halfArc + time * time : 1;
}

// Makes an ease-out of an ease-in, and the other way round.
Curve mirrored(Curve curve) {
  return [curve = std::move(curve)](float t) { return 1 - curve(1 - t); };
}

Curve inAndOut(Curve in) {
  return [in = std::move(in)](float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; };
}

}  // namespace

IntervalAction* easeIn(IntervalAction* action, float rate) {
  return make<Eased>(action, [rate](float t) { return std::pow(t, rate); });
}

IntervalAction* easeOut(IntervalAction* action, float rate) { return easeIn(action, 1 / rate); }

IntervalAction* easeSineInOut(IntervalAction* action) {
  return make<Eased>(action,
                     [](float t) { return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2; });
}

IntervalAction* easeBackIn(IntervalAction* action) { return make<Eased>(action, backIn); }

IntervalAction* easeBackOut(IntervalAction* action) {
  return make<Eased>(action, mirrored(backIn));
}

IntervalAction* easeBackInOut(IntervalAction* action) {
  return make<Eased>(action, inAndOut(backIn));
}

IntervalAction* easeBounceOut(IntervalAction* action) { return make<Eased>(action, bounceOut); }

IntervalAction* easeBounceInOut(IntervalAction* action) {
  return make<Eased>(action, inAndOut(mirrored(bounceOut)));
}

}  // namespace engine::act
