// The replay of a log. Its award is credited on arrival; the drops only show it.
#include "controller/battle/KZFightController.h"
#include "model/reply/KZMainModel.h"
#include "view/battle/KZFightEndView.h"
#include "view/widget/KZFightScrollView.h"

namespace {

// Part of the award that falls while the fight is replayed; the rest waits for setFightAward.
constexpr double kShareDuringFight = 0.25;
constexpr float kEndDropHeight = 380;  // they land clear of the stage strip
constexpr int kFewestEndDrops = 5;

unsigned currencyOf(_DropAwardType::Enum kind) {
  return kind == _DropAwardType::Exp ? ItemChildType::Exp : ItemChildType::Coin;
}

// The server has counted it already.
void countTowardsGoal(unsigned monsterId) {
  const _TASK_INFO* current = player()->getStoryTask();
  if (!current || current->targets.empty()) return;
  // The current task comes as a const record, so a copy takes the raised count and then replaces
  // the old record through delete and add.
  _TASK_INFO task = *current;
  _TASK_INFO::_TARGET_INFO& target = task.targets.front();
  // Another monster or a goal already met changes nothing. With 9 of 10 counted, this win makes it
  // 10 and the next one stops here.
  if (target.item_id != monsterId || target.dyn_data >= target.tag_data) return;
  ++target.dyn_data;
  player()->deleteTaskData(task.task_id);
  player()->addTaskData(_TASK_TYPE::Story, {task});
}

}  // namespace

const _HOOK_FIGHT_LOG& KZFightController::log() const { return m_mainModel->hook_fight_log; }

bool KZFightController::isFightWin() const { return log().fight_result == _FIGHT_RESULT::Win; }

unsigned KZFightController::getMonsterId() const {
  return log().enemy_ids.empty() ? 0 : log().enemy_ids.front();
}

void KZFightController::on_HOOK_FIGHT_SUCCESS_MSG() {
  m_fighting = m_awardPending = true;
  // Read before the award is credited, so that onShowFightChange can set the old power against the
  // new one.
  m_powerAtStart = player()->getPlayerFight();
  setFightGet();
  player()->addFightAward(log().award);
  guideOnFightStart();
  // A watched fight keeps its award pending until setFightAward is called. An unwatched one
  // settles it at once and goes straight to the countdown.
  if (isWatched()) return beginReplay();
  setFightAward();
  countDownFrom(m_interval);
}

void KZFightController::on_Fight_Hero_Levelup(const Event& event) {
  const auto* heroId = event.data<std::string>();
  if (m_view && heroId) m_view->onShowHeroLevelUp(std::stoul(*heroId));
}

void KZFightController::beginReplay() {
  // A change of stage may have started a countdown while this fight was on its way.
  stopTicking();
  m_replaying = true;
  m_clock = ReplayClock(log());
  m_hitsToShow = m_clock.recordsLeft();
  // An estimate, not a limit: dropShare divides by the chances left and still works when more
  // calls come than were counted here.
  m_dropChances = m_hitsToShow / 2;

  const int coins = log().award.award_coin;
  const int experience = log().award.award_exp;
  // The casts cut fractions, and the end part is a difference, so both parts add up to the award.
  // Of 103 coins 25 fall during the fight and 78 after it; of 103 experience, 26 and 77.
  m_coins.during = static_cast<int>(coins * kShareDuringFight);
  m_coins.atEnd = coins - m_coins.during;
  m_experience.during = static_cast<int>(experience * kShareDuringFight + 1);
  m_experience.atEnd = experience - m_experience.during;

  closeGoalDescription();
  m_strip->setButtonVsible();
  m_strip->setChangeUpView(false);
  m_view->setRandEventVisible(false);
  m_view->onFindingEffect(0);
  m_view->onFightEnd();
  m_view->setLevelGetView(false);
  m_view->on_Msg_Loading_Hook_Fight_Monster_Finish(log());
}

void KZFightController::onStartHookFight() {
  // A log without records has no last hit that could end the replay, so it ends here.
  if (m_replaying) m_hitsToShow > 0 ? scheduleUpdate() : endReplay();
}

