/*
 * Plays a rise in a number over the running scene: a flash of light, digits that climb frame by
 * frame, then a green gain that floats up, fades and takes the overlay with it. create() looks for
 * an overlay by name and reuses it, so a second rise restarts the display instead of stacking
 * another. setFightChangeValue() schedules the frame update, which counts until it reaches the
 * target and then hands over to showGain().
 */
#include "view/widget/KZFightScrollView.h"

#include "view/widget/Decorations.h"
#include "view/widget/Overlay.h"

namespace {

constexpr const char* kName = "view_fight_scroll_kz";
constexpr int kRollFrames = 50;
constexpr float kDigitScale = 1.5f;
constexpr float kFlashDelay = 0.15f;

}  // namespace

KZFightScrollView* KZFightScrollView::create(int oldValue, int newValue) {
  auto* overlay = dynamic_cast<KZFightScrollView*>(KZCommon::findNode(runningScene(), kName));
  if (oldValue >= newValue) {
    if (overlay) overlay->removeFromParent();
    return nullptr;
  }
  // The flash on show starts again from the new values.
  if (overlay) {
    overlay->unscheduleUpdate();
    // Among the children may be a gain label whose last action removes the whole overlay; left in
    // place, it would end the new run early.
    overlay->removeAllChildren();
  } else {
    overlay = runningScene()->addChild(make<KZFightScrollView>(), OverlayOrder::FightPower);
  }
  overlay->setFightChangeValue(oldValue, newValue);
  return overlay;
}

KZFightScrollView::KZFightScrollView() {
  setName(kName);
  useSheet("effect/exposure.plist");
}

void KZFightScrollView::setFightChangeValue(int oldValue, int newValue) {
  m_current = oldValue;
  m_target = newValue;
  m_difference = newValue - oldValue;

  Sprite* light = addCentered(make<Sprite>("effect/light.png"));
  light->setAdditive(true);
  light->setScale(0);
  light->runAction(
      act::sequence({act::delay(kFlashDelay), act::easeIn(act::scaleTo(0.1f, 1.2f), 2)}));

  Sprite* exposure = addCentered(make<Sprite>("exposure_1.png"));
  exposure->setAdditive(true);
  exposure->setScale(5);
  exposure->setVisible(false);
  exposure->runAction(act::sequence(
      {act::delay(kFlashDelay), act::show(), KZCommon::getSpriteAnimation("exposure", 9, 0.03f)}));

  const Vec2 center = getContentSize().center();
  addAt(this, make<Sprite>("image/fightingKey_font.png"), center - Vec2(10, 0), kAnchorRight)
      ->setScale(kDigitScale);
  m_digits = addAt(this, make<GlyphLabel>("0", "number/number_fightScroll.png", Size(33, 39)),
                   center + Vec2(5, 0), kAnchorLeft);
  m_digits->setScale(kDigitScale);
  scheduleUpdate();
}

void KZFightScrollView::update(float /*seconds*/) {
  if (m_current >= m_target) return showGain();
  // A gain of 1234 adds 24 a frame and gets there in 52 frames, at 1248 above the old value;
  // showGain() then writes the exact target. The minimum of 1 keeps gains below 50 moving, as
  // their division gives 0.
  m_current += std::max(m_difference / kRollFrames, 1);
  m_digits->setString(std::to_string(m_current));
}

void KZFightScrollView::showGain() {
  unscheduleUpdate();
  m_digits->setString(std::to_string(m_target));
  // Measured after the final text is set, because the right edge depends on the digits shown.
  const Vec2 place(m_digits->getBoundingBox().maxX(), m_digits->getPositionY() + 50);
  addAt(this, makeLabel(fmt::format("+{}", m_difference), 52, kGreen, 2), place, kAnchorBottomRight)
      ->runAction(act::sequence({act::moveBy(0.5f, {0, 25}), act::fadeOut(0.3f),
                                 act::call([this] { removeFromParent(); })}));
}

void showPowerChange(int powerBefore) {
  const int power = KZPlayer::getInstance()->getPlayerFight();
  // A drop goes to create() as well, which then takes down an overlay that is still rolling.
  if (power != powerBefore) KZFightScrollView::create(powerBefore, power);
}
