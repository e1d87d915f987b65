/*
 * Plays one figure of a fight as a state machine over its skeleton. Calls such as onNormalAttack
 * or onWalk choose a state and a position, and setStateMachine stores the state, sets the drawing
 * order and starts the animation. The skeleton answers through two listeners: frame events trigger
 * hits, flashes and sounds, and the end of an animation brings the figure back to standing and
 * reports a finished skill.
 */
#include "view/battle/KZHeroSkeleton.h"

#include "model/config/ConfigData.h"
#include "other/SpineCache.h"
#include "view/battle/KZSkillAction.h"
#include "view/battle/KZSkillBase.h"

namespace {

using State = _STATE_MACHINE;

constexpr float kFigureScale = 0.9f;
constexpr int kFrontRowZ = 0;
constexpr int kBackRowZ = 1;
constexpr int kCastingZ = 3;
constexpr char kFlashName[] = "AttackedEffect";
constexpr char kEffectName[] = "AttackEffect";

}  // namespace

// The suffixes are indexed by the state's value, so their order has to follow the enum: value 5
// with the prefix "Back" gives "Back_Stand". A value out of range gives the bare prefix, a
// negative one too, because the cast makes it huge.
std::string _STATE_MACHINE::getName(Enum state, const std::string& prefix) {
  static constexpr const char* kSuffixes[] = {"_Attack", "_Attacked", "_Skill", "_Win",
                                              "_Lose",   "_Stand",    "_Walk"};
  return static_cast<size_t>(state) < std::size(kSuffixes) ? prefix + kSuffixes[state] : prefix;
}

KZHeroSkeleton* KZHeroSkeleton::createWithCache(unsigned heroId,
                                                _SKELETON_DIRECTION::Enum direction) {
  auto* figure = make<KZHeroSkeleton>();
  figure->m_heroId = heroId;
  SkeletonAnimation* node = SpineCache::getInstance()->getSkeletonWithKey(heroId);
  return figure->initWithCache(node, direction) ? figure : nullptr;
}

KZHeroSkeleton* KZHeroSkeleton::createWithFile(unsigned heroId,
                                               _SKELETON_DIRECTION::Enum direction) {
  return createWithCache(heroId, direction);
}

KZHeroSkeleton::KZHeroSkeleton() { useSheet("effect/attacked.plist"); }

bool KZHeroSkeleton::initWithCache(SkeletonAnimation* node, _SKELETON_DIRECTION::Enum direction) {
  initStateName(direction);
  return initAnimation(node);
}

void KZHeroSkeleton::initStateName(_SKELETON_DIRECTION::Enum direction) {
  m_direction = direction;
  m_facing = direction == _SKELETON_DIRECTION::Back ? "Back" : "Front";
}

bool KZHeroSkeleton::initAnimation(SkeletonAnimation* node) {
  // A skeleton that has a parent is in use by another figure and cannot hang in two places, so the
  // figure is not built and createWithCache returns null.
  if (!node || node->getParent()) return false;
  m_skeleton = addChild(node);
  m_skeleton->setCompleteListener([this] { procCompleteEvent(); });
  m_skeleton->setEventListener([this](int value) { procFrameEvent(value); });
  setStateMachine(State::Stand, true);
  setScale(kFigureScale);
  setContentSize(m_skeleton->getData().size);
  return true;
}

void KZHeroSkeleton::setFrontRow(bool frontRow) {
  m_frontRow = frontRow;
  // Higher values are drawn later, so the back row lies over the front row and a caster over both.
  // setStateMachine calls this on each change, which returns a caster to its row afterwards.
  setLocalZOrder(m_state == State::Skill ? kCastingZ : m_frontRow ? kFrontRowZ : kBackRowZ);
}

void KZHeroSkeleton::setStateMachine(State::Enum state, bool loop) {
  m_state = state;
  setFrontRow(m_frontRow);
  if (!m_skeleton) return;
  std::string animation = State::getName(state, m_facing);
  if (state == State::Attack) {
    // The effect of the last attack would lie over the new one, and a move still running, such as
    // the entry jump, would carry the figure off its place.
    removeChildByName(kEffectName);
    stopAllActions();
    addEffectSkeleton(animation, "Attack");
  } else if (state == State::Skill && !handId().empty()) {
    // With a hand id of "Slash" a figure facing "Back" plays "Back_Slash" and its effect, in place
    // of "Back_Skill" without one.
    animation = m_facing + "_" + handId();
    addEffectSkeleton(animation, "Skill");
  }
  m_skeleton->play(animation, loop);
}

void KZHeroSkeleton::onNormalAttack() {
  if (!isInEndPose()) goHomeAndPlay(State::Attack, false);
}

