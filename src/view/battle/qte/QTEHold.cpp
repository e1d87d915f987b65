/*
 * Fills a ring while the finger stays on the button and reports the best grade once the held time
 * passes the wanted one. A press sets m_holding, update then adds to m_held, and sliding off or
 * lifting ends the challenge early through letGo. The ring's percentage is the measure for the
 * grade in that case.
 */
#include "view/battle/qte/QTEHold.h"

#include "view/widget/Decorations.h"

bool QTEHold::init(const std::string& file, float holdTime, float limit) {
  for (const char* sheet : {"effect/HoldA.plist", "effect/HoldB.plist", "effect/suckBg.plist",
                            "effect/qtesuck.plist"}) {
    useSheet(sheet);
  }
  m_holdTime = holdTime;
  Node* root = start(file, limit, "QTEHintHold");
  m_button = root ? find<Sprite>("qte_btn") : nullptr;
  if (!m_button) return false;
  popIn(m_button);
  m_ring = addAt(root, make<ProgressTimer>("image/progress.png"), m_button->getPosition());
  m_ring->setScale(2);
  return true;
}

void QTEHold::update(float seconds) {
  QTELayer::update(seconds);
  // The base update may just have reported the time-out, and a second report must not follow.
  if (!m_holding || hasReported()) return;
  m_held += seconds;
  m_ring->setPercentage(m_held / m_holdTime * 100);
  if (m_held > m_holdTime) report(Grade::Perfect);
}

bool QTEHold::onPress(Vec2 location) {
  if (m_button->containsWorldPoint(location)) {
    addBtnPressFrame(m_button, "holdA", "holdB", 4, 8);
    addSuckEffect(m_button->getPosition());
    m_holding = true;
  }
  return true;
}

void QTEHold::onSlide(Vec2 location) {
  if (!m_button->containsWorldPoint(location)) letGo();
}

void QTEHold::onLift(bool) { letGo(); }

QTEHold::Grade QTEHold::timeOutGrade() const {
  const float progress = m_ring->getPercentage();
  if (progress >= 100) return Grade::Perfect;
  // Of a hold of 2 seconds, 0.01 fills 0.5 per cent and is Missed, while 0.5 fills 25 and is Good.
  return progress >= 1 ? Grade::Good : Grade::Missed;
}

void QTEHold::addSuckEffect(Vec2 position) {
  Node* root = m_button->getParent();
  addAt(root, makeLoopingEffect("suckBg", 16, 0.08f), position, kAnchorMiddle, -1);
  addAt(root, makeLoopingEffect("suck", 14, 0.08f), position);
}

void QTEHold::letGo() {
  // A press beside the button never began a hold, so its lift does not end the challenge.
  if (!m_holding) return;
  m_button->stopAllActions();
  report(timeOutGrade());
}
