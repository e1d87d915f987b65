/*
 * Counts presses on one button down to zero and reports the best grade at the lift that follows
 * the last of them. A counted press lowers m_remaining, floats the new number beside the button
 * and starts the held look. Sliding off or onto the button changes the look alone, never the
 * count.
 */
#include "view/battle/qte/QTECountClick.h"

#include "view/widget/Decorations.h"

bool QTECountClick::init(const std::string& file, int count) {
  useSheet("effect/ClickA.plist");
  useSheet("effect/ClickB.plist");
  m_remaining = count;
  if (!start(file, kTappingSeconds, "QTEHintCountClick")) return false;
  m_button = find<Sprite>("qte_btn");
  if (!m_button) return false;
  popIn(m_button);
  return true;
}

bool QTECountClick::onPress(Vec2 location) {
  if (m_remaining > 0 && m_button->containsWorldPoint(location)) {
    playTapSound();
    --m_remaining;
    showRemaining();
    showPressed();
  }
  return true;
}

void QTECountClick::onSlide(Vec2 location) {
  const bool inside = m_button->containsWorldPoint(location);
  // The state in the button's name is compared first, so the animation restarts at the button's
  // edge and not at every move.
  if (inside != isHeld(m_button)) inside ? showPressed() : showReleased();
}

void QTECountClick::onLift(bool) {
  showReleased();
  if (m_remaining <= 0) report(Grade::Perfect);
}

void QTECountClick::showRemaining() {
  auto* digits = make<GlyphLabel>(std::to_string(m_remaining), "number/hurt_num.png");
  addAt(this, digits, m_button->getPosition() + Vec2(100, 0));
  digits->runAction(act::sequence({act::scaleTo(0.3f, 5),
                                   act::spawn({act::moveBy(0.1f, {0, 100}), act::fadeOut(0.2f)}),
                                   act::removeSelf()}));
}

void QTECountClick::showPressed() { addBtnPressFrame(m_button, "ClickA", "ClickB", 4, 8); }

void QTECountClick::showReleased() {
  m_button->stopAllActions();
  m_button->setImage("QTEClick.png");
  m_button->setScale(1);
  m_button->setName({});
}