void KZHeroSkeleton::onSkillAttack() {
  if (isInEndPose()) return;
  setPosition(m_skillPosition);
  setStateMachine(State::Skill, false);
}

void KZHeroSkeleton::onAttacked() {
  // A hit must not break off a cast: procCompleteEvent reports the end of a skill from the Skill
  // state alone, so m_skillEndCallback would not be called.
  if (isInEndPose() || m_state == State::Attack || m_state == State::Skill) return;
  goHomeAndPlay(State::Attacked, false);
}

void KZHeroSkeleton::onWin(bool loop) { goHomeAndPlay(State::Win, loop); }
void KZHeroSkeleton::onLose() { goHomeAndPlay(State::Lose, true); }
void KZHeroSkeleton::onStand() { goHomeAndPlay(State::Stand, true); }
void KZHeroSkeleton::onWalk() { goHomeAndPlay(State::Walk, true); }

void KZHeroSkeleton::onSkillCardFinish() {
  events().removeByName(KZSkillAction::kFinishEvent);
  onSkillAttack();
}

void KZHeroSkeleton::onExit() {
  Node::onExit();
  removeChildByName(kFlashName);
  // A paused figure keeps everything; one taken from the tree lets its skeleton go.
  if (getParent() || !m_skeleton) return;
  m_skeleton->stop();
  // Taken off its parent so that another figure can use it, since initAnimation refuses a skeleton
  // that still has one. The member is null from here on, and setStateMachine then records states
  // without playing them.
  std::exchange(m_skeleton, nullptr)->removeFromParent();
  m_hitCallback = nullptr;
}

void KZHeroSkeleton::goHomeAndPlay(State::Enum state, bool loop) {
  setPosition(m_homePosition);
  setStateMachine(state, loop);
}

bool KZHeroSkeleton::isInEndPose() const { return m_state == State::Win || m_state == State::Lose; }

// The carried skill's own way of casting; empty when it uses the plain one.
std::string KZHeroSkeleton::handId() const {
  const s_SKILL_CONFIG* skill = findRow(ConfigData::getInstance()->skills, m_hit.skillId);
  return skill && skill->skill_hand_id != "0" ? skill->skill_hand_id : "";
}

void KZHeroSkeleton::addEffectSkeleton(const std::string& name, const std::string& animation) {
  const s_HERO* hero = ConfigData::getInstance()->getHeroByID(m_heroId);
  if (!hero) return;
  const std::string file = fmt::format("skeleton/{}/{}.json", hero->skeleton_res, name);
  auto* effect = SkeletonAnimation::create(SkeletonData::read(file, m_skeleton->getData().atlas));
  // A hero without this file or animation fights on without the effect.
  if (!effect || !effect->play(animation)) return;
  effect->setName(kEffectName);
  effect->setCompleteListener([effect] { effect->removeFromParent(); });
  addChild(effect);
}

void KZHeroSkeleton::addHitFlash() {
  if (getChildByName(kFlashName)) return;
  Sprite* flash = addChild(make<Sprite>("attack_1.png"));
  flash->setName(kFlashName);
  flash->setScale(2.5f);
  flash->setPosition({0, 120});
  flash->runAction(
      act::sequence({KZCommon::getSpriteAnimation("attack", 9, 0.07f), act::removeSelf()}));
}

void KZHeroSkeleton::procFrameEvent(int value) {
  const ConfigData* config = ConfigData::getInstance();
  // Stored before the callback runs, so that a launch can be told from a hit, which both arrive
  // through it.
  m_lastFrameEvent = value;
  if (value == FrameEvent::Launch || value == FrameEvent::Hit) {
    if (m_hitCallback) m_hitCallback(this);
  } else if (value == FrameEvent::Flash) {
    addHitFlash();
  } else if (value == FrameEvent::AttackSound) {
    const s_HERO* hero = config->getHeroByID(m_heroId);
    if (hero) playFightSound("nomal_attack/", hero->attack_audio);
  } else if (value == FrameEvent::SkillSound) {
    const s_SKILL_CONFIG* skill = findRow(config->skills, m_hit.skillId);
    if (skill) playFightSound("skill_attack/", skill->skill_audio);
  }
}

void KZHeroSkeleton::procCompleteEvent() {
  // Noted first, since onStand changes m_state. The callback comes after onStand, because it may
  // start the next action at once, and onStand would then replace that with standing.
  const bool wasCasting = m_state == State::Skill;
  if (wasCasting || m_state == State::Attack || m_state == State::Attacked) onStand();
  if (wasCasting && m_skillEndCallback) m_skillEndCallback();
}
