// The way along the road: stages, their goals and bosses, and the guide that leads through them.
#include "controller/battle/KZFightController.h"
#include "controller/battle/KZQTEFightController.h"
#include "controller/battle/KZStageController.h"
#include "engine/io/KeyValueStore.h"
#include "model/player/PlayerEvents.h"
#include "other/KZGuideSystem.h"
#include "protocol/GameProtocol.pb.h"
#include "view/battle/KZFightEndView.h"
#include "view/widget/KZAwardShowView.h"
#include "view/widget/KZFunctionOpenView.h"

namespace {

using Trigger = _S_GUIDE_PLAN_CONFIG;

constexpr int kHighestStageId = 11399;

// The steps of the guide that the idle fight takes part in.
constexpr int kFirstFightStep = 66001;
constexpr int kSecondGoalStep = 66002;
constexpr int kHandInStep = 66003;
constexpr int kReturnStep = 66004;
constexpr int kWaitingStep = 66005;
constexpr int kBossStep = 66008;

bool isGuideAt(int step, int entry) {
  return player()->getGuideStep() == step && player()->getGuideId() == entry;
}

// Shows the guide's entry, or first moves on to the next one.
void showGuide(bool moveOn = false) {
  // The step forward comes first, so that setGuide works with the new entry.
  if (moveOn) player()->setGuideNextId(1);
  KZGuideSystem::getInstance()->setGuide();
}

void closeChatAndStageChoice() {
  // Either screen may be absent. The chat node stays in the scene, emptied and hidden, while the
  // stage choice is taken out.
  if (Node* chat = KZCommon::findNode(runningScene(), "ctr_chat_kz")) {
    chat->removeAllChildren();
    chat->setVisible(false);
    dispatchEvent("Chat_Button_View_Event");
  }
  if (Node* stages = KZCommon::findNode(runningScene(), "ctr_statge_level_kz")) {
    stages->removeFromParent();
  }
}

// True until the player has been on the stage of the current goal.
std::string newStageKey() {
  // Role and goal stage are both in the key, so each pair has its own flag: role 7 with its goal
  // on stage 10203 gives "7NewLv10203".
  return fmt::format("{}NewLv{}", player()->getPlayerInfo()->role_id, player()->getMaxTaskLevel());
}

// A key that was not written yet reads as true. refreshGoal writes false once the player stands on
// the goal's stage.
bool isGoalStageNew() { return KeyValueStore::getInstance()->getBool(newStageKey(), true); }

bool isGoalStage(unsigned level) { return static_cast<int>(level) == player()->getMaxTaskLevel(); }

// Gives an empty text when the stage has no row or the task has no target. A goal for team power
// shows the current power, since its progress is not the counted dyn_data.
std::string progressLine(unsigned level) {
  const s_TASK_CONFIG* row = config()->getTaskByLevel(level);
  const _TASK_INFO* task = player()->getStoryTask();
  if (!row || !task || task->targets.empty()) return {};
  const _TASK_INFO::_TARGET_INFO& target = task->targets.front();
  const bool asksForPower = target.tag_type == TaskTarget::TeamPower;
  return substitute(row->descVal, asksForPower ? player()->getPlayerFight() : target.dyn_data);
}

bool hasRoomForPrizes(const KZLevelGoalView& goal) {
  // Equipment and other prizes need room separately. Clamping at 0 matters when the space is
  // negative: a goal without equipment needs 0, which fits into 0 but would fail against -2.
  return goal.getDropCount(true) <= std::max(0, player()->getEquipSlotSpace()) &&
         goal.getDropCount(false) <= std::max(0, player()->getPropSlotSpace());
}

void requestStage(int stageId) {
  // An id outside the range ends here without a request, so no wait view opens that nothing would
  // close. For a valid one, on_JUMP_HOOK_LEVEL_SUCCESS takes the wait view down.
  if (stageId < 1 || stageId > kHighestStageId) return;
  gameproto::PBUpdateLevel request;
  request.set_level_id(stageId);
  sendAndWait(Msg_Update_Hook_Level_Req, request);
}

}  // namespace

void KZFightController::onBtnFrontstage() {
  if (const auto* stage = config()->getLevelConfig(player()->getHookLevel())) {
    requestStage(stage->pre_id);
  }
}

