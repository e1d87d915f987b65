/*
 * Pops one text up on the running scene and removes itself when its time is over. A text that
 * arrives while the toast is showing replaces the old one and starts both the pop and the
 * countdown again. The shared pointer is weak, so getInstance() makes a new toast once the last is
 * gone.
 */
#include "view/widget/KZTipView.h"

#include "view/widget/Decorations.h"
#include "view/widget/Overlay.h"

namespace {

constexpr float kSecondsShown = 1.5f;
constexpr float kTextMargin = 140;

}  // namespace

WeakPtr<KZTipView> KZTipView::m_pTipInstance;

KZTipView* KZTipView::getInstance() {
  if (!m_pTipInstance) m_pTipInstance = make<KZTipView>();
  return m_pTipInstance;
}

KZTipView::KZTipView()
    : m_background(make<Sprite>("image/bg_gameTip.png")),
      m_label(makeLabel({}, 45, {255, 236, 180})) {
  setName("view_tip_kz");
  setContentSize(visibleSize());
  addAt(this, m_background, visibleSize().at({0.5f, 0.55f}));

  const Size room = m_background->getContentSize();
  // Measured from the background or the screen, whichever is narrower, so the text wraps before it
  // reaches the edge of either.
  m_label->setContentSize({std::min(room.width, visibleSize().width) - kTextMargin, room.height});
  m_label->setAlignment(HAlign::Center);
  m_label->setOverflow(Overflow::WrapAndShrink);
  m_background->addCentered(m_label, 1);
}

void KZTipView::setTipsText(const std::string& text) {
  m_label->setString(text);
  m_background->stopAllActions();
  m_background->setScale(0.5f);
  m_background->runAction(act::easeBounceOut(act::scaleTo(0.3f, 1)));
  // Without this, the countdown of the earlier text would take the new one away too soon.
  stopAllActions();
  runAction(act::sequence({act::delay(kSecondsShown), act::removeSelf()}));
  if (getParent() != runningScene()) runningScene()->addChild(this, OverlayOrder::Tip);
}
