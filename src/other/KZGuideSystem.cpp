/*
 * Runs the tutorial overlay, which lies on the running scene, speaks its tips and leads the player
 * to a target node. setGuide reads the player's step and looks for the target; while none shows,
 * awaitTarget hides everything and keeps retrying. Touches first use up the tips, then may have to
 * hit the target, after which onJudgeGuideJump logs the step and moves on or closes. m_ready says
 * that a target has been aimed at, m_accepting that no closing-in is running; the touch handlers
 * read m_row only after checking m_ready.
 */
#include "other/KZGuideSystem.h"

#include <cmath>
#include <numbers>
#include <set>

#include "other/Shortcuts.h"
#include "protocol/GameProtocol.pb.h"
#include "view/widget/Decorations.h"
#include "view/widget/Overlay.h"

namespace {

// The name under which the retry is scheduled; stopping it takes the same name.
constexpr const char* kRetry = "look for the target";

constexpr float kHoleScale = 1.25f;
constexpr float kWholeStencil = 100;  // the hole is the stencil's whole box, corners and all
constexpr uint8_t kDimmingWhileTalking = 150;
constexpr uint8_t kDimmingWhileInsisting = 90;

constexpr Size kTextBox{540, 120};
constexpr float kTextLeft = 35;
constexpr float kTextBelowTop = 80;  // the text's middle, from the bubble's top
constexpr Color3B kTextColor{63, 18, 21};
constexpr int kFontSize = 38;
constexpr float kSpeakerFloor = 230;
constexpr float kSpeakerReach = 215;  // a hole above this, and not above the speaker, is in its way

// These targets need the finger itself; the others get a simulated click.
const std::set<int> kPassThroughViews{10102, 11001, 11002, 11003, 11005, 11205};
constexpr int kViewWithHint = 11005;

// The first node of that name that shows. A hidden one is no target: the player could not find it.
Node* findShown(Node* root, const std::string& name) {
  // A hidden node rules out its whole subtree, since its children do not show either.
  if (!root->isVisible()) return nullptr;
  if (root->getName() == name) return root;
  for (Node* child : root->getChildren()) {
    if (Node* found = findShown(child, name)) return found;
  }
  return nullptr;
}

// Clockwise from straight up; 0 also for an offset along either axis.
float bearing(Vec2 offset) {
  if (offset.x == 0 || offset.y == 0) return 0;
  // The arguments are x before y, which measures from straight up instead of from the right: (1,
  // 1) gives 45 and (1, -1) gives 135.
  return static_cast<float>(std::atan2(double{offset.x}, offset.y) * 180 / std::numbers::pi);
}

}  // namespace

WeakPtr<KZGuideSystem> KZGuideSystem::m_pGuideInstance;

KZGuideSystem* KZGuideSystem::getInstance() {
  if (!m_pGuideInstance) m_pGuideInstance = make<KZGuideSystem>();
  KZGuideSystem* guide = m_pGuideInstance;
  // A guide left on another scene is moved, not rebuilt, so its row and its place in the tips
  // survive the change.
  if (guide->getParent() != runningScene()) {
    guide->removeFromParent(false);
    runningScene()->addChild(guide, OverlayOrder::Guide);
  }
  return guide;
}

void KZGuideSystem::onCloseGuide() {
  if (KZGuideSystem* guide = m_pGuideInstance) guide->removeFromParent();
  // Cleared at once, so that the next getInstance builds a fresh guide.
  m_pGuideInstance = nullptr;
}

KZGuideSystem::KZGuideSystem() {
  setName("ctr_guide_system_kz");
  useSheet("guide/GuideIcon.plist");
  setTouchEnabled(true);

  m_hole = make<Sprite>("bg111.png");
  auto* clip = addChild(make<ClippingNode>(m_hole));
  // Inverted, the mask is drawn everywhere except inside the hole.
  clip->setInverted(true);
  clip->setAlphaThreshold(kWholeStencil);
  auto* mask = clip->addChild(make<Layout>(visibleSize()));
  mask->setFill(kBlack);
  m_mask = mask;
  m_mask->setOpacity(0);

  // The anchor lies below the picture, so the arrow keeps a gap from the point it is set on and
  // turns about that point.
  m_arrow = addAt(this, make<Sprite>("image/yellow_arrow.png"), {}, {0.5f, -0.2f}, 2);
  m_arrow->setName("GuideArrow");
  m_arrow->setVisible(false);
}

