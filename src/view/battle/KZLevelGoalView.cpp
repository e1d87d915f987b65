/*
 * Fills the goal panel from the story task and the stage's configuration, and passes touches on to
 * the delegate. onInitView() does the main work: it stores whether the goal is reached, writes the
 * texts and prizes, and then chooses between the light of a reached goal and the sign of a boss
 * fight. Looping effects are found again by node name, so showing them twice adds nothing. The
 * pulse and images of the button are set apart from this, by setButtonComplete().
 */
#include "view/battle/KZLevelGoalView.h"

#include "view/widget/KZItemInfoSlotView.h"

namespace {

constexpr int kDropPlaces = 4;
constexpr const char* kBossSign = "RankClassSelect";
constexpr const char* kReachedLight = "ReachedLight";
constexpr Color3B kDescriptionColor{255, 238, 215};

struct ButtonLook {
  const char* normal;
  const char* pressed;
  Color4B outline;
};

constexpr ButtonLook kReachedLook{
    "btn_completeNormal.png", "btn_completePress.png", {69, 45, 0, 255}};
constexpr ButtonLook kOpenLook{"btn_goalNormal.png", "btn_goalPress.png", {33, 51, 69, 255}};

// Looks only at the first target of the task. No task, or one without targets, counts as no boss
// goal.
bool isBossGoal() {
  const _TASK_INFO* task = player()->getStoryTask();
  return task && !task->targets.empty() && task->targets.front().tag_type == TaskTarget::QteFights;
}

}  // namespace

bool KZLevelGoalView::init(Size size) {
  setName("view_level_goal_kz");
  if (!loadScene("LevelGoal.csb", size)) return false;
  m_button = find<Button>("Button_LevelGoalBtn");
  m_description = find("Panel_LevelDesc");
  return true;
}

void KZLevelGoalView::addUIListener() {
  // The delegate is read when the button is released, not here, so it must be set before the first
  // touch.
  bindRelease(m_button, [this] { m_delegate->onTouchToSwitchDesc(); });
  onRelease("Panel_ChallBoss", [this] { m_delegate->onTouchToFightBoss(); });
}

void KZLevelGoalView::onInitView(unsigned level) {
  m_reached = player()->getStoryTaskState();
  setButtonText(language(m_reached ? "levelget" : "levelgoal"));
  // Without a task for this level, the name, description, prizes and drop counts stay as they
  // were.
  if (const s_TASK_CONFIG* task = config()->getTaskByLevel(level)) {
    setText("Text_LevelTaskName", task->name);
    setLevelTaskDesc(task->desc);
    setLevelDrop(task->drop_id);
  }
  setReachedLight(m_reached);
  setChallengeView(!m_reached && isBossGoal());
}

void KZLevelGoalView::setLevelGoalVal(const std::string& text) {
  const float textWidth = setText("Text_LevelGoalVal", text)->getContentSize().width;
  Node* background = find("Image_LevelGoalBg");
  // Half the button, the text and 50 to spare: a button 200 wide and a text of 80 give 230. The
  // height is kept.
  background->setContentSize(
      {m_button->getContentSize().width / 2 + textWidth + 50, background->getContentSize().height});
}

void KZLevelGoalView::setButtonComplete(bool reached) {
  const ButtonLook& look = reached ? kReachedLook : kOpenLook;
  m_button->setImage(look.normal);
  m_button->setPressedImage(look.pressed);
  m_button->setDisabledImage(look.pressed);
  find<Label>("Text_LevelGoalBtn")->setOutline(look.outline, 3);

  if (!reached) {
    m_button->stopAllActions();
    // Stopping the pulse leaves the button at some size between 0.8 and 1.2, so the scale is put
    // back.
    m_button->setScale(1);
  } else if (!m_button->hasActions()) {
    m_button->runAction(
        act::repeatForever(act::sequence({act::scaleTo(1, 0.8f), act::scaleTo(1, 1.2f)})));
  }
}

void KZLevelGoalView::setLevelDescView(bool show) {
  m_description->stopAllActions();
  m_description->setVisible(show);
  // Showing pops up from 0.3 to full size. Hiding restores 1, as a pop-up may have been stopped
  // halfway.
  m_description->setScale(show ? 0.3f : 1);
  if (show) m_description->runAction(act::easeBackOut(act::scaleTo(0.3f, 1)));
}

void KZLevelGoalView::setLevelTaskDesc(const std::string& text) {
  Node* holder = find("Panel_DescRichBG");
  const Size size = holder->getContentSize();
  holder->removeAllChildren();
  addAt(holder, KZCommon::getStringToRichtext(size, text, kDescriptionColor, 38), size.center());
}

void KZLevelGoalView::setLevelDrop(unsigned dropId) {
  const s_DROP_CONFIG* drop = config()->getDropConfig(dropId);
  // These counts come from the configuration, not from the icons below, and are zero when there is
  // no such drop.
  m_equipDrops = drop ? drop->drop_equip_count : 0;
  m_propDrops = drop ? drop->drop_prop_count : 0;
  if (!drop) return;

  // The nodes are numbered from 1. Three entries show nodes 1 to 3 and hide the fourth; entries
  // past the fourth get no icon.
  for (int i = 0; i < kDropPlaces; ++i) {
    Node* place =
        setShown(fmt::format("Node_LevelDrop{}", i + 1), i < std::ssize(drop->drop_content));
    if (!place->isVisible()) continue;
    const auto& entry = drop->drop_content[i];
    place->removeAllChildren();
    addAt(place, KZItemInfoSlotView::create(entry.main_type, entry.id, entry.quality, entry.count),
          {}, kAnchorBottomLeft);
  }
}

void KZLevelGoalView::setChallengeView(bool show) {
  Node* panel = setShown("Panel_ChallBoss", show);
  if (!show) return panel->removeChildByName(kBossSign);
  if (panel->getChildByName(kBossSign)) return;

  const Node* picture = find("Image_LGoalBoss");
  const Size size = picture->getContentSize();
  Sprite* sign = addAt(panel, makeLoopingEffect("sign", 9, 1.f / 12), picture->getPosition());
  sign->setName(kBossSign);
  sign->setContentSize({size.width + 20, size.height + 10});
}

void KZLevelGoalView::setReachedLight(bool show) {
  if (!show) return m_button->removeChildByName(kReachedLight);
  if (m_button->getChildByName(kReachedLight)) return;
  // As a child of the button, the light grows and shrinks with its pulse.
  m_button->addCentered(makeLoopingEffect("TRotate", 16, 0.0625f))->setName(kReachedLight);
}
