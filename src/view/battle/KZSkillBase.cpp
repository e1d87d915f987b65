/*
 * Looks up a skill's row once and, when the skill lands, turns the flags in it into actions on the
 * screen and on the figures of the camp it hits. Without a row, the effects and the landing sound
 * are skipped.
 */
#include "view/battle/KZSkillBase.h"

#include "model/config/ConfigData.h"
#include "other/KZCommon.h"
#include "view/battle/KZHeroSkeleton.h"
#include "view/battle/KZShake.h"

namespace {

enum Reaction : size_t { kFly, kShake, kBackOff };

constexpr float kShakeRange = 0.2f;

// The reactions index the row's flags, and a missing flag counts as off: {0, 1} shakes the screen
// but moves no figure.
bool causes(const s_SKILL_CONFIG& skill, Reaction reaction) {
  return reaction < skill.skill_effect_type.size() && skill.skill_effect_type[reaction];
}

}  // namespace

void playFightSound(const std::string& folder, const std::string& name) {
  if (!name.empty() && name != "0") KZCommon::PlayingAudioFile(e_Sound_Effect, folder + name);
}

bool KZSkillBase::init(int skillId) {
  m_skill = findRow(ConfigData::getInstance()->skills, skillId);
  return true;
}

void KZSkillBase::onShowFightEffect(const Camps& figures, int targetCamp, Node* screen) const {
  if (!m_skill) return;
  if (causes(*m_skill, kShake)) addShake(screen ? screen : runningScene());
  // Any camp but kOwnCamp picks the enemies. A figure that flies does not also back off.
  for (KZHeroSkeleton* figure : figures[targetCamp == kOwnCamp ? 0 : 1]) {
    if (!figure) continue;
    if (causes(*m_skill, kFly)) {
      addFly(figure);
    } else if (causes(*m_skill, kBackOff)) {
      addBackOff(figure, targetCamp);
    }
  }
}

void KZSkillBase::onPlaySkillLandingAudio() const {
  if (m_skill) playFightSound("skill_attack/", m_skill->skill_landing_audio);
}

void KZSkillBase::addShake(Node* screen) { screen->runAction(KZShake::create(0.5f, kShakeRange)); }

void KZSkillBase::addFly(KZHeroSkeleton* figure) { figure->runAction(act::jumpBy(0.2f, {}, 500)); }

void KZSkillBase::addBackOff(KZHeroSkeleton* figure, int targetCamp) {
  constexpr Vec2 kEnemyRecoil{20, 100};
  // Own heroes are pushed by {-20, -100}, enemies the opposite way. Out and back take 0.1 seconds
  // together, as long as the skeleton's shake.
  IntervalAction* recoil =
      act::moveBy(0.05f, targetCamp == kOwnCamp ? -kEnemyRecoil : kEnemyRecoil);
  figure->runAction(act::sequence({recoil, recoil->reverse()}));
  // Shaking the skeleton leaves the figure its own scale, even when an attack cuts in.
  if (Node* skeleton = figure->getSkeleton())
    skeleton->runAction(KZShake::create(0.1f, kShakeRange));
}