void KZFightController::onBtnBehindstage() {
  const auto* stage = config()->getLevelConfig(player()->getHookLevel());
  // The way forward ends at the stage of the current goal; the way back in onBtnFrontstage has no
  // such check.
  if (stage && stage->next_id <= player()->getMaxTaskLevel()) requestStage(stage->next_id);
}

void KZFightController::onSwitchChapterTouch() {
  m_strip->setSwitchAction();
  closeGoalDescription();
}

void KZFightController::onShowChapter(int chapterId) {
  addChild(KZStageController::create(getContentSize()), KZStageController::kZOrder)
      ->jumpNextStage(chapterId);
}

void KZFightController::onShowWorld() {
  // Becomes a sibling of this controller, where onShowChapter adds a child, and opens without
  // jumping to a chapter.
  getParent()->addChild(KZStageController::create(getContentSize()), KZStageController::kZOrder);
}

void KZFightController::on_JUMP_HOOK_LEVEL_SUCCESS() {
  const unsigned level = player()->getHookLevel();
  // The guide is asked before the view is set up, because a plan for the arrival needs the
  // new-stage flag, and refreshGoal clears that flag.
  onJudgeGuide(Trigger::OnArrival, level);
  viewSizeInit(level, false);
  hideWait();
}

void KZFightController::refreshGoal(bool taskDone) {
  // The goal view is gone after a hand-in, but the flag and the tip below still have to be brought
  // up to date.
  if (m_goal) {
    m_goal->onInitView(m_level);
    m_goal->setLevelGoalVal(taskDone ? language("levelTaskFinish") : progressLine(m_level));
    m_goal->setButtonComplete(taskDone);
  }
  if (isGoalStage(m_level) && isGoalStageNew()) {
    KeyValueStore::getInstance()->setBool(newStageKey(), false);
  }
  // On the goal's own stage the flag has just been cleared, so the tip depends on taskDone there.
  // On another stage it also stays lit while the goal's stage is unvisited.
  dispatchFunctionTip(taskDone || isGoalStageNew(), e_MAIN_FINCTION_BUTTON::Fight);
}

void KZFightController::closeGoalDescription() {
  if (m_goal) m_goal->setLevelDescView(false);
}

void KZFightController::onTouchToSwitchDesc() {
  if (player()->getGuideStatus() && isGuideAt(kFirstFightStep, 2)) startTicking();
  // One touch serves two purposes: it hands in a reached goal if the prizes fit, and otherwise
  // opens or closes the description. A reached goal that lacks room gets the tip about the bag as
  // well.
  if (m_goal->isReached() && hasRoomForPrizes(*m_goal)) {
    gameproto::ReqFinishTask request;
    request.set_task_id(player()->getMaxTaskId());
    request.set_task_type(_TASK_TYPE::Story);
    return sendAndWait(Msg_Finish_Task_Req, request);
  }
  const bool opens = !m_goal->isDescShown();
  m_goal->setLevelDescView(opens);
  if (m_goal->isReached()) {
    showTip("bagcounttip");
  } else if (opens) {
    m_strip->setButtonVsible();
  }
  if (opens && m_view) m_view->setLevelGetView(false);
}

void KZFightController::onTouchToFightBoss() {
  // Without a story task there is no id to send.
  if (player()->getMaxTaskId() == 0) return;
  gameproto::PBChallengeBoss request;
  request.set_ext_data(player()->getMaxTaskId());
  sendAndWait(Msg_Challenge_Task_Boss, request);
}

void KZFightController::on_FINISH_LEVEL_GOAL(const Event& event) {
  if (const auto* prizes = event.data<AwardList>()) KZAwardShowView::create(*prizes);
  if (m_goal) {
    // Must come before the goal view is removed, as the flying star starts from its panel.
    if (!m_fighting) pointAtNextStage();
    // Clearing the pointer together with the removal lets refreshGoal and closeGoalDescription see
    // that no goal view is left.
    std::exchange(m_goal, nullptr)->removeFromParent();
  }
  onJudgeGuide(Trigger::OnHandIn, player()->getMaxTaskLevel());
  // Checked after onJudgeGuide, which may have just moved the guide to this step.
  if (player()->getGuideStep() == kHandInStep) stopTicking();
  hideWait();
}

