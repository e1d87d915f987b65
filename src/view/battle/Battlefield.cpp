/*
 * Carries each hit from its record to the bars. play stores the values on the attacker and starts
 * its animation; the figure's callback then takes them back and either shows them or hands them to
 * a landing effect that shows them on arrival. m_carriers names the figures that still hold a hit,
 * which lets play bring an overdue one forward. All routes end in setSkeletonWindHurt, which moves
 * the bars, raises the numbers and then calls onHitShown, so that callback must be set before the
 * first record. The stage and the skill position must be set before figures are added.
 */
#include "view/battle/Battlefield.h"

#include <limits>
#include <ranges>

#include "view/battle/KZSkillAction.h"
#include "view/battle/KZSkillSkeleton.h"

namespace {

constexpr size_t kFrontRowPlaces = 2;

// The order of the tests matters: a healing record stays a heal even if its other field says
// dodge. Values that are neither dodge nor critical count as plain damage.
e_HURT_EFFECT effectOf(const _FIGHT_INFO& record) {
  constexpr unsigned kHeals = 1;
  if (record.attacker_effect == kHeals) return e_Hurt_Heal;
  if (record.injurter_effect == e_Hurt_Dodge) return e_Hurt_Dodge;
  return record.injurter_effect == e_Hurt_Critical ? e_Hurt_Critical : e_Hurt_Damage;
}

// The view refers to the camp's own vector, so figures must not be added or removed while a loop
// runs over it.
auto shown(const Battlefield::Camp& camp) {
  return camp.figures | std::views::filter([](const auto* figure) { return figure != nullptr; });
}

void addTreatEffect(KZHeroSkeleton* figure) {
  Sprite* effect = addAt(figure, make<Sprite>("treat_1.png"), {0, 70});
  effect->runAction(act::sequence(
      {KZCommon::getSpriteAnimation("treat", 16, 0.09375f), act::delay(0.6f), act::removeSelf()}));
}

// The distance is measured from the figure to the top edge: at height 200 on a screen of 720 it
// rises by 520. It makes three turns in that second and shrinks to nothing, about its middle
// because of the anchor.
void spinAway(KZHeroSkeleton* figure) {
  const float rise = visibleSize().height - figure->getPositionY();
  figure->setAnchorPoint(kAnchorMiddle);
  figure->runAction(
      act::spawn({act::rotateBy(1, 1080), act::scaleTo(1, 0), act::moveBy(1, {0, rise})}));
}

}  // namespace

void Battlefield::addFigure(Camp& camp, KZHeroSkeleton* figure, Vec2 home) {
  // Null is stored as well, so that a later figure keeps the index by which records name it.
  camp.figures.push_back(figure);
  if (!figure) return;
  figure->m_hitCallback = [this](KZHeroSkeleton* attacker) { onShowHurt(attacker); };
  figure->m_skillEndCallback = [this] { onSkillEnd(); };
  figure->setPosition(home);
  figure->setHomePosition(home);
  figure->setSkillPosition(skillPosition);
  // The size already includes this figure, so the first two places pass and the third does not.
  // Empty places count too.
  figure->setFrontRow(camp.figures.size() <= kFrontRowPlaces);
  stage->addChild(figure);
}

void Battlefield::removeFigures(Camp& camp) {
  for (KZHeroSkeleton* figure : shown(camp)) {
    // Erased before the removal, which may free the figure and would leave a dangling pointer in
    // the set.
    m_carriers.erase(figure);
    figure->removeFromParent();
  }
  camp.figures.clear();
}

bool Battlefield::play(const _FIGHT_INFO& record, Node* cardParent, const std::string& cardName) {
  KZHeroSkeleton* attacker = attackerOf(record);
  if (!attacker) return false;
  // Records may follow each other faster than a figure strikes.
  if (m_carriers.contains(attacker)) setSkeletonWindHurt(takeHit(attacker));

  m_carriers.insert(attacker);
  attacker->m_hit = {.hurt = record.hurt,
                     .suckBlood = record.suck_blood,
                     .backHurt = record.back_hurt,
                     .effect = effectOf(record),
                     .skillId = static_cast<int>(record.skill_id),
                     .fromOwnSide = record.attack_camp == KZSkillBase::kOwnCamp};
  attacker->onStand();  // a posing figure would not strike
  // A normal attack takes this branch even when a card parent is given.
  if (record.skill_id == 0) {
    attacker->onNormalAttack();
  } else if (cardParent) {
    showCard(attacker, cardParent, cardName);
  } else {
    attacker->onSkillAttack();
  }
  return true;
}

void Battlefield::onExitHeroSkeleton(KZHeroSkeleton* caster) {
  for (const Camp* camp : {&own, &enemy}) {
    for (KZHeroSkeleton* figure : shown(*camp)) {
      if (caster && figure != caster) {
        figure->onExit();
      } else if (!figure->isRunning()) {
        figure->onEnter();
      }
    }
  }
  if (shade) shade->setVisible(caster != nullptr);
}

