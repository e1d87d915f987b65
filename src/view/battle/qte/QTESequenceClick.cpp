/*
 * Takes taps on the scene's sprites in their order and reports the best grade at the last.
 * m_tapped counts the taps made, so it is also the index of the next button. The button before it
 * may still be held, and sliding off or lifting gives it the end look.
 */
#include "view/battle/qte/QTESequenceClick.h"

bool QTESequenceClick::init(const std::string& file) {
  usePointSheets();
  Node* root = start(file, kTappingSeconds, "QTEHintSequenceClick");
  m_buttons = spritesIn(root);
  // A failed start gives a null root and so an empty list, which this test catches too.
  if (m_buttons.empty()) return false;
  root->setName("QTESClikCSB");
  for (size_t i = 0; i < m_buttons.size(); ++i) popIn(m_buttons[i], static_cast<float>(i) * 0.2f);
  return true;
}

bool QTESequenceClick::onPress(Vec2 location) {
  if (!m_buttons[m_tapped]->containsWorldPoint(location)) return true;
  playTapSound();
  pressPoint(m_buttons[m_tapped++]);
  if (m_tapped < m_buttons.size()) {
    m_buttons[m_tapped]->setVisible(true);
  } else {
    // This also turns touches off, so onPress does not index past the last button.
    report(Grade::Perfect);
  }
  return true;
}

void QTESequenceClick::onSlide(Vec2 location) {
  Sprite* button = heldButton();
  if (button && !button->containsWorldPoint(location)) addBtnENdFrame(button);
}

void QTESequenceClick::onLift(bool) {
  if (Sprite* button = heldButton()) addBtnENdFrame(button);
}

// Only the last button may be left untapped for the best grade.
QTEViewDelegate::QTEGrade QTESequenceClick::timeOutGrade() const {
  if (m_tapped == 0) return Grade::Missed;
  // Of five buttons, three taps give Good and four give Perfect.
  return m_tapped + 1 < m_buttons.size() ? Grade::Good : Grade::Perfect;
}

Sprite* QTESequenceClick::heldButton() const {
  return m_tapped > 0 && isHeld(m_buttons[m_tapped - 1]) ? m_buttons[m_tapped - 1] : nullptr;
}
