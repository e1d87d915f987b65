// A hero on the quality ladder: where it stands, and what the next step gives and costs.
#pragma once

#include "model/config/HeroGrowth.h"
#include "view/widget/KZViewBase.h"

class KZHeroSkeleton;

// A star more, or the next quality level or quality.
enum class e_UPGRADE_TYPE { Strengthen = 1, Advance };

class KZHeroStrengthenViewDelegate {
 public:
  virtual ~KZHeroStrengthenViewDelegate() = default;
  virtual void onButtonStrengthenClick() = 0;
};

class KZHeroStrengthenView : public KZViewBase {
 public:
  KZHeroStrengthenView() { useSheet("effect/advanced.plist"); }
  bool init(Size size, KZHeroStrengthenViewDelegate* delegate);

  void addHeroSpine(unsigned heroId);
  void setQuaAboutImage(const _HERO_INFO& hero);
  void isOpenQuaEffect(bool shown) { setShown("FlashEffect", shown); }
  void quaIsMax(bool atTop);
  void setExpendPropView(bool shown) { setShown("ExpendPanel", shown); }
  void setStrengthBtnView(bool shown) { setShown("ButtonStrengthen", shown); }
  void setAboutValues(const KZHero& hero, const s_HERO_STRENGTH_CONFIG& step);
  void setStrengthenBtnName(e_UPGRADE_TYPE type);

  void clearAllPropShow();
  void setMoneyExpend(growth::Price price);
  // Fills the first free one of the three places.
  void setProp(unsigned propId, int needed);

  void setHeroSpinePlayWin();
  void playUpgradeStarEffect();
  void playUpgradeQualityEffect();

 private:
  void isOpenUiAction();
  void isOpenAddValueTwinkleAction();

  KZHeroSkeleton* m_figure = nullptr;
};
