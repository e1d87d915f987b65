/*
 * Takes the features configured for a level and presents them one at a time over a dimmed
 * backdrop, with a fanfare for each. setFunctionOpen() fills the queue and presentNext() works
 * through it from the back. An accepted tap calls presentNext() again, until the queue is empty
 * and the popup removes itself.
 */
#include "view/widget/KZFunctionOpenView.h"

#include <set>

#include "other/Shortcuts.h"
#include "view/widget/Decorations.h"
#include "view/widget/Overlay.h"

namespace {

constexpr const char* kName = "view_function_open_kz";
constexpr float kSecondsBeforeTap = 1.5f;
constexpr uint8_t kDimming = 150;

// The hub has no button to unlock for these features.
const std::set<int> kWithoutHubButton{13, 14, 15, 17, 18, 19, 20, 21, 22, 33};

void bounceIn(Node* node, float fromScale, float delay) {
  node->setScale(fromScale);
  node->runAction(
      act::sequence({act::delay(delay), act::show(), act::easeBounceOut(act::scaleTo(0.4f, 1))}));
}

}  // namespace

KZFunctionOpenView* KZFunctionOpenView::getInstance() {
  if (auto* shown = findOverlay<KZFunctionOpenView>(kName)) return shown;
  return runningScene()->addChild(make<KZFunctionOpenView>(), OverlayOrder::FunctionOpen);
}

KZFunctionOpenView::KZFunctionOpenView()
    : m_backdrop(addChild(makeBackdrop(0))),
      m_content(addAt(this, make<Node>(), visibleSize().center(), kAnchorMiddle, 1)) {
  setName(kName);
  m_backdrop->onRelease([this] { onTouchFuncBgLayOut(); });
  m_content->setContentSize(visibleSize());
}

void KZFunctionOpenView::setFunctionOpen(unsigned level) {
  config()->getFunctionConfig(level, m_queue);
  presentNext();
}

void KZFunctionOpenView::presentNext() {
  while (!m_queue.empty()) {
    // Refers to the record that the queue points at, not to the list node, so it stays valid after
    // pop_back().
    const Feature& feature = *m_queue.back();
    m_queue.pop_back();
    const int id = feature.id;
    // Sent before the title is checked, so a feature without a title still reaches the listeners
    // although nothing is drawn for it.
    if (!kWithoutHubButton.contains(id)) dispatchEvent("function_open_event", id);
    if (!feature.openTitle.empty()) return present(feature);
  }
  removeFromParent();
}

void KZFunctionOpenView::present(const _S_FUNCTION_CONFIG& feature) {
  m_backdrop->setFill({kBlack, kDimming});
  // The content node is reused for the next feature, so its old bounce must end before a new one
  // starts.
  m_content->stopAllActions();
  m_content->removeAllChildren();

  const Vec2 center = getContentSize().center();
  const auto addPicture = [&](const std::string& name, Vec2 anchor, int zOrder) {
    return addAt(m_content, make<Sprite>("functionOpen/" + name), center, anchor, zOrder);
  };
  bounceIn(addPicture("bg_spark.png", kAnchorBottom, 0), 0.1f, 0);
  bounceIn(addPicture(feature.icon, kAnchorBottom, 1), 0.1f, 0.2f);
  addPicture("bg_TxtTitle.png", kAnchorMiddle, 3);
  Label* title = addAt(m_content, makeLabel(feature.openTitle, 78), center, kAnchorMiddle, 4);
  title->setOutline({0, 69, 172}, 2);
  // The title begins at twenty times its size and stays hidden until the show step in bounceIn(),
  // 0.4 seconds later.
  title->setVisible(false);
  bounceIn(title, 20, 0.4f);
  bounceIn(m_content, 0.1f, 0);

  playSound(kFanfareSound);
  // Taps are ignored for the first 1.5 seconds of each feature, so quick tapping cannot skip one
  // before it has been seen.
  m_tapAllowed = false;
  scheduleOnce("allow tap", kSecondsBeforeTap, [this] { m_tapAllowed = true; });
}

void KZFunctionOpenView::onTouchFuncBgLayOut() {
  if (m_tapAllowed) presentNext();
}
