/*
 * Holds helpers for nodes, pictures and sound, two scene overlays, a random number, a text check
 * and the daily activity counter. Both overlays go through showOverlay, which compares the
 * remembered layout's parent with the running scene and then builds, keeps or removes it. The wait
 * overlay times itself; when its patience runs out it hides itself by that same path and then
 * abandons the connection.
 */
#include "other/KZCommon.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/audio/Audio.h"
#include "model/config/ConfigData.h"
#include "net/KZSocketClient.h"
#include "view/widget/Overlay.h"

namespace {

// Weak, because the scene holds the overlay: when the scene goes, this reads as null and the next
// showing builds a new one.
WeakPtr<Layout> g_waitView;
WeakPtr<Layout> g_openView;

// The factors that bring a node to a size; nothing, and logged, without a node.
std::optional<Vec2> scaleFor(const Node* node, Size size) {
  if (!node) {
    logError("KZCommon::ScaleNode node is NULL !");
    return std::nullopt;
  }
  const Size own = node->getContentSize();
  // A node without width or height would divide by zero, so it keeps the scale it has.
  if (own.width <= 0 || own.height <= 0) return std::nullopt;
  // Measured against the unscaled content size, so repeated calls do not compound: a 50 by 20 node
  // asked to be 100 by 10 gets 2 and 0.5.
  return Vec2(size.width / own.width, size.height / own.height);
}

// A node that is neither a button nor a sprite passes through unchanged.
void paintGrey(Node* node, bool grey) {
  if (auto* button = dynamic_cast<Button*>(node)) button->setBright(!grey);
  if (auto* sprite = dynamic_cast<Sprite*>(node)) sprite->setGrey(grey);
}

// The dimmed sheet with the turning circle, which counts how long it has stood.
class WaitView : public Layout {
 public:
  WaitView() : Layout(visibleSize()) {
    constexpr uint8_t kDimming = 180;
    constexpr int kLastFrame = 8;
    setFill({kBlack, kDimming});
    setTouchEnabled(true);
    setName("view_wait_kz");
    // The circle is optional: without its scene file the sheet still covers the screen and still
    // counts.
    if (Node* circle = addCentered(loadSceneFile("LoadingCricle.csb"))) {
      circle->setScale(0.5f);
      playTimeline(circle, "LoadingCricle.csb", 0, kLastFrame);
    }
    scheduleUpdate();
  }

  float shownSeconds() const { return m_shownSeconds; }

  void update(float seconds) override {
    m_shownSeconds += seconds;
    // The time is summed from frame steps: with steps of 0.5 s, the thirtieth reaches 15 and ends
    // the wait.
    if (m_shownSeconds < KZCommon::kWaitPatience) return;
    logWarning("no reply in {} s: the connection counts as lost", KZCommon::kWaitPatience);
    // Takes this very view off its scene, so nothing below may read a member any more.
    KZCommon::onShowWaitView(false);
    KZSocketClient::getInstance()->abandon();
  }

 private:
  float m_shownSeconds = 0;
};

Layout* makeWaitView() { return make<WaitView>(); }

Layout* makeOpenView() {
  Layout* view = makeBackdrop(0);
  view->setName("view_open_kz");
  return view;
}

// One hide ends the overlay however many times it was shown, since showings are not counted.
// Showing it again in the same scene returns the standing one, whose clock runs on.
Layout* showOverlay(WeakPtr<Layout>& overlay, bool show, Layout* (*build)(), int zOrder) {
  // An overlay that stands in another scene is dropped even when showing, so that the next step
  // builds one for the running scene.
  if (overlay && (!show || overlay->getParent() != runningScene())) {
    overlay->removeFromParent();
    overlay = nullptr;
  }
  if (show && !overlay && runningScene()) overlay = runningScene()->addChild(build(), zOrder);
  return overlay;
}

}  // namespace

Node* KZCommon::findNode(Node* root, const std::string& name) {
  return root ? root->findByName(name) : nullptr;
}

Node* KZCommon::getNode(Node* root, const std::string& path, const std::string& separator) {
  std::vector<std::string> names;
  ConfigData::split(names, path, separator);
  // A missing step makes root null, and the remaining names merely carry the null to the end.
  // "a/b" finds b only as a direct child of a.
  for (const std::string& name : names) root = root ? root->getChildByName(name) : nullptr;
  return root;
}

