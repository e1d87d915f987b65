/*
 * Builds the hub scene, asks the server for the data it needs on entry, and keeps the top bar and
 * the mail notice current while it runs. The constructor only registers listeners; init creates
 * the view and finds the content panel, which the steps of onEnter and update rely on.
 */
#include "controller/hub/KZMainController.h"

#include "engine/io/KeyValueStore.h"
#include "model/reply/KZModeCenter.h"
#include "other/KZGuideSystem.h"
#include "view/widget/KZFunctionOpenView.h"

namespace {

constexpr int kFirstStage = 11001;
constexpr float kMailCheckSeconds = 1;

bool isAtFirstStage() { return player()->getMaxTaskLevel() == kFirstStage; }

}  // namespace

KZMainController::KZMainController() {
  listenForShortcuts();
  listenForPopups();
  listenForBadges();
  listenToConnection();
}

bool KZMainController::init() {
  setName("MainScene");
  m_mainModel = KZModeCenter::m_instance->mainModel();
  m_view = addChild(makeAndInit<KZMainView>());
  if (!m_view) return false;
  m_view->setMainViewDelegate(this);
  m_view->bindNotification();
  m_panel = m_view->find("Game_Panel");
  scheduleUpdate();

  const auto* plan = config()->getGuidePlanConfig(kFirstStage, _S_GUIDE_PLAN_CONFIG::OnArrival);
  // The opening guide is started only while the player's highest stage is still 11001.
  if (plan && isAtFirstStage()) player()->setGuideStep(plan->guideId, true);
  return true;
}

void KZMainController::PlayerInfoModelInit() {
  m_view->refreshBasicInformationUI(*player()->getPlayerInfo(), 0);
}

void KZMainController::onEnter() {
  Scene::onEnter();
  initOperateAcInfo();
  sendRequest(Msg_Offline_Award_Req);
  initFightView();
  initGetEmailInfo();
  initChatController();
  initEveryActivityInfo();
  initFightRedPoint();
  onLoginJudgeFunction();
  if (player()->getGuideStatus()) KZGuideSystem::getInstance()->setGuide();
  if (isAtFirstStage()) KZFunctionOpenView::getInstance()->setFunctionOpen(kFirstStage);
}

void KZMainController::initGetEmailInfo() { sendRequest(Msg_Get_Email_Req); }

void KZMainController::initEveryActivityInfo() {
  if (!onJudgeFunctionOpen(Feature::DailyTasks, false)) sendRequest(Msg_Get_Active_Info_Req);
}

// It calls the player to a task that is done, or to a stage that has not been tried.
void KZMainController::initFightRedPoint() {
  // Role 7 at stage 11005 gives the key 7NewLv11005, so each role has its own flag for each stage.
  // A flag that was never stored reads as true, which makes the stage new.
  const std::string newStageKey =
      fmt::format("{}NewLv{}", player()->getPlayerInfo()->role_id, player()->getMaxTaskLevel());
  const bool isNewStage =
      !isAtFirstStage() && KeyValueStore::getInstance()->getBool(newStageKey, true);
  m_view->setFunctionView(FunctionButton::Fight, player()->getStoryTaskState() || isNewStage);
}

void KZMainController::onLoginJudgeFunction() {
  for (int id = Feature::Map; id <= Feature::Last; ++id) {
    const auto feature = static_cast<Feature::Enum>(id);
    m_view->setFunctionOpen(feature, hasStoryReached(feature));
  }
}

bool KZMainController::hasStoryReached(Feature::Enum feature) {
  const Feature* row = config()->getFunctionConfig(feature);
  // A feature without a config row counts as reached. With levelId 11010, stage 11009 gives false
  // and 11010 gives true.
  return !row || player()->getMaxTaskLevel() >= row->levelId;
}

bool KZMainController::onJudgeFunctionOpen(Feature::Enum feature, bool tip) {
  // Both helpers tell whether the feature is open, so their answers are turned round; tip only
  // chooses which one is asked.
  return tip ? !passGate(feature) : !isFeatureOpen(feature);
}

void KZMainController::setSceneBgMusic() { playMusic("music/bg/MainScene.mp3"); }

void KZMainController::update(float seconds) {
  m_view->refreshBasicInformationUI(*player()->getPlayerInfo(), player()->getPlayerFight());
  m_secondsSinceMailCheck += seconds;
  if (m_secondsSinceMailCheck < kMailCheckSeconds) return;
  // The excess over a second is dropped: with frames of 0.4 seconds a check comes after 1.2, and
  // counting starts again from 0.
  m_secondsSinceMailCheck = 0;
  checkMail();
}

void KZMainController::checkMail() {
  if (player()->getPlayerHasNewMail()) {
    // Asking has used up the news, so the event's listeners will not find it.
    announceMail();
    dispatchEvent("get_new_email_success_event");
    dispatchFunctionTip(true, FunctionButton::Association);
  }
  // Goes out at each check for as long as the flag stays set.
  if (player()->m_mailExpired) dispatchEvent("get_email_expire_success");
}
