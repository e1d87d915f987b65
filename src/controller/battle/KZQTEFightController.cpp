/*
 * Plays a finished fight from its log as a full-screen layer, from the opening title to the result
 * banner. The result is fixed in the log, so the replay decides nothing. Entering the scene builds
 * the screen once; after the opening, update feeds records to the field and the hits that land are
 * counted down. The last hit or the exit button ends the replay, but a running free skill holds
 * back the result until it is over. The phase, the record-skill flag and m_freeSkill are shared
 * with the free skill's code and decide who may act.
 */
#include "controller/battle/KZQTEFightController.h"

#include <span>

#include "other/KZGuideSystem.h"
#include "view/battle/FightHeader.h"
#include "view/battle/KZFightEndView.h"

namespace {

using Kinds = _KZ_QTE_FIGHT_TYPE;

// The field gets this name in update, and showResult uses it to remove a card that is still up.
constexpr char kCardName[] = "skill_card_name";

// Null when the table has no row for the stage, so callers test it before use.
const s_LEVEL_CONFIG* hookLevel() { return config()->getLevelConfig(player()->getHookLevel()); }

std::string randomName() {
  std::string name;
  for (const auto& words : std::span(config()->nameParts).first(3)) {
    // An empty list is skipped, which also keeps getRandomNum from being asked for a number out of
    // none.
    if (!words.empty()) name += words[KZCommon::getRandomNum(static_cast<int>(words.size()))];
  }
  return name;
}

}  // namespace

void KZQTEFightController::start(Kind kind, const _HOOK_FIGHT_LOG& log, Callback onEnd,
                                 const std::string& background, const std::string& title) {
  constexpr int kAboveTheScreens = 10;
  KZQTEFightController* fight = create(kind, log, std::move(onEnd));
  // Background and title are set before the layer joins the scene, since onEnter builds the screen
  // from them. An empty background leaves the one chosen in init.
  if (!background.empty()) fight->setFightBg(background);
  fight->m_strFightTitle = title;
  runningScene()->addChild(fight, kAboveTheScreens);
}

bool KZQTEFightController::init(Kind kind, const _HOOK_FIGHT_LOG& log, Callback onEnd) {
  setName("ctr_qte_fight_kz");
  for (const char* sheet :
       {"effect/QTEEnery.plist", "effect/Line.plist", "effect/addblood.plist"}) {
    useSheet(sheet);
  }
  m_kind = kind;
  m_log = log;
  m_onEnd = std::move(onEnd);
  m_clock = ReplayClock(log);
  // Counts hits still to be judged, not records still to be played: a record leaves the clock
  // before its hit lands.
  m_hitsToJudge = m_clock.recordsLeft();
  setFightBg(getFightBg());
  return true;
}

// These two kinds borrow the background of the current stage, and at their end they tell the idle
// fight to show itself again.
bool KZQTEFightController::coversIdleFight() const {
  return m_kind == Kinds::TaskBoss || m_kind == Kinds::RandomEvent;
}

std::string KZQTEFightController::getFightBg() const {
  if (m_kind == Kinds::Arena) return "fightBgPvp.jpg";
  if (!coversIdleFight() || !hookLevel()) return {};
  const s_FIGHT_SCENE* scene = config()->getFightScene(hookLevel()->fscene);
  return scene ? scene->bg_fight : "";
}

std::string KZQTEFightController::title() const {
  switch (m_kind) {
    case Kinds::TaskBoss: return hookLevel() ? hookLevel()->name : "";
    case Kinds::Arena: return language("KZPVPFighting");
    case Kinds::RandomEvent: return language("KZFightRandom");
    case Kinds::Expedition: return language("fight_Expedition");
    default: return m_strFightTitle;
  }
}

void KZQTEFightController::onEnter() {
  Layer::onEnter();
  // playOpening calls onExit and onEnter by hand, so this can run more than once. The existing
  // view keeps the screen from being built again.
  if (!m_view) buildScreen();
}

void KZQTEFightController::buildScreen() {
  m_view = addChild(KZQTEFightView::create(this));
  // Without a screen there is nothing to watch, but the caller still waits for the end.
  if (!m_view) return scheduleOnce("end", 0, [this] { onSetFightResult(); });
  m_view->setQteBgImage(m_background);
  initBloodBars();
  addFigures();
  showHeader();
  playMusic("mine_fight.mp3");
  playOpening();
}

void KZQTEFightController::initBloodBars() {
  const auto enemyHp = static_cast<int>(m_log.enemy_camp.total_hp);
  // An expedition's boss keeps its wounds from earlier fights.
  int unwounded = 0;
  for (unsigned id : m_log.enemy_ids) {
    const s_HERO* unit = config()->getHeroByID(id);
    if (unit && m_kind == Kinds::Expedition) unwounded += unit->init[s_ATTRIBUTE_ITEM_TYPE::Hp];
  }
  // If the boss's table value is 1000 and the log gives 300, the bar is made for 1000 and then
  // lowered by 700. For other kinds the table sum stays 0, so the bar starts full.
  const int maximum = std::max(enemyHp, unwounded);
  m_view->initUI(static_cast<int>(m_log.self_camp.total_hp), maximum);
  m_view->setEnemyBloodbar(enemyHp - maximum);
}