void KZCommon::scaleNode(Node* node, Size size) {
  if (const auto scale = scaleFor(node, size)) node->setScale(scale->x, scale->y);
}

void KZCommon::scaleXnode(Node* node, Size size) {
  if (const auto scale = scaleFor(node, size)) node->setScale(scale->x);
}

void KZCommon::scaleYnode(Node* node, Size size) {
  if (const auto scale = scaleFor(node, size)) node->setScale(scale->y);
}

Size KZCommon::getSpriteSize(const Sprite* sprite) {
  // The scale may be negative on a flipped sprite, and the size then comes out negative too.
  const Size size = sprite->getContentSize();
  return {size.width * sprite->getScaleX(), size.height * sprite->getScaleY()};
}

void KZCommon::getSpriteFrames(std::vector<SpriteFrame*>& frames, const std::string& prefix,
                               int count) {
  for (int i = 1; i <= count; ++i) {
    SpriteFrame* frame = ImageCache::getInstance()->getImage(fmt::format("{}_{}.png", prefix, i));
    // Missing pictures are skipped, so the list can end up shorter than count.
    if (frame) frames.push_back(frame);
  }
}

IntervalAction* KZCommon::getSpriteAnimation(const std::string& prefix, int count, float delay,
                                             int loops) {
  std::vector<SpriteFrame*> frames;
  getSpriteFrames(frames, prefix, count);
  return act::repeat(act::animate(frames, delay), loops);
}

void KZCommon::spriteToGrey(Node* node) {
  if (!node) return logError("error! The ToGrey Node == nullptr");
  paintGrey(node, true);
}

void KZCommon::restoreSprite(Node* node) {
  if (!node) return logError("error! The Restore Node == nullptr");
  paintGrey(node, false);
}

void KZCommon::PlayingAudioFile(e_SOUND_TYPE kind, const std::string& path) {
  if (kind == e_Sound_Effect) Audio::getInstance()->playEffect(path);
  if (kind == e_Sound_Music) Audio::getInstance()->playMusic(path);
}

void KZCommon::setPauseBackMusic(bool pause) {
  pause ? Audio::getInstance()->pauseMusic() : Audio::getInstance()->resumeMusic();
}

Layout* KZCommon::onShowWaitView(bool show) {
  return showOverlay(g_waitView, show, makeWaitView, OverlayOrder::Wait);
}

float KZCommon::getWaitViewSeconds() {
  // The cast holds because g_waitView is filled only by makeWaitView.
  const auto* view = static_cast<const WaitView*>(g_waitView.get());
  return view && view->getParent() == runningScene() ? view->shownSeconds() : 0;
}

Layout* KZCommon::onShowOpenView(bool show) {
  return showOverlay(g_openView, show, makeOpenView, OverlayOrder::InputBlocker);
}

int KZCommon::getRandomNum(int n) {
  static bool seeded = false;
  // Seeds once per run; seeding at each call would repeat numbers within the same millisecond.
  if (!std::exchange(seeded, true)) srand48(static_cast<int32_t>(Clock::nowMilliseconds()));
  if (n < 1) return 0;
  // Rounding to float can make the product n itself.
  return static_cast<int>(static_cast<float>(lrand48()) * 0x1p-31f * static_cast<float>(n)) % n;
}

bool KZCommon::onCheckSpecialChar(const std::string& text) {
  // The text ends at its first zero byte, as a name typed into a field does.
  const std::string_view name = std::string_view(text).substr(0, text.find('\0'));
  return std::ranges::any_of(name, [](unsigned char byte) {
    // Bytes from 0x80 up belong to multi-byte characters and are let through, so names in other
    // scripts pass.
    return byte < 0x80 && (std::ispunct(byte) || std::isspace(byte));
  });
}

void KZCommon::refreshEveryActivityInfo(_ACTIVE_TASK_TYPE::Enum type, int amount) {
  for (EVERYDAYACTIVITY& activity : ConfigData::getInstance()->activities) {
    if (activity.task_type != type) continue;
    activity.progress += amount;
    // With 3 completions needed, progress 2 and amount 1 make it ready. Until it is taken, each
    // further count sends the event again.
    if (activity.progress < activity.completion_times || activity.taken) continue;
    activity.ready = true;
    dispatchEvent("activity_is_new_reward_event");
  }
}