// Starts the current step from scratch. It also serves as the retry, so it must be harmless to run
// again and again while the target is missing.
void KZGuideSystem::setGuide() {
  m_nextTip = 0;
  // Stops the retry first; awaitTarget schedules it again if the target is still missing.
  unschedule(kRetry);
  if (!player()->getGuideStatus()) return onCloseGuide();

  // Hidden directly, so that setGuideArrow sees a change later and places the arrow at the new
  // target.
  m_arrow->setVisible(false);
  m_row = config()->getGuideConfig(player()->getGuideStep(), player()->getGuideId());
  const auto* view = m_row ? config()->getGuideViewConfig(m_row->viewInfo) : nullptr;
  if (!view) return onCloseGuide();

  Node* target = findShown(runningScene(), view->vNode);
  if (!target) return awaitTarget();

  aimAt(target);
  m_mask->setOpacity(m_row->tip.empty() ? 0 : kDimmingWhileTalking);
  setGuideTip();
  // Shows the arrow already during the talk; otherwise it waits until the tips are used up.
  if (m_row->talk_arrow) setGuideArrow(true);
  m_ready = m_accepting = true;
}

// Meanwhile nothing shows and the screen below is usable.
void KZGuideSystem::awaitTarget() {
  m_ready = false;
  m_mask->setOpacity(0);
  m_arrow->setVisible(false);
  dismissSpeaker();
  // An interval of 0 makes the retry run every frame.
  schedule(kRetry, 0, [this](float) { onUpdateNext(); });
}

void KZGuideSystem::onUpdateNext() { m_ready ? unschedule(kRetry) : setGuide(); }

void KZGuideSystem::aimAt(Node* target) {
  const Size size = target->getContentSize();
  const Vec2 center = convertToNodeSpace(target->getWorldCenter());
  m_target = target;
  // A snapshot in the guide's own coordinates: a target that moves afterwards is not followed
  // until it is aimed at again.
  m_targetBox = {center - size.center(), size};
  // A closing-in still under way would pull the hole back to the former target.
  m_hole->stopAllActions();
  m_hole->setScale(1);
  // Leaves a margin round the target: 100 by 40 gets a hole of 125 by 50.
  m_hole->setContentSize(size * kHoleScale);
  m_hole->setPosition(center);
}

// A list that reloads hands its cells round, so that the node aimed at may show another thing now.
void KZGuideSystem::reaimIfHandedOn() {
  const auto* view = config()->getGuideViewConfig(m_row->viewInfo);
  // An unchanged name means the node still stands for the target, so the costlier search is
  // skipped.
  if (!m_target || !view || m_target->getName() == view->vNode) return;
  Node* target = findShown(runningScene(), view->vNode);
  if (target) {
    aimAt(target);
  } else {
    m_target = nullptr;
  }
}

void KZGuideSystem::onSendGuideMsg(bool dialog, unsigned id1, unsigned id2) {
  gameproto::PBGuideLogReq request;
  request.set_guide_id1(id1);
  request.set_guide_id2(id2);
  request.set_guide_name(dialog ? "guide_dialog_log" : "guide_step_log");
  sendRequest(Msg_Guide_Log_Req, request);
}

// --- Talking and pointing ---

void KZGuideSystem::setGuideTip() {
  dismissSpeaker();
  while (hasTipsLeft()) {
    // The index moves on before the tip shows, so the next touch asks for the following one. A tip
    // without a config row is logged and passed over.
    const unsigned tipId = m_row->tip[m_nextTip++];
    onSendGuideMsg(true, tipId, 0);
    if (const auto* tip = config()->getGuideTipConfig(tipId)) return showSpeaker(*tip);
  }
  setGuideArrow(m_row->viewArrow);
}

void KZGuideSystem::showSpeaker(const _S_GUIDE_TIPS_CONFIG& tip) {
  const bool onRight = tip.LRpos;
  // On the right the bubble is flipped by a negative scale.
  const float mirror = onRight ? -1 : 1;

  m_speaker = addChild(make<Sprite>(fmt::format("guide/gicon_{}.png", tip.icon)));
  m_speaker->setName("GuideSpeaker");
  const Size size = m_speaker->getContentSize();
  const float x = onRight ? getContentSize().width - size.width / 2 : size.width / 2;
  m_speaker->setPosition({x, speakerY(size.height)});

  auto* bubble =
      addAt(m_speaker, make<Sprite>("guide/gTipIcon.png"), size.at({0.75f, 0.75f}), {0.1f, 0});
  const Size bubbleSize = bubble->getContentSize();
  if (onRight) bubble->setPositionX(bubbleSize.width * 0.1f);
  bubble->setScale(mirror * 0.1f, 0.1f);
  bubble->runAction(act::easeBounceOut(act::scaleTo(0.3f, mirror, 1)));

  const Vec2 textCenter{kTextLeft + kTextBox.width / 2, bubbleSize.height - kTextBelowTop};
  addAt(bubble, KZCommon::getStringToRichtext(kTextBox, tip.content, kTextColor, kFontSize),
        textCenter)
      ->setScaleX(mirror);
}

