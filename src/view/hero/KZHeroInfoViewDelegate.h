// What the hero detail and its level-up panel ask of their controller.
#pragma once

#include "engine/ui/Widget.h"
#include "model/config/ItemEnums.h"

// The slots that a hero's pieces go in, in the order in which loops visit them. Being inline, the
// array is one object shared by every file that includes this header.
inline constexpr _EQUIP_SLOTS::Enum kEquipSlots[] = {_EQUIP_SLOTS::Attack, _EQUIP_SLOTS::Defence,
                                                     _EQUIP_SLOTS::Hp};

// One interface serves two views, so a controller has to implement the functions of both, even if
// it opens the level-up panel only on request.
class KZHeroInfoViewDelegate {
 public:
  virtual ~KZHeroInfoViewDelegate() = default;

  virtual void onEquipSlotClick(_EQUIP_SLOTS::Enum slot) = 0;
  virtual void onTouchQuickReplace() = 0;
  virtual void onTouchTalentReplace() = 0;
  virtual void onButtonCloseClick() = 0;
  virtual void onButtonQualityUpgradeClick() = 0;
  virtual void onButtonLevelUpgradeClick() = 0;
  virtual void onButtonUpOrDownEmbattleClick() = 0;
  virtual void onDetailButtonTouch() = 0;
  // Skills are numbered from 1.
  virtual void onButtonSkillLevelUp(unsigned number) = 0;

  // The level-up panel.
  virtual void onButtonSeeSurplusUpgardeExpCtrl(engine::TouchEventType type) = 0;
  // Gets the id of the prop, not the position of its slot.
  virtual void onButtonPropClick(int propId) = 0;
  virtual void onButtonUseOnceClick() = 0;
  virtual void onButtonUseTenClick() = 0;
};
