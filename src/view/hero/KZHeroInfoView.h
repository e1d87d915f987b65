// One hero in full: its figure and growth, the pieces that it wears, and its skills.
#pragma once

#include "view/hero/KZHeroInfoViewDelegate.h"
#include "view/widget/KZViewBase.h"

// Holds no copy of the hero: it shows what the setters were last given and reports touches to the
// delegate, so after a change the setters concerned must be called again.
class KZHeroInfoView : public KZViewBase {
 public:
  bool init(Size size, KZHeroInfoViewDelegate* delegate);

  void setHeroNameShow(const std::string& name) { setText("Label_Hero_Name", name); }
  void setHeroDescShow(const std::string& text) { setText("Label_Hero_Tip", text); }
  void setHeroOccShow(const std::string& image) { setImage("occIcon", image); }
  void loadingHeroSpine(unsigned heroId);
  void setUpOrDownEmbattleBtnName(bool inTeam);
  void setHeroLevelShow(int level);
  void setHeroExp(float ratio);
  void setHeroStarShow(int stars);
  void setHeroQualityBgShow(e_QUALITY_TYPE::Enum quality, int qualityLevel);
  void setHeroFightingShow(int power);
  void setTalentTip(bool raisable);

  // Null for an empty slot.
  void setHeroEquipData(const KZEquip* piece, _EQUIP_SLOTS::Enum slot);
  void setIsChangeEquipTips(_EQUIP_SLOTS::Enum slot, bool betterInBag);
  void setSkillShow(const _HERO_INFO& hero);

 private:
  void bindNotification();

  // A raw pointer that the view doesn't own and reads at each touch, so the delegate must live as
  // long as touches can arrive. It stays null when init() fails to load the scene.
  KZHeroInfoViewDelegate* m_delegate = nullptr;
};
