/*
 * Checks the bag before a gain and shows the player what was gained, with the data taken from the
 * player and the display left to the shared helpers.
 */
#include "other/Receiving.h"

#include "other/Shortcuts.h"

bool checkBagRoom(s_ITEM_MAIN_TYPE::Enum type) {
  // A type that is neither Equip nor Prop leaves both flags false and so passes.
  const bool equipsFull = type == s_ITEM_MAIN_TYPE::Equip && player()->getEquipSlotSpace() <= 0;
  const bool propsFull = type == s_ITEM_MAIN_TYPE::Prop && player()->getPropSlotSpace() <= 0;
  if (!equipsFull && !propsFull) return true;
  showTip(equipsFull ? "BagTips1" : "BagTips2");
  return false;
}

void receiveHeroes(const std::vector<_HERO_INFO>& heroes) {
  KZPlayer::DrawnHeroes groups;
  std::vector<_HERO_INFO> replaced;
  player()->drawHeroDataUpdate(heroes, groups, replaced);
  KZCommon::onShowGetHeroEffect(groups, replaced, true, {});
}

void showGainTip(const std::string& nameKey, int amount) {
  showTipText(fmt::format("{}+{}", language(nameKey), amount));
}
