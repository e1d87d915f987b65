#include "view/battle/KZSeaSceneView.h"

bool KZSeaSceneView::init(Size size, unsigned sceneId) {
  if (!initBase(size, sceneId)) return false;
  setTransport();
  if (m_scenery) m_scenery->setTimeScale(1);
  if (m_transport) KZCommon::scaleXnode(m_transport, size);
  m_fightLayer->runAction(act::repeatForever(act::sequence(
      {act::easeSineInOut(act::moveTo(1, {0, -50})), act::easeSineInOut(act::moveTo(1, {0, 0}))})));
  return true;
}
