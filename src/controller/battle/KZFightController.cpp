/*
 * Builds and takes down the screen of the idle fight and drives the countdown between fights.
 * viewSizeInit sets up a stage, a one-second timer runs onRequestFight, and at 0 the request goes
 * out and the timer stops until a reply or a failure sets a new count. The countdown doesn't
 * depend on the screen: onVisiblePress discards the views but still goes through
 * onRequestNextFight. For this reason code reached from the timer or from events must allow for
 * m_view, m_goal and m_strip being null.
 */
#include "controller/battle/KZFightController.h"

#include "controller/battle/KZRandEventController.h"
#include "model/player/PlayerEvents.h"

namespace {

constexpr const char* kCountdownTimer = "countdown";
// The floor for the wait after a long replay, and also the wait after the first build and after a
// random event.
constexpr int kShortestWait = 3;
constexpr int kWaitAfterFailure = 6;
constexpr int kTicksBetweenSpeeches = 3;
constexpr float kSecondsPerHour = 3600;

// The strip lies over the drops, which must not take the touches of its buttons.
enum ZOrder { kFightZ, kGoalZ, kDropsZ = 10, kStripZ };

// Clears the caller's pointer before the child is removed, so nothing reached by the removal finds
// the old one. A null child is ignored.
template <class T>
void discard(T*& child) {
  if (child) std::exchange(child, nullptr)->removeFromParent();
}

}  // namespace

// Makes only the drops layer, which is later emptied but never replaced. The other views wait for
// viewSizeInit, which knows the stage.
bool KZFightController::init(Size size) {
  setName("ctr_hook_fight_kz");
  setContentSize(size);
  m_ticksToSpeech = kTicksBetweenSpeeches;
  m_drops = addChild(make<Node>(), kDropsZ);
  m_drops->setContentSize(size);

  listen("hook_fight_success_msg", [this] { on_HOOK_FIGHT_SUCCESS_MSG(); });
  listen("hook_fight_fail_msg", [this] { on_HOOK_FIGHT_FAIL_MSG(); });
  listen(kHeroLevelUpEvent, [this](const Event& event) { on_Fight_Hero_Levelup(event); });
  observe("random_event_msg", [this] { on_RANDOM_EVENT_MSG(); });
  listen("randevent_val_syc_event", [this] { showEventButton(); });
  listen("fight_visible_false_event", [this] { on_ViewFalse_Event(); });
  listen("fight_visible_true_event", [this] { on_ViewTrue_Event(); });
  listen("update_hook_level_success_event", [this] { on_JUMP_HOOK_LEVEL_SUCCESS(); });
  listen("update_hook_level_fail_event", refusal("serverError1"));
  listen("task_finish_success_event", [this](const Event& event) { on_FINISH_LEVEL_GOAL(event); });
  listen("task_finish_fail_event", refusal("levelfail"));
  listen("challenge_task_boss_suc_event",
         [this](const Event& event) { on_Challenge_Get_Suc_Boss(event); });
  listen("challenge_task_boss_fail_event", refusal("error_Again"));
  return true;
}

void KZFightController::viewSizeInit(unsigned level, bool keepCountdown) {
  const s_LEVEL_CONFIG* stage = config()->getLevelConfig(level);
  // Checked before anything changes, so an unknown stage leaves the present screen and countdown
  // as they were.
  if (!stage) return logMissing("stage", std::to_string(level));
  m_shown = true;
  m_replaying = false;
  m_level = level;
  stopTicking();
  unscheduleUpdate();

  buildGoalPanel();
  buildStrip();
  buildFightView(*stage);

  // A different interval restarts the count even with keepCountdown: going from 30 to 40 seconds
  // sets 40. The very first build, with m_interval still 0, waits only 3.
  if (m_interval != stage->interval_time) {
    m_nRequestFightTime = m_interval == 0 ? kShortestWait : stage->interval_time;
    m_interval = stage->interval_time;
  }
  // With keepCountdown a count of 0 stays 0, because it means that a request is out.
  if (!keepCountdown && m_nRequestFightTime <= 0) m_nRequestFightTime = m_interval;
  setFightAward();
  onRequestNextFight(true);
}

// m_shown makes a second call do nothing. The award is settled before the drops and views go, and
// the next fight is arranged after they are gone.
void KZFightController::onVisiblePress() {
  if (!m_shown) return;
  setVisible(false);
  unscheduleUpdate();
  m_replaying = false;
  setFightAward();
  m_drops->removeAllChildren();
  discard(m_goal);
  discard(m_strip);
  discard(m_view);
  onRequestNextFight(false);
  m_shown = false;
}

void KZFightController::buildGoalPanel() {
  // Goals belong to the furthest stage the player's task has reached; on any other the panel is
  // removed.
  if (static_cast<int>(m_level) != player()->getMaxTaskLevel()) return discard(m_goal);
  if (m_goal) return;
  m_goal = addChild(KZLevelGoalView::create(getContentSize()), kGoalZ);
  if (!m_goal) return;
  m_goal->setDelegate(this);
  m_goal->addUIListener();
}

void KZFightController::buildStrip() {
  if (m_strip) return;
  m_strip = addChild(KZStageSelectView::create(KZSTAGESELECTTYPE::IdleFight), kStripZ);
  m_strip->setName("KZStageSelectItemView");
  m_strip->setAnchorPoint({0, 0});
  m_strip->setPosition({0, 0});
  m_strip->setDelegate(this);
  m_strip->addListenerUI();
  bindRelease(m_strip->getPreviousArrow(), [this] { onBtnFrontstage(); });
  bindRelease(m_strip->getNextArrow(), [this] { onBtnBehindstage(); });
}

