/*
 * Follows one touch from the first button to the last and back, with arrows running along the leg
 * in hand. Reaching the far button sets m_turned, and from then on the first button is the target.
 * A lift before the return ends the challenge with the grade that a time-out would give.
 */
#include "view/battle/qte/QTEGoBack.h"

namespace {

constexpr char kHeldButton[] = "btnHold";

}  // namespace

bool QTEGoBack::init(const std::string& file, float limit) {
  if (!start(file, limit, "QTEHintGoBack")) return false;
  const std::vector<Sprite*> buttons = spritesIn(find("ButtonPanel"));
  if (buttons.size() < 2) return false;
  m_start = buttons.front();
  m_end = buttons.back();
  m_arrows = spritesIn(find("ForwadArrow"));
  // One step more than there are arrows: three arrows show 0, 1, 2, 3, then 0 again.
  schedule("blink", kBlinkSeconds,
           [this](float) { showArrows((m_shownArrows + 1) % (m_arrows.size() + 1)); });
  return true;
}

bool QTEGoBack::onPress(Vec2 location) {
  if (!m_start->containsWorldPoint(location)) return false;
  m_start->setImage(kHeldButton);
  return true;
}

void QTEGoBack::onSlide(Vec2 location) {
  if (!m_turned) {
    if (m_end->containsWorldPoint(location)) turnBack();
    return;
  }
  addTouchBegain(location);
  if (!onPress(location)) return;
  showArrows(m_arrows.size());
  logDebug("QTEGoBack::onTouchMoved");
  report(Grade::Perfect);
}

void QTEGoBack::onLift(bool cancelled) {
  logDebug("{}", cancelled ? "QTEGoBack::onTouchCancelled" : "QTEGoBack::onTouchEnded");
  report(timeOutGrade());
}

void QTEGoBack::turnBack() {
  m_turned = true;
  m_end->setImage(kHeldButton);
  m_start->setImage("QTE_NormalBtn.png");
  // The forward arrows must be hidden before the list is replaced, as showArrows reaches just
  // those in m_arrows.
  showArrows(0);
  m_arrows = spritesIn(find("BackArrow"));
}

void QTEGoBack::showArrows(size_t count) {
  m_shownArrows = count;
  for (size_t i = 0; i < m_arrows.size(); ++i) m_arrows[i]->setVisible(i < count);
}
