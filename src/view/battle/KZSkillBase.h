// What a skill does to its targets and to the screen when it lands.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Prelude.h"

class KZHeroSkeleton;
struct s_SKILL_CONFIG;

// Plays a sound that a table names, where "0" stands for none.
void playFightSound(const std::string& folder, const std::string& name);

class KZSkillBase : public Node {
 public:
  using Figures = std::vector<KZHeroSkeleton*>;  // nulls are skipped
  using Camps = std::array<Figures, 2>;          // the own heroes, then the enemies

  static constexpr int kOwnCamp = 1;
  static constexpr int kEnemyCamp = 2;

  static KZSkillBase* create(int skillId) { return makeAndInit<KZSkillBase>(skillId); }

  // Succeeds for an unknown skill too, which then does nothing.
  virtual bool init(int skillId);

  // `screen` is what shakes: the running scene when null.
  void onShowFightEffect(const Camps& figures, int targetCamp, Node* screen) const;

  void onPlaySkillLandingAudio() const;

 protected:
  const s_SKILL_CONFIG* m_skill = nullptr;

 private:
  static void addShake(Node* screen);
  static void addFly(KZHeroSkeleton* figure);
  static void addBackOff(KZHeroSkeleton* figure, int targetCamp);
};
