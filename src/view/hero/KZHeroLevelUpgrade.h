// The panel on which experience props are fed to a hero.
#pragma once

#include "view/hero/KZHeroInfoViewDelegate.h"
#include "view/widget/KZViewBase.h"

class KZKnapsackSlotView;

class KZHeroLevelUpgrade : public KZViewBase {
 public:
  bool init(Size size, KZHeroInfoViewDelegate* delegate);

  // These two are for the first fill. The panel has places for four props.
  void showPortrait(const KZHero& hero);
  void addItemSlot(const s_ITEM& prop);

  void showLevel(int level, bool atMaximum);
  void showExperience(float ratio, int missing);
  void showMissingExperience(bool shown) { setShown("Panel_ExpRatio", shown); }
  void showAttributes(const KZHero& hero, bool withGains);
  void showPropCounts();
  void itemRadio(int selectedPropId);

 private:
  void bindNotification();

  KZHeroInfoViewDelegate* m_delegate = nullptr;
  std::vector<KZKnapsackSlotView*> m_propSlots;
};
