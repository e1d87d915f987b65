/*
 * Connects the stage map's view to the player's progress. The view asks here for chapter rows and
 * hands over a chapter's dots, which are dressed by stage type, numbered and greyed when locked.
 * Painting the dots also stores the open limit that a later tap is tested against, so painting
 * must come before taps. A tap on an open stage sends the request to move the idle fight and
 * closes the screen.
 */
#include "controller/battle/KZStageController.h"

#include <fmt/format.h>

#include "protocol/GameProtocol.pb.h"
#include "view/battle/Chapters.h"
#include "view/battle/KZStageView.h"

namespace {

// A dot is named by a prefix of this length and its stage's id.
constexpr size_t kDotPrefixLength = 6;
constexpr Size kDigitSize{44, 60};
constexpr Size kHeadSize{120, 120};
// The height in the view to which the player's own dot is brought.
constexpr float kFocusY = 805;

// Both offsets are measured from the centre of the dot's image.
struct DotLook {
  const char* image;
  float numberScale;
  Vec2 numberOffset;
  Vec2 lightOffset;
};

// A stage missing from the config gets the normal look; type 0 is normal, 1 is elite and any other
// type is boss. The looks are static, so the returned reference stays valid after the call.
const DotLook& lookOf(int stageId) {
  static constexpr DotLook kNormal{"nomalstage.png", 0.6f, {0, 10}, {0, 60}};
  static constexpr DotLook kElite{"elitestage.png", 0.8f, {0, 10}, {0, 60}};
  static constexpr DotLook kBoss{"bossstage.png", 1, {-15, -10}, {-15, 40}};
  const s_LEVEL_CONFIG* stage = config()->getLevelConfig(stageId);
  if (!stage || stage->stage_type == 0) return kNormal;
  return stage->stage_type == 1 ? kElite : kBoss;
}

int hookLevel() { return static_cast<int>(player()->getHookLevel()); }

// Computes the map height that brings the dot to kFocusY: a dot at 1000 gives 805 - 1000 = -195,
// so the map slides down by that much. A dot below 805 gives a positive value and the map stays
// put, as it does in the first chapter. The max keeps the map from sliding past its lowest
// position.
void scrollTo(const Node& dot) {
  const s_LEVEL_CONFIG* stage = config()->getLevelConfig(hookLevel());
  const float y = kFocusY - dot.getPositionY();
  if (!stage || stage->big_level_id == kFirstChapter || y > 0) return;
  Node* map = dot.getParent()->getParent();
  map->runAction(act::moveTo(0.2f, {0, std::max(y, KZStageView::kLowestMapY)}));
}

}  // namespace

bool KZStageController::init(Size size) {
  setName("ctr_statge_level_kz");
  setContentSize(size);
  useSheet("effect/stagemap/slight.plist");
  m_view = addChild(makeAndInit<KZStageView>(size));
  if (!m_view) return false;
  m_view->setStageViewDelegate(this);
  m_view->createStageTableView();
  return true;
}

void KZStageController::jumpNextStage(int chapterId) { m_view->onShowChapter(chapterId); }

int KZStageController::getItemCount() { return static_cast<int>(config()->bigLevels.size()); }

KZStageItemView* KZStageController::getStageItemView(int index) {
  if (index >= getItemCount()) return nullptr;
  const s_BIG_LEVEL_CONFIG& chapter = config()->bigLevels[index];
  auto* row = makeAndInit<KZStageItemView>(chapter.id);
  // A chapter without a predecessor is open from the start. Otherwise the comparison is strict:
  // with a pre_id of 10, a highest task id of 10 still leaves it locked and 11 opens it.
  row->setStageItemIsUnlock(chapter.pre_id == 0 ||
                            chapter.pre_id < static_cast<int>(player()->getMaxTaskId()));
  row->setStageItemViewDelegate(m_view);
  row->setName(fmt::format("statgeItem{}", index));
  return row;
}

// Six characters followed by 103 give 103. The min keeps the pointer inside a shorter name, which
// then reads as an empty string and gives 0.
int KZStageController::getLittleId(const std::string& name) {
  return std::atoi(name.c_str() + std::min(name.size(), kDotPrefixLength));
}

std::string KZStageController::getReleaseFlashName(int stageId) { return lookOf(stageId).image; }

void KZStageController::setlittleStageDotIsOpen(const std::vector<RefPtr<Sprite>>& dots) {
  // Read afresh at each painting and kept for onLittleStageDotTouch, so that taps follow the same
  // limit as the grey dots.
  m_openLimit = storyTargetLevel();
  int number = 0;
  for (Sprite* dot : dots) {
    // Counts locked dots too, so the digits show the dot's place in the chapter and not its stage
    // id.
    ++number;
    const int stageId = getLittleId(dot->getName());
    // Clears the digits, badge and light of an earlier painting, which would otherwise pile up.
    dot->removeAllChildren();
    dot->setImage(getReleaseFlashName(stageId));
    if (stageId > m_openLimit) {
      KZCommon::spriteToGrey(dot);
      continue;
    }

    const DotLook& look = lookOf(stageId);
    const Vec2 center = dot->getContentSize().center();
    auto* digits = make<GlyphLabel>(std::to_string(number), "number/stageNum.png", kDigitSize);
    addAt(dot, digits, center + look.numberOffset)->setScale(look.numberScale);
    if (stageId != hookLevel()) continue;

    dot->setLocalZOrder(2);
    addIconImage(dot);
    addAt(dot, makeLoopingEffect("slight", 4, 0.15f), center + look.lightOffset);
    scrollTo(*dot);
  }
}

void KZStageController::addIconImage(Node* dot) {
  Sprite* badge = addAt(dot, make<Sprite>("dot_head.png"), {0, 120}, kAnchorBottomLeft);
  auto* head = make<Sprite>(fmt::format("head_icon/{}.png", player()->getPlayerInfo()->icon_id));
  KZCommon::scaleNode(addAt(badge, head, {15, 12}, kAnchorBottomLeft), kHeadSize);

  const Vec2 below = dot->getPosition() - Vec2(0, dot->getContentSize().height);
  // The sign hangs beside the dot under the same parent; its order of 3 puts it above the current
  // dot, which was raised to 2.
  Sprite* sign = addAt(dot->getParent(), make<Sprite>("stagefight.png"), below, kAnchorMiddle, 3);
  sign->setName(KZStageView::kFightSign);
  sign->runAction(act::repeatForever(act::sequence({act::fadeOut(0.5f), act::fadeIn(0.5f)})));
}

// A tap on the current stage only closes the screen, and a tap on a locked one leaves it open.
void KZStageController::onLittleStageDotTouch(Node* dot) {
  playSound(kClickSound);
  const int stageId = getLittleId(dot->getName());
  logDebug("====>little id:{}", stageId);
  if (stageId != hookLevel()) {
    if (stageId > m_openLimit) return;
    gameproto::PBUpdateLevel request;
    request.set_level_id(stageId);
    sendAndWait(Msg_Update_Hook_Level_Req, request);
  }
  removeFromParent();
}
