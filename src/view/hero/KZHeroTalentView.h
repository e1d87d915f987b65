// A hero's talents: the last, next and following one, what they give, and what the next costs.
#pragma once

#include "view/hero/TalentTexts.h"
#include "view/widget/KZViewBase.h"

class KZHeroTalentViewDelegate {
 public:
  virtual ~KZHeroTalentViewDelegate() = default;
  virtual void onActivationTalent() = 0;
};

class KZHeroTalentView : public KZViewBase {
 public:
  // False for a hero that the player does not own.
  bool init(Size size, unsigned heroId, KZHeroTalentViewDelegate* delegate);

  // Celebrates the level just taken, and moves on to the next.
  void onShowActivationTalent();

 private:
  TalentTexts talents() const;

  void initShowEffect();
  void onShowTalentSpChange();
  Sprite* setHeroTalentOccupation(std::string_view name, s_ATTRIBUTE_ITEM_TYPE::Enum attribute,
                                  bool normal);
  void slideOnto(std::string_view name, std::string_view place);

  void upDateShowTalent();
  void showCommonLines(const std::vector<TalentLine>& lines);
  void showSpecialLines(const std::vector<TalentLine>& lines);
  void showNextGain(const std::optional<TalentLine>& gain);
  void showNextSpecial(const std::optional<TalentTexts::Upcoming>& upcoming);
  void showCost(const HEROCOMMONTALENT* next);

  unsigned m_heroId = 0;
  s_ATTRIBUTE_ITEM_TYPE::Enum m_highlighted{};
  float m_valueDelay = 0;
};