// The speaker stands near the bottom, unless it would hide the hole there.
float KZGuideSystem::speakerY(float speakerHeight) const {
  const float holeY = m_hole->getPositionY();
  const float holeRadius = m_hole->getContentSize().height / 2;
  const float apart = holeRadius + speakerHeight / 2;
  // For a speaker 400 high and a hole 100 high at 300, there is no room below, as 300 - 50 - 400
  // is negative. Above, 750 fits a screen 1000 high, so the speaker goes to 300 + 250 + 100 = 650.
  // If neither side fits, it takes the usual place, here 430.
  if (holeY > kSpeakerReach && holeY < speakerHeight + kSpeakerReach) {
    if (holeY - holeRadius - speakerHeight > 0) return holeY - apart - 10;
    if (holeY + holeRadius + speakerHeight < getContentSize().height) return holeY + apart + 100;
  }
  return speakerHeight / 2 + kSpeakerFloor;
}

void KZGuideSystem::dismissSpeaker() {
  if (m_speaker) std::exchange(m_speaker, nullptr)->removeFromParent();
}

// The arrow comes from the middle of the screen, so that it is never outside it.
void KZGuideSystem::setGuideArrow(bool show) {
  // An arrow already showing is left alone, so its pulsing does not start over.
  if (m_arrow->isVisible() == show) return;
  const Vec2 target = m_targetBox.center();
  m_arrow->stopAllActions();
  m_arrow->setPosition(target);
  // A target up and to the right of the middle has bearing 45, and the arrow is turned to 225.
  m_arrow->setRotation(bearing(target - getContentSize().center()) + 180);
  m_arrow->setVisible(show);
  if (!show) return;
  m_arrow->runAction(
      act::repeatForever(act::sequence({act::scaleTo(0.5f, 0.8f), act::scaleTo(0.5f, 1.2f)})));
}

// After a touch beside the target, the hole closes in on it from the whole screen.
void KZGuideSystem::onGuideAction() {
  const Size screen = getContentSize();
  const Size hole = m_hole->getContentSize();
  // Touches are swallowed until the last step of the sequence sets this again.
  m_accepting = false;
  m_mask->setOpacity(kDimmingWhileInsisting);
  // Stretches the hole to the whole screen: 125 wide on a screen of 1000 gives a scale of 8.
  m_hole->setScale(screen.width / hole.width, screen.height / hole.height);
  m_hole->setPosition(screen.center());
  m_hole->runAction(act::sequence({
      act::spawn({act::moveTo(0.2f, m_targetBox.center()), act::scaleTo(0.3f, 1 / kHoleScale)}),
      act::delay(0.1f),
      act::scaleTo(0.2f, 1),
      act::call([this] {
        m_mask->setOpacity(0);
        m_accepting = true;
      }),
  }));
}

// --- Touches ---

bool KZGuideSystem::onTouchBegan(const Touch& touch) {
  if (!m_ready) return false;
  if (!m_accepting) return true;

  // Must be read before setGuideTip, which moves the index. When the last tip is already showing
  // this is false, so the touch that dismisses it also counts as a touch on the target.
  const bool wasTalking = hasTipsLeft();
  setGuideTip();
  if (wasTalking) return true;

  if (m_row->must_guide) {
    reaimIfHandedOn();
    // A target that has gone or hidden can never be touched: look for it anew.
    if (!m_target || !m_target->isRunning() || !m_target->isShown()) {
      setGuide();
      return false;
    }
    if (!m_targetBox.contains(convertToNodeSpace(touch.location))) {
      onGuideAction();
      if (m_row->viewInfo == kViewWithHint) showTip("guidetip1");
      return true;
    }
    // The click is simulated when the finger lifts, so the touch is kept until then.
    if (!kPassThroughViews.contains(m_row->viewInfo)) return true;
  }
  // Here the real touch reaches the screen below, so the step is counted without a simulated
  // click.
  onJudgeGuideJump(false);
  return false;
}

void KZGuideSystem::onTouchEnded(const Touch& touch) {
  // Mirrors the conditions of onTouchBegan, since a kept touch may have been spent on the
  // animation or on a tip.
  if (!m_ready || !m_accepting || hasTipsLeft() || !m_row->must_guide) return;
  if (kPassThroughViews.contains(m_row->viewInfo)) return;
  if (m_targetBox.contains(convertToNodeSpace(touch.location))) onJudgeGuideJump(true);
}

void KZGuideSystem::onJudgeGuideJump(bool click) {
  onSendGuideMsg(false, m_row->stepId, m_row->id);
  if (!m_row->clos_guide) return onNextGuide(click);

  player()->setGuideNextId(m_row->jump);
  // The click comes before closing, because the target is remembered in this guide, which closing
  // takes off the scene.
  if (click) onActivateGuideNode();
  onCloseGuide();
}

void KZGuideSystem::onNextGuide(bool click) {
  player()->setGuideNextId(m_row->jump);
  // Waiting starts before the click, so that whatever the click opens finds the guide idle. The
  // target stays remembered for the click, and the next setGuide reads the id stored above.
  awaitTarget();
  if (click) onActivateGuideNode();
}

void KZGuideSystem::onActivateGuideNode() {
  Node* target = m_target;
  // Only widgets can be clicked; a plain node or a target that has gone is passed over, since the
  // cast gives null.
  if (auto* widget = dynamic_cast<Widget*>(target)) widget->click();
}