void KZFightController::pointAtNextStage() {
  // From one node's place to the other's, as their parents place them.
  const auto placeOf = [this](const Node* node) {
    return convertToNodeSpace(
        node->convertToWorldSpace(node->getContentSize().at(node->getAnchorPoint())));
  };
  const Vec2 from = placeOf(m_goal->find("Panel_LevelGoal"));
  const Vec2 to = placeOf(m_strip->find("behindBtn"));
  addAt(this, make<ParticleSystem>("effect/draw/par/star5.plist"), from, kAnchorMiddle, 3)
      ->runAction(act::sequence({act::moveTo(0.8f, to), act::removeSelf()}));
}

void KZFightController::on_Challenge_Get_Suc_Boss(const Event& event) {
  const _HOOK_FIGHT_LOG& bossFight = *event.data<_HOOK_FIGHT_LOG>();
  onVisiblePress();
  // The log already holds the result, so a win is counted before its replay starts and does not
  // depend on the replay being watched.
  if (bossFight.fight_result == _FIGHT_RESULT::Win) player()->updateQTETaskData(_TASK_TYPE::Story);
  KZQTEFightController::start(_KZ_QTE_FIGHT_TYPE::TaskBoss, bossFight);
  hideWait();
}

void KZFightController::onJudgeGuide(Trigger::Enum trigger, unsigned level) {
  // Plans belong to the stage of the current goal, and those for an arrival apply only until the
  // stage has been marked as visited.
  if (!isGoalStage(level) || (trigger == Trigger::OnArrival && !isGoalStageNew())) return;
  if (const Trigger* plan = config()->getGuidePlanConfig(level, trigger)) {
    // onJudgeRequestGuide asks again whenever it is called with a finished task. Without this
    // test, each call would set the step anew.
    if (trigger == Trigger::AfterFight && player()->getGuideStep() == plan->guideId) return;
    player()->setGuideStep(plan->guideId, false);
    showGuide();
    closeChatAndStageChoice();
  }
  // Runs with or without a plan for the level, since a hand-in can open functions even where the
  // guide has nothing to say.
  if (trigger == Trigger::OnHandIn) KZFunctionOpenView::getInstance()->setFunctionOpen(level);
}

void KZFightController::onJudgeRequestGuide(bool taskDone, bool fromRebuild) {
  // While the goal is unfinished the countdown goes on, except at the guide's first entry. There
  // onTouchToSwitchDesc starts it, once the guide is at entry 2.
  if (!taskDone) {
    if (!isGuideAt(kFirstFightStep, 1)) startTicking();
    return;
  }
  onJudgeGuide(Trigger::AfterFight, m_level);
  // Read after onJudgeGuide, because that call can change the step and the entry.
  const int entry = player()->getGuideId();
  switch (player()->getGuideStep()) {
    case kFirstFightStep: return showGuide(entry == 3);
    case kSecondGoalStep: stopTicking(); return showGuide(entry == 1 && isVisible());
    // The guide moves on when exactly one of the two holds: a rebuild while hidden, or an ordinary
    // call while visible. In the other cases it shows the same entry again.
    case kReturnStep: startTicking(); return showGuide(entry == 1 && fromRebuild != isVisible());
    case kBossStep:
      if (entry == 1 && KZCommon::findNode(runningScene(), "ctr_qte_fight_kz")) {
        // The guide would lie over the special fight. KZQTEFightController shows it again in
        // onSetFightResult.
        KZGuideSystem::getInstance()->setVisible(false);
      }
      return startTicking();
    default: return startTicking();
  }
}

void KZFightController::guideOnFightStart() {
  if (!player()->getGuideStatus()) return;
  if (isGuideAt(kFirstFightStep, 3)) showGuide(true);
  if (isGuideAt(kWaitingStep, 12) || isGuideAt(kBossStep, 1)) {
    KZGuideSystem::getInstance()->setVisible(false);
  }
}

void KZFightController::guideOnFightEnd() {
  // Called from setFightAward behind its pending flag, so one fight moves the guide on once at
  // most. Entry 3 is then left in guideOnFightStart or onJudgeRequestGuide.
  if (isGuideAt(kFirstFightStep, 2)) showGuide(true);
}