void KZFightController::update(float seconds) {
  const std::optional<_FIGHT_INFO> record = m_clock.advance(seconds);
  if (!record) {
    // The hits still to come are the figures' own; they need no clock.
    if (m_clock.isOver()) unscheduleUpdate();
    return;
  }
  // A record that the view does not play brings no later hit, so it is counted now. Otherwise
  // m_hitsToShow would stay above zero and the replay would not finish.
  if (!m_view->setFightData(*record)) return onJudgeFightEnd();
  // The clock waits for the end of a skill.
  if (record->skill_id != 0) unscheduleUpdate();
}

void KZFightController::onJudgeFightEnd() {
  // The flag is tested before the count, so a hit that lands after endReplay neither counts nor
  // ends the replay twice.
  if (m_replaying && --m_hitsToShow <= 0) endReplay();
}

void KZFightController::endReplay() {
  m_replaying = false;
  unscheduleUpdate();
  m_view->onShowEndHero();
}

void KZFightController::onShowFightChange() {
  const int power = player()->getPlayerFight();
  if (isVisible() && power != m_powerAtStart) KZFightScrollView::create(m_powerAtStart, power);
}

void KZFightController::setFightDrop(Vec2 position) {
  position.y += 50;
  dropShare(_DropAwardType::Currency, m_coins, position, "FightCoinDrop");
  dropShare(_DropAwardType::Exp, m_experience, position, "FightExpDrop");
  // Counted down after both kinds, so coins and experience divide by the same number in one call.
  --m_dropChances;
}

void KZFightController::setFightAward() {
  // The flag is taken and cleared in one step, so a repeated call neither shows the loot nor
  // raises the goal again.
  if (!std::exchange(m_awardPending, false)) return;
  // Emptying the loot also leaves nothing for a later setFightDrop to share out.
  dropRest(_DropAwardType::Currency, std::exchange(m_coins, {}), "WinCoinDrop");
  dropRest(_DropAwardType::Exp, std::exchange(m_experience, {}), "WinExpDrop");
  if (isFightWin() && !log().enemy_ids.empty()) countTowardsGoal(getMonsterId());

  const s_FIGHT_AWARD& award = log().award;
  if (isVisible() && !award.sell_equip && award.award_equip.config_id != 0) {
    addDrop(_DropAwardType::Equip, award.award_equip.config_id, 1,
            {getContentSize().width / 2, kEndDropHeight}, "WinEquipDrop");
  }
  guideOnFightEnd();
}

void KZFightController::dropShare(_DropAwardType::Enum kind, Loot& loot, Vec2 position,
                                  const char* name) {
  if (KZCommon::getRandomNum(2) != 0) return;
  // With 25 left and 5 chances, 5 fall; if the coin toss skips that one, the next offers 25 / 4 =
  // 6. At one chance or fewer the whole remainder falls. Too small a share gives 0 and stays in
  // the loot.
  const int amount = loot.during / std::max(1, m_dropChances);
  loot.during -= amount;
  if (amount > 0)
    addDrop(kind, currencyOf(kind), amount, position, name + std::to_string(m_dropChances));
}

void KZFightController::dropRest(_DropAwardType::Enum kind, Loot loot, const char* name) {
  const int total = loot.during + loot.atEnd;
  if (total <= 0 || !isVisible()) return;
  const int drops = kFewestEndDrops + KZCommon::getRandomNum(3);
  for (int i = 0; i < drops; ++i) {
    // The added 1 keeps small awards from making empty drops: 3 coins in 5 drops show 1 each. The
    // sum shown may exceed the award, as with 100 in 6 drops of 17.
    addDrop(kind, currencyOf(kind), total / drops + 1, {getContentSize().width / 2, kEndDropHeight},
            name + std::to_string(i));
  }
}

void KZFightController::addDrop(_DropAwardType::Enum kind, unsigned id, int count, Vec2 position,
                                std::string name) {
  m_drops->addChild(KZDropsView::create(kind, id, count, position, true))->setName(std::move(name));
}
