// What the screens that improve a piece share.
#pragma once

#include "other/Shortcuts.h"

// Null for an empty slot.
inline KZEquip* wornPiece(unsigned heroId, _EQUIP_SLOTS::Enum slot) {
  const KZHero* hero = player()->getHeroInfo(heroId);
  return hero ? hero->m_equips[slot].get() : nullptr;
}

// Stores the improved piece, which that hero wears or, with hero id 0, the bag holds; counts the
// activity and tells the screens that show the wearer.
inline void applyEquipGrowth(unsigned heroId, const s_EQUIP_INFO& grown,
                             _ACTIVE_TASK_TYPE::Enum activity) {
  const int powerBefore = player()->getPlayerFight();
  player()->updateEquipQua(heroId, grown);
  if (heroId == 0) return KZCommon::refreshEveryActivityInfo(activity, 1);
  finishGrowthStep(powerBefore, activity);
  dispatchEvent("equip_hero_detailinfo_event");
}
