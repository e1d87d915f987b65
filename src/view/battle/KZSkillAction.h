// The cards that announce a skill. Each plays once added, removes itself and then calls `onEnd`.
#pragma once

#include <functional>

#include "view/widget/KZViewBase.h"

struct s_SKILL_CONFIG;

class KZSkillAction : public KZViewBase {
 public:
  using Callback = std::function<void()>;

  // What the fights dispatch at the end of a card, for the waiting caster.
  static constexpr char kFinishEvent[] = "skill_card_action_finish";

  // A band across the screen, from the layer's position upwards. It is empty for an unknown skill.
  static KZSkillAction* create(int skillId, bool ownSide, Callback onEnd);
  // The team's banners that open the free skill, and the card that closes it. Both are centred on
  // the layer's position and the same for every skill.
  static KZSkillAction* createQTE(Callback onEnd);
  static KZSkillAction* createQTECard(Callback onEnd);

  KZSkillAction(float seconds, Callback onEnd);

 private:
  void showCard(const s_SKILL_CONFIG& skill, bool ownSide);
  Sprite* createPortrait(const s_SKILL_CONFIG& skill, bool ownSide) const;
  Sprite* createTitle(const s_SKILL_CONFIG& skill, bool ownSide) const;
  Sprite* createBand(const std::string& frames, float secondsPerFrame, float delay) const;

  void showTeam(const std::vector<unsigned>& heroIds);
  void showTeamCaption();
  void showFinisher(const s_SKILL_CONFIG& skill);
  Sprite* addAppearing(const std::string& image, Vec2 position, float delay, IntervalAction* then);
};
