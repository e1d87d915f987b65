// The animated figure of a hero or a monster.
#pragma once

#include <functional>
#include <string>

#include "engine/Prelude.h"
#include "view/battle/CarriedHit.h"

struct _STATE_MACHINE {
  enum Enum { Attack, Attacked, Skill, Win, Lose, Stand, Walk };

  // The prefix with the state's suffix, as in "Front_Attack".
  static std::string getName(Enum state, const std::string& prefix);
};

struct _SKELETON_DIRECTION {
  enum Enum { Front, Back };
};

class KZHeroSkeleton : public Node {
 public:
  // The two are the same. Null for an id that has no skeleton.
  static KZHeroSkeleton* createWithCache(unsigned heroId, _SKELETON_DIRECTION::Enum direction);
  static KZHeroSkeleton* createWithFile(unsigned heroId, _SKELETON_DIRECTION::Enum direction);

  KZHeroSkeleton();

  // False without a node, or for one that has a parent already.
  bool initWithCache(SkeletonAnimation* node, _SKELETON_DIRECTION::Enum direction);

  SkeletonAnimation* getSkeleton() const { return m_skeleton; }
  unsigned getHeroId() const { return m_heroId; }
  _SKELETON_DIRECTION::Enum getDirection() const { return m_direction; }
  _STATE_MACHINE::Enum getState() const { return m_state; }
  // In the hit callback, FrameEvent::Launch or FrameEvent::Hit.
  int getLastFrameEvent() const { return m_lastFrameEvent; }

  // Every state but Skill puts the figure back here. Setting it does not move the figure.
  Vec2 getHomePosition() const { return m_homePosition; }
  void setHomePosition(Vec2 position) { m_homePosition = position; }
  void setSkillPosition(Vec2 position) { m_skillPosition = position; }
  // The front row is drawn behind the others.
  void setFrontRow(bool frontRow);

  void setStateMachine(_STATE_MACHINE::Enum state, bool loop);

  // These three return to Stand, and are ignored in Win and Lose so that an end pose holds.
  void onNormalAttack();
  void onSkillAttack();
  void onAttacked();  // also ignored while attacking or casting

  void onWin(bool loop);
  void onLose();
  void onStand();
  void onWalk();

  // For listen(KZSkillAction::kFinishEvent, ...): ends all listening to it, then casts.
  void onSkillCardFinish();

  void onExit() override;

  CarriedHit m_hit;  // the fight sets it before an attack and clears it when the hit is shown
  std::function<void(KZHeroSkeleton*)> m_hitCallback;
  std::function<void()> m_skillEndCallback;

 private:
  void initStateName(_SKELETON_DIRECTION::Enum direction);
  bool initAnimation(SkeletonAnimation* node);
  void goHomeAndPlay(_STATE_MACHINE::Enum state, bool loop);
  bool isInEndPose() const;
  std::string handId() const;
  void addEffectSkeleton(const std::string& name, const std::string& animation);
  void addHitFlash();
  void procFrameEvent(int value);
  void procCompleteEvent();

  SkeletonAnimation* m_skeleton = nullptr;
  unsigned m_heroId = 0;
  _SKELETON_DIRECTION::Enum m_direction = _SKELETON_DIRECTION::Front;
  std::string m_facing;  // what the names of its animations start with
  _STATE_MACHINE::Enum m_state = _STATE_MACHINE::Stand;
  int m_lastFrameEvent = FrameEvent::None;
  Vec2 m_homePosition;
  Vec2 m_skillPosition;
  bool m_frontRow = false;
};
