// Raises a hero's talent, one level for each payment of props.
#pragma once

#include "view/hero/KZHeroTalentView.h"

class KZHeroTalentController : public Node, private KZHeroTalentViewDelegate {
 public:
  KZHeroTalentController();
  bool init(Size size, unsigned heroId);

 private:
  void onActivationTalent() override;
  void on_HERO_ACTIVATION_TALENT_SUCCESS(const Event& event);

  unsigned m_heroId = 0;
  KZHeroTalentView* m_view = nullptr;
};
