/*
 * Shows the awards just received in a panel over the running scene, which goes away by itself.
 * create replaces any panel still there, builds a new one and fills it before adding it. The frame
 * grows by a row for every three awards beyond the first three, and a single sequence of actions
 * then runs the panel from hidden to removed.
 */
#include "view/widget/KZAwardShowView.h"

#include "other/Shortcuts.h"
#include "view/widget/Decorations.h"
#include "view/widget/KZPublicSlotView.h"
#include "view/widget/Overlay.h"

namespace {

constexpr const char* kName = "view_award_show_kz";
constexpr int kColumns = 3;
constexpr float kRowHeight = 210;
constexpr float kSecondsShown = 3;
constexpr Vec2 kSlotAnchor{0.5f, -0.2f};
// The columns keep within the frame, so that a long name below a slot does not run over it.
constexpr float kFrameInset = 30;

KZPublicSlotView* makeSlot(const Award& award) {
  const auto& [mainType, id, count, quality] = award;
  KZPublicSlotView* slot = KZPublicSlotView::create();
  slot->setSlotIcon(KZCommon::getSlotNameIconWithType(mainType, id, false), true);
  slot->setSlotQuality(quality, true);
  slot->setStrNumStytle(HAlign::Right, VAlign::Center);
  slot->setSlotStrNumName(std::to_string(count), true);
  slot->setSlotDownName(KZCommon::getSlotNameIconWithType(mainType, id, true));
  return slot;
}

}  // namespace

KZAwardShowView* KZAwardShowView::create(const AwardList& awards, float delay) {
  // An empty list gives null and leaves a panel that is already showing alone.
  if (awards.empty()) return nullptr;
  runningScene()->removeChildByName(kName);
  auto* panel = makeAndInit<KZAwardShowView>();
  if (!panel) return nullptr;
  panel->setPosition(visibleSize().at({0.5f, 0.6f}));
  panel->setAwardSlot(awards, delay);
  return runningScene()->addChild(panel, OverlayOrder::Reward);
}

bool KZAwardShowView::init() {
  setName(kName);
  addChild(loadSceneFile("AwardShowNode.csb"));
  m_background = find("Image_GetAwardBg");
  m_cutLine = find("Sprite_GetAwardCutLine");
  // The close button may be missing from the scene, but the background and the cut line may not:
  // setAwardSlot uses both unchecked, so init fails without them.
  if (auto* close = find<Widget>("Button_CloseAwardBtn")) {
    close->onRelease([this] { onClickCloseAward(); });
  }
  // Stays hidden until the show action that follows the delay.
  setVisible(false);
  return m_background && m_cutLine;
}

void KZAwardShowView::setAwardSlot(const AwardList& awards, float delay) {
  const int count = static_cast<int>(awards.size());
  // One to three awards need no extra row, four need 1 and seven need 2.
  const int extraRows = (count - 1) / kColumns;
  const float growth = extraRows * kRowHeight;
  const Size size = m_background->getContentSize();
  m_background->setContentSize({size.width, size.height + growth});
  // Positions count from the bottom, so the headings must rise with the frame to stay at its top.
  // This has to come before the slots are added, or they would be raised too.
  for (Node* heading : m_background->getChildren()) {
    heading->setPositionY(heading->getPositionY() + growth);
  }

  for (int i = 0; i < count; ++i) {
    const int row = i / kColumns;
    const float column = (size.width - 2 * kFrameInset) / kColumns;
    // With a frame 660 wide a column is 200, so award 4 falls in row 1, column 1, at x = 30 + 1.5
    // * 200 = 330.
    const Vec2 place(kFrameInset + (i % kColumns + 0.5f) * column,
                     m_cutLine->getPositionY() - (row + 1) * kRowHeight);
    addAt(m_background, makeSlot(awards[i]), place, kSlotAnchor)
        ->setName(fmt::format("{}cellItem", i));
  }

  setContentSize(m_background->getContentSize());
  // Nearly nothing, so that the panel has a size to grow from once it is shown.
  setScale(0.01f);
  playSound(kFanfareSound);
  // With a delay of 1 the panel appears after 1 second, grows for 0.3, stays for 3, shrinks for
  // 0.1 and is removed at 4.4.
  runAction(
      act::sequence({act::delay(delay), act::show(), act::easeBackOut(act::scaleTo(0.3f, 1)),
                     act::delay(kSecondsShown), act::scaleTo(0.1f, 0.1f), act::removeSelf()}));
}
