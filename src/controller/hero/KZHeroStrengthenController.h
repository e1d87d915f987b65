// Takes a hero up the quality ladder: star by star, and then on to the next quality level.
#pragma once

#include "view/hero/KZHeroStrengthenView.h"

class KZHeroStrengthenController : public Node, private KZHeroStrengthenViewDelegate {
 public:
  KZHeroStrengthenController();
  bool init(Size size, unsigned heroId);

 private:
  struct Step {
    const s_HERO_STRENGTH_CONFIG* row;
    _HERO_INFO target;
    e_UPGRADE_TYPE type;
  };

  void setHeroStrAboutData();
  void onButtonStrengthenClick() override;
  void onStrengthened();
  void onRefused();

  unsigned m_heroId = 0;
  std::optional<Step> m_step;  // the one on show
  KZHeroStrengthenView* m_view = nullptr;
};
