#include "view/battle/KZSeaSceneView.h"

namespace {

constexpr float kShipLength = 1100;

}  // namespace

bool KZSeaSceneView::init(Size size, unsigned sceneId) {
  if (!initBase(size, sceneId)) return false;
  setTransport();
  if (m_scenery) m_scenery->setTimeScale(1);
  // A narrow screen gets a narrow ship, but no shorter one: the monster needs its deck.
  if (m_transport) KZCommon::scaleNode(m_transport, {size.width, kShipLength});
  m_fightLayer->runAction(
      act::repeatForever(act::sequence({act::moveTo(1, {0, -50}), act::moveTo(1, {0, 0})})));
  return true;
}
