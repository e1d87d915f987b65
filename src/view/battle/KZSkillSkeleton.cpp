/*
 * Plays the landing animation and lets its frame events time the sound and the hit; the node goes
 * when the animation completes.
 */
#include "view/battle/KZSkillSkeleton.h"

#include "model/config/ConfigData.h"

namespace {

SkeletonAnimation* createLanding(const s_SKILL_CONFIG& skill) {
  const std::string path = fmt::format("skillskeleton/{0}/{0}", skill.skill_landing_id);
  return SkeletonAnimation::create(path + ".json", path + ".atlas");
}

}  // namespace

bool KZSkillSkeleton::init(int skillId) {
  KZSkillBase::init(skillId);
  m_hit.skillId = skillId;
  SkeletonAnimation* landing = m_skill ? addChild(createLanding(*m_skill)) : nullptr;
  if (!landing || !landing->play("Skill")) {
    // init runs inside create, before the caller can set m_hitCallback, so the hit waits for an
    // action instead of being delivered here.
    runAction(act::sequence({act::call([this] { deliverHit(); }), act::removeSelf()}));
    return true;
  }
  landing->setEventListener([this](int value) {
    if (value == FrameEvent::SkillSound) onPlaySkillLandingAudio();
    if (value == FrameEvent::Hit) deliverHit();
  });
  landing->setCompleteListener([this] { removeFromParent(); });
  return true;
}

void KZSkillSkeleton::deliverHit() {
  if (m_hitCallback) m_hitCallback(this);
}