void KZFightController::buildFightView(const s_LEVEL_CONFIG& stage) {
  // The view is made anew for each build, since scene and name come from the stage, while the
  // strip is kept.
  discard(m_view);
  m_view = addChild(KZFightView::create(stage.fscene, getContentSize(), stage.name), kFightZ);
  if (!m_view) return;
  // A shake of the screen scales it about its middle.
  m_view->setAnchorPoint(kAnchorMiddle);
  m_view->setPosition({0, 0});
  m_view->setFightViewDelegate(this);
  m_view->addListenerUI();
  m_view->onFightEnd();
  m_view->setLevelGetView(false);
  onUpdateFormation();
  setFightGet();
}

void KZFightController::onUpdateFormation() {
  std::vector<unsigned> heroIds;
  // An id of 0 is an empty place in the formation and is left out.
  for (const unsigned id : player()->getPlayerInfo()->hero_ids) {
    if (id != 0) heroIds.push_back(id);
  }
  m_view->initHero(heroIds);
}

void KZFightController::setFightGet() {
  if (!m_view) return;
  const s_LEVEL_CONFIG& stage = *config()->getLevelConfig(m_level);
  const int winRate = player()->getLevelWinRate(m_level);
  // Average gain per hour. If every fight counts, an award of 10 at a win rate of 50 and an
  // interval of 30 seconds gives 3600 * 10 * 0.5 / 30 = 600. The max guards against dividing by an
  // interval of 0.
  const auto perHour = [&](int award) {
    const float fightShare = static_cast<float>(stage.fight_prob) / kFactorOne;
    return stats::saturate(kSecondsPerHour * fightShare * static_cast<float>(award) *
                           (static_cast<float>(winRate) / 100) /
                           static_cast<float>(std::max(1, stage.interval_time)));
  };
  m_view->setLevelGet(winRate, perHour(stage.glod_coin_award), perHour(stage.exp_award));
}

void KZFightController::showEventButton() {
  if (m_view) m_view->setRandEventVisible(player()->getRandEventVal() > 0);
}

void KZFightController::startTicking() {
  // A running timer is kept, so a new count never leads to two ticks a second.
  if (!isScheduled(kCountdownTimer))
    schedule(kCountdownTimer, 1, [this](float) { onRequestFight(); });
}

void KZFightController::stopTicking() { unschedule(kCountdownTimer); }

void KZFightController::countDownFrom(int seconds) {
  m_nRequestFightTime = seconds;
  startTicking();
}

void KZFightController::onRequestFight() {
  // At 0 a request is out already.
  if (m_nRequestFightTime <= 0) return stopTicking();
  if (isWatched()) m_view->onFindingEffect(m_nRequestFightTime);
  // A count of 3 shows 3, 2 and 1, and sends the request on the third tick.
  if (--m_nRequestFightTime == 0) {
    stopTicking();
    return sendRequest(Msg_On_Hook_Fight_Req);
  }
  // The last tick is not counted, or the shortest wait could keep the heroes silent for good.
  if (--m_ticksToSpeech == 0) {
    // The count carries over between waits: a wait of 3 lowers it from 3 to 1, and the heroes
    // speak on the first tick of the next.
    m_ticksToSpeech = kTicksBetweenSpeeches;
    if (isWatched()) m_view->setWaitDialog(true);
  }
}

void KZFightController::onRequestNextFight(bool fromRebuild) {
  // Without a fight to close, as in a plain rebuild, the countdown is left alone.
  if (std::exchange(m_fighting, false)) {
    if (const float played = std::exchange(m_clock, {}).seconds(); played > 0) {
      // Replay time counts towards the interval: 12.7 seconds of 30 leave 18, and 29 leave the
      // floor of 3. A fight that was never played gets the full interval if the count is at 0.
      m_nRequestFightTime = std::max(kShortestWait, m_interval - static_cast<int>(played));
    } else if (m_nRequestFightTime <= 0) {
      m_nRequestFightTime = m_interval;
    }
  }
  showEventButton();
  if (m_strip) m_strip->setChangeUpView(true);
  const bool taskDone = player()->getStoryTaskState();
  refreshGoal(taskDone);
  onJudgeRequestGuide(taskDone, fromRebuild);
}

void KZFightController::on_HOOK_FIGHT_FAIL_MSG() {
  // A failure that arrives while a fight is under way must not restart the countdown beneath it.
  if (m_fighting) return;
  if (isVisible()) showTip("hook_fight_tip1");
  countDownFrom(kWaitAfterFailure);
}

void KZFightController::on_RANDOM_EVENT_MSG() {
  if (isVisible()) showTip("hook_fight_tip2");
  // The value is set before the button is refreshed, which shows only above 0.
  player()->setRandomEventVal(1);
  showEventButton();
  countDownFrom(kShortestWait);
}

void KZFightController::on_ViewFalse_Event() {
  if (m_view) onVisiblePress();
}

void KZFightController::on_ViewTrue_Event() {
  // Keeps the countdown, since it went on while the screen was hidden.
  viewSizeInit(m_level, true);
  setVisible(true);
}

void KZFightController::onShowLevelRate() {
  m_view->setLevelGetView(true);
  closeGoalDescription();
}

void KZFightController::onHideLevelRate() {
  m_view->setLevelGetView(false);
  closeGoalDescription();
}

void KZFightController::onShowRandEvent() {
  runningScene()->addChild(KZRandEventController::create());
}

void KZFightController::playFightBgmusic() {
  playMusic(config()->getLevelConfig(m_level)->fight_bg_music);
}

void KZFightController::playBgmusic() {
  // Here the config holds a name within the music folder, whereas fight_bg_music is passed on as
  // it stands.
  playMusic("music/bg/" + config()->getLevelConfig(m_level)->bg_music);
}
