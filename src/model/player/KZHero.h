// One hero of the hero table, owned or not, or a monster that a fight screen shows.
#pragma once

#include <optional>

#include "model/config/Stats.h"
#include "model/player/KZEquip.h"

using EquipBag = std::vector<engine::RefPtr<KZEquip>>;

class KZHero : public engine::Ref {
 public:
  // Both autoreleased; null when the heroes, or the other units, have no such id.
  static KZHero* create(unsigned heroId);
  static KZHero* createMonster(unsigned unitId);
  explicit KZHero(const s_HERO* config) : m_config(config) {}

  unsigned getId() const { return m_config->id; }
  int getLv() const;

  // Takes the record, finds its strengthening step and recomputes the attributes.
  void setHeroInfo(const _HERO_INFO& info);

  // Takes the pieces that the record names out of the bag and wears them.
  void initEquipSlots(EquipBag& bag);

  // Returns the piece that was worn there, if any.
  engine::RefPtr<KZEquip> changeHeroEquip(KZEquip* piece, _EQUIP_SLOTS::Enum slot);
  void updataEquipSlotInfo(unsigned pieceId, const s_EQUIP_INFO& info);

  void onCalSelfAttributes();
  void onCalEquipAddAttributes();

  // The attribute, equipment included, were the hero on that step (null: on none).
  int getNewStrengthenAttributes(const s_HERO_STRENGTH_CONFIG* step,
                                 s_ATTRIBUTE_ITEM_TYPE::Enum attribute) const;

  // Fighting power, from attributes computed afresh. 0 for a hero that is not owned.
  int onCalFighting();
  int onMonsterCalFighting();

  // Whether the next talent level can be taken now.
  bool IsHeroUpTalent(bool showTip) const;

  // Null at the top level, and for a hero without a record.
  const HEROCOMMONTALENT* nextTalent() const;

  const s_HERO* const m_config;
  std::optional<_HERO_INFO> m_info;  // only an owned hero has one
  const s_HERO_STRENGTH_CONFIG* m_strengthStep = nullptr;
  bool m_owned = false;
  bool m_inTeam = false;
  bool m_leader = false;
  AttributeArray m_attributes{};       // its own
  AttributeArray m_equipAttributes{};  // what the worn pieces add
  std::array<engine::RefPtr<KZEquip>, _EQUIP_SLOTS::kCount> m_equips;

 private:
  AttributeArray ownAttributes(const s_HERO_STRENGTH_CONFIG* step) const;
};

// Whether `a` stands before `b` in a list of heroes.
bool operator>(const KZHero& a, const KZHero& b);
