/*
 * Scrolls queued texts through a clipped strip and removes the strip when the queue runs dry.
 * setMarqueeText() starts the chain only while nothing is moving; after that, each label's action
 * calls startNextText() at the end of its way.
 */
#include "view/widget/KZMarqueeView.h"

#include "view/widget/Decorations.h"
#include "view/widget/Overlay.h"

namespace {

constexpr float kSecondsAcross = 6;
constexpr float kEndCaps = 150;

}  // namespace

WeakPtr<KZMarqueeView> KZMarqueeView::m_pMarqueeInstance;

KZMarqueeView* KZMarqueeView::getInstance() {
  if (!m_pMarqueeInstance) m_pMarqueeInstance = make<KZMarqueeView>();
  return m_pMarqueeInstance;
}

KZMarqueeView::KZMarqueeView() {
  setName("view_marquee_kz");
  setContentSize(visibleSize());
  const Vec2 place = visibleSize().at({0.5f, 0.9f});  // under the top bar, over mere titles
  const Size strip = addAt(this, make<Sprite>("bg2.png"), place)->getContentSize();
  m_clip = addAt(this, make<Layout>(Size(strip.width - kEndCaps, strip.height)), place);
  m_clip->setClipping(true);
}

void KZMarqueeView::setMarqueeText(const std::string& text, int count) {
  // A negative count has to become 0 here, as it would turn into a huge unsigned repeat count.
  m_queue.insert(m_queue.end(), std::max(count, 0), text);
  if (m_idle) startNextText();
}

void KZMarqueeView::startNextText() {
  m_idle = m_queue.empty();
  if (m_idle) {
    // Forgets this strip, so that the next getInstance() makes a new one.
    m_pMarqueeInstance = nullptr;
    return removeFromParent();
  }

  const Size clip = m_clip->getContentSize();
  Label* label = addAt(m_clip, makeLabel(std::move(m_queue.front()), 45, {255, 236, 180}),
                       clip.at({1, 0.65f}), kAnchorLeft);
  m_queue.pop_front();
  // The label travels the clip's width plus its own, from just outside the right edge to just
  // outside the left. The time grows with the distance, which keeps the speed equal: a text as
  // wide as the clip takes 12 seconds.
  const float distance = clip.width + label->getContentSize().width;
  label->runAction(
      act::sequence({act::moveBy(kSecondsAcross * distance / clip.width, {-distance, 0}),
                     act::call([this] { startNextText(); }), act::removeSelf()}));
  if (getParent() != runningScene()) runningScene()->addChild(this, OverlayOrder::Notice);
}
