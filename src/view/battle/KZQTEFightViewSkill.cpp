/*
 * Runs the free skill from filling its ring to giving the fight back. A press on the button at
 * full energy asks the delegate, spends the energy and plays the opening card under a mask; then
 * the delegate takes over. Later addQTESkillEffect() plays the blow on the enemies. Whether it
 * plays or cannot be loaded, it ends in endFreeSkill(), which undoes the changes to the screen and
 * tells the delegate.
 */
#include "view/battle/KZQTEFightView.h"
#include "view/battle/KZShake.h"
#include "view/battle/KZSkillAction.h"

namespace {

using State = _STATE_MACHINE;

constexpr int kFreeSkillId = 63001;
constexpr float kFullEnergy = 100;
constexpr float kGlowingEnergy = 50;

ProgressTimer* addRing(Node* place, const std::string& image) {
  auto* ring = addAt(place->getParent(), make<ProgressTimer>(image), place->getPosition());
  ring->setScale(2);
  return ring;
}

}  // namespace

void KZQTEFightView::initEnergyRing() {
  // This sprite only lends its image, parent and position to the two rings, so it is removed after
  // both are made.
  auto* place = find<Sprite>("SkillLoadingBar");
  m_energyRing = addRing(place, place->getImageName());
  m_energyRing->setName("EnergyRing");
  m_energyGlow = addRing(place, "QTE_EneryLight.png");
  m_energyGlow->setAdditive(true);
  place->removeFromParent();
  resetEnergy();
  onRelease("FreeSkill_Button", [this] { onShowFreeSkillEffect(); });
}

void KZQTEFightView::resetEnergy() {
  m_energyRing->setPercentage(0);
  m_energyGlow->setPercentage(0);
  // The children are the flames that addEnergy() puts on a full ring.
  m_energyGlow->removeAllChildren();
  m_energyGlow->stopAllActions();
  m_energyGlow->setVisible(false);
  find<Widget>("FreeSkill_Button")->setBright(false);
}

void KZQTEFightView::addEnergy(float percent) {
  // A full ring takes no more, so the flames below are added once for each filling.
  if (m_energyRing->getPercentage() >= kFullEnergy) return;
  m_energyRing->setPercentage(m_energyRing->getPercentage() + percent);
  const float energy = m_energyRing->getPercentage();
  m_energyGlow->setPercentage(energy);
  // The glow's visibility also tells whether it pulses already. Going from 45 to 55 starts the
  // pulse; going on to 65 does not start a second one.
  if (energy >= kGlowingEnergy && !m_energyGlow->isVisible()) {
    m_energyGlow->setVisible(true);
    m_energyGlow->runAction(
        act::repeatForever(act::sequence({act::fadeTo(0.5f, 100), act::fadeTo(0.5f, 255)})));
  }
  if (energy < kFullEnergy) return;
  Sprite* flames = m_energyGlow->addCentered(makeLoopingEffect("qte_energy", 36, 1.f / 18), 1);
  flames->setScale(0.5f);
  flames->setAdditive(true);
  find<Widget>("FreeSkill_Button")->setBright(true);
}

void KZQTEFightView::onShowFreeSkillEffect() {
  logDebug("KZQTEFightView::onShowFreeSkillEffect");
  // The button can look dull and still be pressed, so the energy is checked here. Nothing on the
  // screen changes until the delegate has agreed as well.
  if (m_energyRing->getPercentage() < kFullEnergy) return;
  if (!config()->skills.contains(kFreeSkillId)) return showTip("QTESkillIsNull");
  if (!m_delegate->onFreeQTESkillBegin()) return;

  find("Background")->setColor(kBlack);
  setShown("Skill_Panel", false);
  resetEnergy();
  m_exitButton->setUsable(false);
  // The replay goes on, and its skills must not shake a challenge from under the finger.
  m_field.screen = m_fightLayer;
  auto* card = KZSkillAction::createQTE([this] {
    removeMask();
    m_delegate->onFreeQTESkill(kFreeSkillId);
  });
  getMasklayerColor()->addCentered(card, 1);
}

void KZQTEFightView::showHeroPoses(bool cheer) {
  for (KZHeroSkeleton* hero : m_field.own.figures) {
    // Figures that are busy with an attack or a skill are left to finish it. Empty places are
    // null.
    if (hero && hero->getState() == State::Stand) cheer ? hero->onWin(true) : hero->onLose();
  }
}

void KZQTEFightView::endHeroPoses() {
  for (KZHeroSkeleton* hero : m_field.own.figures) {
    // Without this the heroes would stay in their pose, since attacks are ignored in Win and Lose.
    if (hero && (hero->getState() == State::Win || hero->getState() == State::Lose)) {
      hero->onStand();
    }
  }
}

void KZQTEFightView::addQTESkillEffect(int skillId) {
  // The id names both folder and file: 63001 gives "effect/skill/63001/63001".
  const std::string file = fmt::format("effect/skill/{0}/{0}", skillId);
  auto* effect = SkeletonAnimation::create(file + ".json", file + ".atlas");
  // No completion would ever arrive for an effect that does not play, so the free skill ends at
  // once.
  if (!effect || !effect->play("Skill")) return endFreeSkill();

  Node* mask = m_field.stage->addChild(make<ColorLayer>(Color4B(kBlack, 180)), -1);
  mask->addCentered(makeLoopingEffect("Line", 3, 0.15f))->setContentSize(getContentSize());
  effect->setCompleteListener([this, effect, mask] { procCompleteEvent(effect, mask); });
  // The place was read from a child of the enemy camp, so it fits the effect, which joins the same
  // node. The scene must have at least one enemy marker.
  effect->setPosition(m_enemyPlaces.front());
  Node* camp = find("EnemyCamp");
  camp->addChild(effect);
  camp->setLocalZOrder(1);
  setShown("SelfCamp", false);

  m_exitButton->setUsable(true);
  runningScene()->runAction(KZShake::create(1, 0.2f));
  playSound("music/audio/skill_attack/qte_skill.mp3");
}

void KZQTEFightView::procCompleteEvent(Node* effect, Node* mask) {
  // Takes back what addQTESkillEffect() arranged: the hidden own camp, the raised enemy camp and
  // the dark sheet.
  setShown("SelfCamp", true);
  find("EnemyCamp")->setLocalZOrder(0);
  for (KZHeroSkeleton* enemy : m_field.enemy.figures) {
    if (enemy) enemy->onAttacked();
  }
  mask->removeFromParent();
  effect->removeFromParent();
  endFreeSkill();
}

void KZQTEFightView::endFreeSkill() {
  find("Background")->setColor(kWhite);
  setShown("Skill_Panel", true);
  m_exitButton->setUsable(true);
  m_field.screen = nullptr;
  // The delegate comes last, when the screen is already back to normal for whatever it does next.
  m_delegate->onFreeQTESkillEnd();
}