void Battlefield::showEndPoses(bool won, bool blowAway) {
  m_carriers.clear();
  for (KZHeroSkeleton* winner : shown(won ? own : enemy)) winner->onWin(true);
  for (KZHeroSkeleton* loser : shown(won ? enemy : own)) {
    loser->onLose();
    // Needs a victory, so the player's own figures stay on the stage after a defeat.
    if (won && blowAway) spinAway(loser);
  }
}

KZHeroSkeleton* Battlefield::attackerOf(const _FIGHT_INFO& record) const {
  const bool ownSide = record.attack_camp == KZSkillBase::kOwnCamp;
  if (!ownSide && record.attack_camp != KZSkillBase::kEnemyCamp) return nullptr;
  const auto& figures = (ownSide ? own : enemy).figures;
  // A negative index becomes a huge one here and fails the size check, as an index past the end
  // does.
  const auto index = static_cast<size_t>(record.attacker_idx);
  return index < figures.size() ? figures[index] : nullptr;
}

void Battlefield::showCard(KZHeroSkeleton* caster, Node* parent, const std::string& name) {
  // The others stay paused after the card is gone; setSkeletonWindHurt resumes them when the hit
  // is shown.
  onExitHeroSkeleton(caster);
  caster->listen(KZSkillAction::kFinishEvent, [caster] {
    caster->onStand();
    caster->onSkillCardFinish();
  });
  auto* card = KZSkillAction::create(caster->m_hit.skillId, caster->m_hit.fromOwnSide,
                                     [] { dispatchEvent(KZSkillAction::kFinishEvent); });
  card->setName(name);
  card->setPosition({0, parent->getContentSize().height / 2});
  parent->addChild(card);
}

// Resetting the figure's values along with its entry in the set keeps the two in step.
CarriedHit Battlefield::takeHit(KZHeroSkeleton* attacker) {
  m_carriers.erase(attacker);
  return std::exchange(attacker->m_hit, {});
}

void Battlefield::onShowHurt(KZHeroSkeleton* attacker) {
  const CarriedHit hit = takeHit(attacker);
  // At a Launch event the landing effect gets its own copy of the hit, which leaves the attacker
  // free for another record meanwhile.
  if (attacker->getLastFrameEvent() != FrameEvent::Launch) return setSkeletonWindHurt(hit);

  auto* effect = KZSkillSkeleton::create(hit.skillId);
  effect->m_hit = hit;
  effect->m_hitCallback = [this](KZSkillSkeleton* landed) { setSkeletonWindHurt(landed->m_hit); };
  // A heal lands on the attacker's side and everything else on the opposite one. For an enemy's
  // damage both comparisons are false, hence equal, and the effect goes to the own camp; for an
  // enemy's heal they differ, and it goes to the enemy camp.
  const bool landsOnOwn = hit.fromOwnSide == (hit.effect == e_Hurt_Heal);
  (landsOnOwn ? own : enemy).skillNode->addChild(effect);
}

void Battlefield::setSkeletonWindHurt(const CarriedHit& hit) {
  // Ends the pause of a skill card first, so that the figures hit below can react.
  onExitHeroSkeleton(nullptr);
  Camp& source = hit.fromOwnSide ? own : enemy;
  Camp& target = hit.fromOwnSide ? enemy : own;
  if (hit.skillId != 0) {
    const int targetCamp = hit.fromOwnSide ? KZSkillBase::kEnemyCamp : KZSkillBase::kOwnCamp;
    KZSkillBase::create(hit.skillId)
        ->onShowFightEffect({own.figures, enemy.figures}, targetCamp, screen);
  }

  if (hit.effect == e_Hurt_Heal) {
    for (KZHeroSkeleton* figure : shown(source)) addTreatEffect(figure);
    onShowSkillNum(source, hit.hurt, hit.effect);
  } else if (hit.effect == e_Hurt_Dodge) {
    // The zero leaves the bar as it is and only raises the dodge sign.
    onShowSkillNum(target, 0, hit.effect);
  } else {
    for (KZHeroSkeleton* figure : shown(target)) figure->onAttacked();
    onShowSkillNum(target, hit.hurt, hit.effect);
  }
  // Both follow the main number and concern the attacker's camp: with 100 damage, 20 drained and 5
  // reflected, the target loses 100 while the source gains 20 and then loses 5.
  if (hit.suckBlood > 0) onShowSkillNum(source, hit.suckBlood, e_Hurt_LifeSteal);
  if (hit.backHurt > 0) onShowSkillNum(source, hit.backHurt, e_Hurt_Reflected);
  onHitShown(hit);
}

// The effect alone decides the direction and the sign of the value is dropped, so damage of 50 and
// of -50 both take 50 from the bar.
void Battlefield::onShowSkillNum(Camp& camp, int value, e_HURT_EFFECT effect) {
  // The smallest int has no opposite.
  const int amount =
      value == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : std::abs(value);
  camp.bar.updateBlood(effect == e_Hurt_Heal || effect == e_Hurt_LifeSteal ? amount : -amount);
  Node* number = camp.hurtNode->addChild(KZCommon::getNumberImage(std::to_string(amount), effect));
  KZCommon::onShowFightBloodEffect(effect, number);
  if (onNumberShown) onNumberShown(effect, amount);
}