void KZQTEFightController::addFigures() {
  std::vector<KZHero*> team;
  if (m_kind == Kinds::Expedition) {
    player()->getExpeditionBattle(team, false);
  } else {
    player()->getFightHero(team);
  }
  KZQTEFightView::Figures own;
  KZQTEFightView::Figures enemies;
  for (const KZHero* hero : team) {
    own.push_back(KZHeroSkeleton::createWithCache(hero->getId(), _SKELETON_DIRECTION::Back));
  }
  for (unsigned id : m_log.enemy_ids) {
    enemies.push_back(KZHeroSkeleton::createWithCache(id, _SKELETON_DIRECTION::Front));
  }
  m_view->addHero(own, enemies);
}

void KZQTEFightController::showHeader() {
  const unsigned enemyId = m_log.enemy_ids.empty() ? 0 : m_log.enemy_ids.front();
  int ownPower = player()->getPlayerFight();
  int enemyPower = monsterPower(enemyId);
  showFightHeads(m_view, enemyId);
  if (m_kind == Kinds::Arena) {
    // The log carries no name or portrait for an arena opponent, so both are drawn at random; the
    // power comes from the player's stored arena data.
    enemyPower = static_cast<int>(player()->m_arenaEnemyFighting);
    m_view->showOpponent(randomName(),
                         fmt::format("head_icon/{}.png", 1 + KZCommon::getRandomNum(2)));
  } else if (m_kind == Kinds::Expedition) {
    ownPower = player()->getExpeditionFight();
    if (const s_HERO* boss = config()->getHeroByID(enemyId)) m_view->showOpponentName(boss->name);
  }
  showFightPowers(m_view, ownPower, enemyPower);
}

void KZQTEFightController::playOpening() {
  // onExitFight goes straight to onFightEnd, which does not test the phase. Locking the button is
  // what keeps the opening from being cut short.
  m_view->setExitTouchable(false);
  m_view->showOpening(title());

  // The whole fight stands still while the word is up, so the word keeps its own time.
  scheduleOnce("word", 1.5f, [this] {
    Sprite* word = m_view->getMasklayerColor()->addCentered(make<Sprite>("QTE_Fight.png"));
    word->setScale(4);
    word->runAction(act::sequence({act::scaleTo(0.2f, 2), act::delay(1), act::call([this] {
                                     m_view->removeMask();
                                     onEnter();
                                   })}));
    onExit();
  });
  scheduleOnce("replay", 2.3f, [this] {
    // From here on hits count and a free skill can begin; both are refused in any other phase.
    m_phase = Phase::Replaying;
    m_view->setExitTouchable(true);
    scheduleUpdate();
  });
}

void KZQTEFightController::update(float seconds) {
  // Returning before the clock advances keeps later records waiting until onSkillEnd clears the
  // flag.
  if (m_recordSkillRuns) return;
  const std::optional<_FIGHT_INFO> record = m_clock.advance(seconds);
  if (!record) return;
  // A record that is played gets its hit judged later through onJudgeFightEnd. One that is not is
  // counted at once, and as no own hit it brings no energy.
  if (m_view->field().play(*record, m_view, kCardName)) {
    m_recordSkillRuns = record->skill_id != 0;
  } else {
    onJudgeFightEnd(false);
  }
}

void KZQTEFightController::onJudgeFightEnd(bool ownHit) {
  // Hits may still land after the exit button or the last count. They must not add energy or end
  // the fight a second time.
  if (m_phase != Phase::Replaying) return;
  if (ownHit) addCampEnery();
  --m_hitsToJudge;
  logDebug("==========Num1:{}   Num2:{}=========", m_hitsToJudge, m_clock.recordsLeft());
  if (m_hitsToJudge <= 0) onFightEnd();
}

void KZQTEFightController::onFightEnd() {
  m_phase = Phase::Ending;
  m_view->setExitTouchable(false);
  unscheduleUpdate();
  // With a free skill running, the phase stays at Ending, and onFreeQTESkillEnd calls showResult.
  if (!m_freeSkill) showResult();
}

void KZQTEFightController::showResult() {
  m_phase = Phase::Ended;
  const bool won = m_log.fight_result == _FIGHT_RESULT::Win;
  m_view->removeChildByName(kCardName);
  m_view->field().onExitHeroSkeleton(nullptr);
  m_view->field().showEndPoses(won, true);

  const auto showBanner = [this, won] {
    const auto result = won ? _FIGHT_RESULT::Win : _FIGHT_RESULT::Lose;
    addChild(KZFightEndView::create(result, getContentSize(), nullptr));
  };
  // The banner appears after 1.5 s, and the layer closes 2 s later, 3.5 s after the end poses.
  runAction(act::sequence({act::delay(1.5f), act::call(showBanner), act::delay(2),
                           act::call([this] { onSetFightResult(); })}));
}

void KZQTEFightController::onSetFightResult() {
  if (coversIdleFight()) dispatchEvent("fight_visible_true_event");
  if (m_onEnd) m_onEnd();
  if (player()->getGuideStatus()) {
    KZGuideSystem::getInstance()->setVisible(true);
    KZGuideSystem::getInstance()->setGuide();
  }
  playMusic("MainScene.mp3");
  // Comes last, since the removal may destroy this object, and the steps above still use its
  // members.
  removeFromParent();
}
