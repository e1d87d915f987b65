// The detail of one owned hero, from which it is dressed, taught and grown.
#pragma once

#include "engine/Prelude.h"
#include "model/player/KZHero.h"
#include "view/hero/KZHeroInfoViewDelegate.h"

class KZHeroEmbattleController;
class KZHeroInfoView;
class KZHeroLevelUpgrade;

class KZHeroInfoController : public Node, private KZHeroInfoViewDelegate {
 public:
  KZHeroInfoController();
  ~KZHeroInfoController() override;

  // False for a hero that the player does not own.
  bool init(unsigned heroId, Size size);
  void setHeroEmbattleController(KZHeroEmbattleController* lineUp);

  // The line-up is wholly covered meanwhile, and so need not be drawn.
  void onEnter() override;
  void onExit() override;

 private:
  // Looked up each time, as a new login replaces the player's heroes.
  KZHero& hero() const;

  // The detail (KZHeroInfoController.cpp)

  void onEquipSlotClick(_EQUIP_SLOTS::Enum slot) override;
  void onTouchQuickReplace() override;
  void onTouchTalentReplace() override;
  void onButtonCloseClick() override { removeFromParent(); }
  void onButtonQualityUpgradeClick() override;
  void onButtonUpOrDownEmbattleClick() override { heroUpOrDownEmbattle(); }
  void onDetailButtonTouch() override;
  void onButtonSkillLevelUp(unsigned number) override;

  void setGuiShowInit();
  void showGrowth();
  void showEquipment();
  void setHeroInfoQualityAbout();
  void setHeroEquipSlotShow();
  void on_REFRESH_HERO_TALENT_ISUP();

  void heroUpOrDownEmbattle();
  // The id of the bag's best piece for the slot when it beats the one worn, or else 0.
  unsigned isChangeEquip(_EQUIP_SLOTS::Enum slot) const;
  void onDressed(const Event& event);
  void onSkillRaised();

  // Levels (KZHeroInfoControllerLevel.cpp)

  void onButtonLevelUpgradeClick() override { loadingLevelUpgradeUi(); }
  void onButtonSeeSurplusUpgardeExpCtrl(TouchEventType type) override;
  void onButtonPropClick(int propId) override;
  void onButtonUseOnceClick() override { useProps(1); }
  void onButtonUseTenClick() override { useProps(10); }

  void setHeroInfoLevelAbout();
  void loadingLevelUpgradeUi();
  void setLevelGuiShowInit(bool first);
  void useProps(int count);
  void onExperienceGained(const Event& event);

  unsigned m_heroId = 0;
  WeakPtr<KZHeroEmbattleController> m_lineUp;
  KZHeroInfoView* m_view = nullptr;
  WeakPtr<KZHeroLevelUpgrade> m_levelPanel;
  int m_selectedPropId = 0;
  unsigned m_requestedSkill = 0;
};
