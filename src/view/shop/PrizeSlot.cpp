/*
 * Turns the serialized bytes of a prize into a tile. makePrizeSlot picks a builder by the prize's
 * main type; the builder unpacks the bytes, looks up the matching entry and hands a Face to
 * makeSlot, which fills the widget. The result is null for a main type without a builder and for
 * an id that the lookup does not find, so a caller must check it before use.
 */
#include "view/shop/PrizeSlot.h"

#include "other/Shortcuts.h"

namespace {

struct Face {
  e_ITEM_TYPE type;
  unsigned id;
  std::string icon;
  e_QUALITY_TYPE::Enum quality;
  std::string caption;
  // The strength of a piece of equipment or the count of a prop; a hero leaves it at 0.
  int number = 0;
};

KZKnapsackSlotView* makeSlot(const Face& face) {
  KZKnapsackSlotView* slot = KZKnapsackSlotView::create();
  slot->setSlotItemType(face.type);
  slot->setSlotItemID(face.id);
  slot->setSlotItemIcon(face.icon);
  slot->setSlotItemQuality(face.quality);
  slot->SetSlotItemLevelOrName(face.caption);
  slot->setSlotStrengOrOverlayNum(face.number);
  return slot;
}

// Quality and level belong to the single piece and come from its bytes, while the icon comes from
// the table. A prop differs: its quality and name are the table's.
KZKnapsackSlotView* makeEquipSlot(const std::string& bytes) {
  s_EQUIP_INFO piece;
  piece.Unserialize(bytes);
  const s_ITEM* item = config()->getItem(piece.config_id);
  if (!item) return nullptr;
  return makeSlot({e_ITEM_TYPE::Equip, piece.config_id, item->icon, piece.quality,
                   std::to_string(piece.level), static_cast<int>(piece.strength)});
}

KZKnapsackSlotView* makePropSlot(const std::string& bytes) {
  s_PROP_INFO prop;
  prop.Unserialize(bytes);
  const s_ITEM* item = config()->getItem(prop.id);
  if (!item) return nullptr;
  return makeSlot({e_ITEM_TYPE::Prop, prop.id, item->icon, item->quality, item->name,
                   static_cast<int>(prop.count)});
}

KZKnapsackSlotView* makeHeroSlot(const _HERO_INFO& copy) {
  const KZHero* hero = player()->getHeroInfo(copy.config_id);
  if (!hero) return nullptr;
  const s_HERO& row = *hero->m_config;
  KZKnapsackSlotView* slot =
      makeSlot({e_ITEM_TYPE::Hero, row.id, row.icon, copy.quality, row.name});
  slot->setSlotItemIsOpenHeroOccIcon(true, KZCommon::getOccupationType(row.occupation));
  // An owned hero counts as new only if the copy is of strictly higher quality; an equal one gets
  // no mark. The test of ownership comes first, so m_info is read only for a hero that is owned.
  if (!hero->m_owned || hero->m_info->quality < copy.quality) {
    slot->setSlotItemIsOpenNewIcon(true);
    slot->setSlotItemIsOpenQualityEffect(true);
  }
  return slot;
}

}  // namespace

KZKnapsackSlotView* makePrizeSlot(const s_ITEM_DATA& prize) {
  switch (prize.item_type) {
    case s_ITEM_MAIN_TYPE::Equip: return makeEquipSlot(prize.item_data);
    case s_ITEM_MAIN_TYPE::Prop: return makePropSlot(prize.item_data);
    case s_ITEM_MAIN_TYPE::Hero: return makeHeroSlot(heroFromBytes(prize.item_data));
    default: return nullptr;
  }
}
