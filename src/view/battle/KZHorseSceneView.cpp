/*
 * Rocks the fight layer so that the figures seem to ride on a moving cart. Once the scene runs, a
 * timer starts a new movement every 0.4 seconds, either a bump or a tilt, and each begins by
 * putting the layer level again. Stopping ends the timer and levels the layer too.
 */
#include "view/battle/KZHorseSceneView.h"

namespace {

constexpr const char* kCartTimer = "cart";
constexpr float kStepSeconds = 0.4f;
constexpr float kRideHeight = -50;
constexpr float kBumpDepth = 15;
constexpr float kTiltDegrees = 3;

}  // namespace

bool KZHorseSceneView::init(Size size, unsigned sceneId) {
  if (!initBase(size, sceneId)) return false;
  setTransport();
  if (m_transport) m_transport->setScale(1.4f, 1.5f);
  onUpdataHorseCar();
  return true;
}

void KZHorseSceneView::onStartSceneUpdate() {
  KZFightSceneView::onStartSceneUpdate();
  if (m_transport) m_transport->setVisible(true);
  onUpdataHorseCar();
  schedule(kCartTimer, kStepSeconds, [this](float) { onUpdataHorseCar(); });
}

void KZHorseSceneView::onStopSceneUpdate() {
  KZFightSceneView::onStopSceneUpdate();
  if (m_transport) m_transport->setVisible(false);
  unschedule(kCartTimer);
  settle(false);
}

void KZHorseSceneView::onUpdataHorseCar() {
  if (!m_transport) return;
  if (KZCommon::getRandomNum(8) > 1) {
    settle(false);
    // The two moves are relative and cancel out: 15 down in 0.2 seconds, 15 up in 0.2, one whole
    // step.
    m_fightLayer->runAction(act::sequence({act::moveBy(kStepSeconds / 2, {0, -kBumpDepth}),
                                           act::moveBy(kStepSeconds / 2, {0, kBumpDepth})}));
    return;
  }
  const bool aboutRightEdge = KZCommon::getRandomNum(2) == 0;
  settle(aboutRightEdge);
  m_fightLayer->runAction(
      act::sequence({act::rotateTo(kStepSeconds / 3, aboutRightEdge ? kTiltDegrees : -kTiltDegrees),
                     act::easeBounceOut(act::rotateTo(kStepSeconds / 6, 0))}));
}

// Stops the actions first, since a bump cut short would leave its offset behind and the layer
// would drift. Anchor and position change together: at the right edge they are 1 and the full
// width, so a layer as wide as the view only changes its pivot.
void KZHorseSceneView::settle(bool aboutRightEdge) {
  const float edge = aboutRightEdge ? 1 : 0;
  m_fightLayer->stopAllActions();
  m_fightLayer->setRotation(0);
  m_fightLayer->setAnchorPoint({edge, 0});
  m_fightLayer->setPosition({edge * getContentSize().width, kRideHeight});
}
