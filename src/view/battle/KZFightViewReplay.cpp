// A fight from the monster's entry to the banner.
#include "view/battle/FightHeader.h"
#include "view/battle/KZFightEndView.h"
#include "view/battle/KZFightSceneView.h"
#include "view/battle/KZFightView.h"

namespace {

// The monster's jump and the wait before the start animation share this value, so the one ends as
// the other begins.
constexpr float kEntrySeconds = 0.1f;
constexpr float kCurtainSeconds = 0.2f;
constexpr float kEndPoseSeconds = 1.5f;
constexpr float kBannerSeconds = 1.5f;

// While one of these views is in the scene, setFightData plays skills without their card.
bool isFightCovered() {
  return KZCommon::findNode(runningScene(), "view_statge_level_kz") ||
         KZCommon::findNode(runningScene(), "view_chat_kz");
}

void celebrateLevelUp(KZHeroSkeleton* hero) {
  addAt(hero, makeOneShotEffect("advanced", 16, 0.1f), {}, {0.5f, 0})->setScale(2);
  addAt(hero, make<Sprite>("image/levelup.png"), {0, 200})
      ->runAction(act::sequence({act::delay(0.8f),
                                 act::spawn({act::moveBy(0.8f, {0, 200}), act::fadeOut(0.8f)}),
                                 act::removeSelf()}));
}

}  // namespace

void KZFightView::on_Msg_Loading_Hook_Fight_Monster_Finish(const _HOOK_FIGHT_LOG& log) {
  m_scene->setBgVisible(true);
  const Vec2 home = m_monsterPlaces.front();
  auto* monster =
      KZHeroSkeleton::createWithCache(m_delegate->getMonsterId(), _SKELETON_DIRECTION::Front);
  m_field.addFigure(m_field.enemy, monster, home);
  if (monster) {
    // It comes in from either side, and is drawn over the heroes.
    monster->setFrontRow(false);
    const float edge = KZCommon::getRandomNum(10) > 4 ? 1 : 0;
    monster->setPosition(visibleSize().at({edge, 0.6f}));
    monster->runAction(act::jumpTo(kEntrySeconds, home, 100));
  }
  // Runs on the view rather than on the monster, so the fight starts even when no monster could be
  // made. The totals are copied because the log is a reference that may be gone by then.
  runAction(act::sequence(
      {act::delay(kEntrySeconds),
       act::call([this, ownHp = log.self_camp.total_hp, enemyHp = log.enemy_camp.total_hp] {
         onShowStartAnimation(static_cast<int>(ownHp), static_cast<int>(enemyHp));
       })}));
}

void KZFightView::onShowStartAnimation(int ownHp, int enemyHp) {
  m_delegate->playFightBgmusic();
  const unsigned monsterId = m_delegate->getMonsterId();
  showFightHeads(m_scene, monsterId);
  showFightPowers(m_scene, m_delegate->getBegainFightNum(), monsterPower(monsterId));

  const auto showBars = [this, ownHp, enemyHp] {
    m_scene->setBloodBarView(true);
    m_field.own.bar.setData(m_scene->getLeftBlood(), ownHp);
    m_field.enemy.bar.setData(m_scene->getRightBlood(), enemyHp);
    blinkBloodBars(m_scene, 0, 2 * kCurtainSeconds);
  };
  const float width = getContentSize().width;
  auto* curtain = addChild(make<ColorLayer>(Color4B{0, 0, 0, 255}, getContentSize()));
  curtain->setPosition({-width, 0});
  // The curtain slides in, holds and slides out in 0.2 seconds each. At 0.6 the bars are filled
  // and at 0.8 the delegate is told to start, so the bars have their data before a hit. removeSelf
  // comes last because the sequence runs on the curtain and would end with it.
  curtain->runAction(
      act::sequence({act::moveTo(kCurtainSeconds, {0, 0}), act::delay(kCurtainSeconds),
                     act::moveTo(kCurtainSeconds, {width + 100, 0}), act::call(showBars),
                     act::delay(kCurtainSeconds),
                     act::call([this] { m_delegate->onStartHookFight(); }), act::removeSelf()}));
}

bool KZFightView::setFightData(const _FIGHT_INFO& record) {
  const bool showsCard = record.skill_id != 0 && !isFightCovered();
  return m_field.play(record, showsCard ? this : nullptr, "skill_card_show");
}

// isFightWin is asked here for the poses and again 1.5 seconds later for the banner, so the
// delegate has to keep the result until then.
void KZFightView::onShowEndHero() {
  showLevelUps();
  m_delegate->onShowFightChange();
  m_field.showEndPoses(m_delegate->isFightWin(), KZCommon::getRandomNum(10) > 6);
  runAction(
      act::sequence({act::delay(kEndPoseSeconds), act::call([this] { onShowEndAnimation(); })}));
}

void KZFightView::showLevelUps() {
  for (KZHeroSkeleton* hero : m_field.own.figures) {
    if (hero && m_levelUps.contains(hero->getHeroId())) celebrateLevelUp(hero);
  }
  // Drops ids that are not in the team as well, so nothing is celebrated late, after another
  // fight.
  m_levelUps.clear();
}

void KZFightView::onShowEndAnimation() {
  const auto result = m_delegate->isFightWin() ? _FIGHT_RESULT::Win : _FIGHT_RESULT::Lose;
  auto* banner = addChild(KZFightEndView::create(result, getContentSize(), this));
  m_delegate->setFightAward();
  // The request for the next fight comes last: onFightEnd clears the enemies, and a monster that
  // arrived before it would be removed again.
  const auto moveOn = [this] {
    m_scene->setBgVisible(false);
    onFightEnd();
    m_delegate->onRequestNextFight(false);
  };
  banner->runAction(
      act::sequence({act::delay(kBannerSeconds), act::call(moveOn), act::removeSelf()}));
}

// Heroes in a win or lose pose ignore attacks and hits; resumeJourney takes them out of it, ready
// for the next fight.
void KZFightView::onFightEnd() {
  m_scene->setBloodBarView(false);
  m_field.removeFigures(m_field.enemy);
  m_field.own.bar.init();
  m_field.enemy.bar.init();
  resumeJourney();
  m_delegate->playBgmusic();
}
