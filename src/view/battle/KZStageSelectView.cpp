/*
 * Drives the strip: buttons to the neighbouring chapters, a panel that opens and closes, and
 * arrows to the neighbouring stages. Taps go to the delegate, which must be set before the first
 * of them, while update() works out in every frame which buttons and arrows are usable. The
 * chapter button's name and the presence of a named child serve as state, so outside code must not
 * rename the one or remove the other.
 */
#include "view/battle/KZStageSelectView.h"

#include "view/battle/Chapters.h"

namespace {

// The chapter button's name tells whether its panel is open.
constexpr const char* kPanelClosed = "nomal_btn_now";
constexpr const char* kPanelOpen = "press_btn_now";
constexpr const char* kBeckoning = "stage_select_arror";
constexpr Vec2 kBounce{20, 0};

bool canOpen(int stageId) { return stageId > 0 && stageId <= kLastOpenId; }

}  // namespace

bool KZStageSelectView::init(KZSTAGESELECTTYPE::ENUM type) {
  if (!loadScene("StageNode.csb")) return false;
  m_type = type;
  m_panel = find("stageBg");
  m_chapterButton = find<Widget>("stageBtn4");
  m_previousArrow = find<Widget>("frontBtn");
  m_nextArrow = find<Widget>("behindBtn");
  m_nextIndicator = find<Widget>("behindButton");
  m_previousChapter = onRelease("stageBtn1", [this] { onBtnFront(); });
  m_nextChapter = onRelease("stageBtn3", [this] { onBtnBehind(); });
  onRelease("stageBtn2", [this] { onBtnWorld(); });
  setChangeUpView(type == KZSTAGESELECTTYPE::IdleFight);
  setButtonVsible();
  scheduleUpdate();
  return true;
}

void KZStageSelectView::addListenerUI() {
  bindRelease(m_chapterButton, [this] { getDelegate()->onSwitchChapterTouch(); });
}

void KZStageSelectView::setSwitchAction() {
  if (m_chapterButton->getName() == kPanelOpen) return setButtonVsible();
  m_chapterButton->setName(kPanelOpen);
  // Flat before it is shown, so that the panel unfolds from nothing instead of flashing up at its
  // full width.
  m_panel->setScaleX(0);
  m_panel->setVisible(true);
  m_panel->runAction(act::easeBackOut(act::scaleTo(0.2f, 1)));
}

void KZStageSelectView::setButtonVsible() {
  m_chapterButton->setName(kPanelClosed);
  m_panel->setVisible(false);
}

void KZStageSelectView::setChangeUpView(bool shown) {
  for (Widget* arrow : {m_previousArrow, m_nextArrow, m_nextIndicator}) arrow->setVisible(shown);
}

void KZStageSelectView::setNextLevelPos() {
  // A bounce that is stopped midway can leave the picture up to 20 away from its arrow.
  m_nextIndicator->setPosition(m_nextArrow->getPosition());
}

void KZStageSelectView::onBtnFront() {
  const int previous = m_chapter - kChapterStep;
  if (previous < kFirstChapter) return showTip("frontStageInfo");
  getDelegate()->onShowChapter(previous);
}

void KZStageSelectView::onBtnBehind() {
  const int next = m_chapter + kChapterStep;
  if (next >= storyTargetLevel() || next > kLastOpenId) return showTip("behindStageInfo");
  getDelegate()->onShowChapter(next);
}

void KZStageSelectView::update(float) {
  const s_LEVEL_CONFIG* stage = config()->getLevelConfig(player()->getHookLevel());
  // In the idle fight the player's hook level overwrites the chapter in every frame; otherwise the
  // one given to setChapter() stays.
  if (stage && m_type == KZSTAGESELECTTYPE::IdleFight) {
    m_chapter = stage->big_level_id;
    showArrows(*stage);
  }
  const int next = m_chapter + kChapterStep;
  setBtnStage(m_previousChapter, m_chapter - kChapterStep >= kFirstChapter);
  setBtnStage(m_nextChapter, canOpen(next) && next <= storyTargetLevel());
}

void KZStageSelectView::showArrows(const s_LEVEL_CONFIG& stage) {
  // The first stage has no previous one, yet its arrow stays lit; pressing it asks for nothing.
  setBtnStage(m_previousArrow,
              stage.pre_id <= kLastOpenId && stage.pre_id != static_cast<int>(stage.id));

  // The next stage must pass the id limits and be within the player's reach: with
  // getMaxTaskLevel() at 12, stage 12 is open and 13 is not.
  const bool nextIsOpen = canOpen(stage.next_id) && stage.next_id <= player()->getMaxTaskLevel();
  m_nextIndicator->setBright(nextIsOpen);
  m_nextArrow->setTouchEnabled(nextIsOpen);
  if (!nextIsOpen) {
    m_nextIndicator->stopAllActions();
    m_nextIndicator->removeAllChildren();
    setNextLevelPos();
  } else if (!m_nextIndicator->getChildByName(kBeckoning)) {
    beckon();
  }
}

void KZStageSelectView::beckon() {
  Sprite* shine = m_nextIndicator->addCentered(makeLoopingEffect("RArrow", 9, 0.0625f));
  shine->setName(kBeckoning);
  addAt(shine, make<Sprite>("tips1.png"), {120, 100});

  // Both moves aim at fixed points taken from the arrow, which does not bounce, so the picture
  // cannot creep away however often they repeat.
  const Vec2 rest = m_nextArrow->getPosition();
  m_nextIndicator->runAction(act::repeatForever(
      act::sequence({act::moveTo(0.3f, rest + kBounce), act::moveTo(0.5f, rest)})));
}
