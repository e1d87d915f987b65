// The arithmetic of attributes, fighting power and experience, shared by the game and its server.
// A protocol message becomes a record with toRecord() of Unserialize.h.
#pragma once

#include <span>

#include "model/config/EquipInfo.h"
#include "model/config/HeroInfo.h"
#include "model/config/HeroRecords.h"

namespace stats {

// Truncates toward zero, and stops at the limits of an int.
int saturate(double value);
inline int add(int a, int b) { return saturate(static_cast<double>(a) + b); }

AttributeArray sum(const AttributeArray& a, const AttributeArray& b);

// Equipment.

_EQUIP_SLOTS::Enum equipSlot(const s_EQUIP_INFO& piece);
int qualityBonus(const s_EQUIP_INFO& piece, s_ATTRIBUTE_ITEM_TYPE::Enum attribute);

// A base line gains the quality bonus and, when `strengthened`, the piece's strengthening.
int lineValue(const s_EQUIP_INFO& piece, const s_ATTRI_ITEM& line, bool strengthened);
AttributeArray equipAttributes(const s_EQUIP_INFO& piece);
int equipFighting(const s_EQUIP_INFO& piece);

// Heroes and other units.

// The strengthening step that the hero stands on; null when the table has none.
const s_HERO_STRENGTH_CONFIG* strengthStep(const s_HERO& row, const _HERO_INFO& hero);

// The hero's own attributes, without equipment, were it standing on `step` (null: on none).
AttributeArray heroAttributes(const s_HERO& row, const _HERO_INFO& hero,
                              const s_HERO_STRENGTH_CONFIG* step);

// The own attributes plus those of the worn pieces; zero for an id that is no hero.
AttributeArray totalAttributes(const _HERO_INFO& hero, std::span<const s_EQUIP_INFO> worn);

int unitFighting(const AttributeArray& total, int level);

// The special talent that the highest of the common talents taken to open one has opened, whatever
// levels between have no row; 0 for none.
int specialTalentLevel(const s_HERO& row, unsigned talentLevel);
int heroFighting(const _HERO_INFO& hero, std::span<const s_EQUIP_INFO> worn);

// Experience.

struct LevelProgress {
  int level = 0;
  int exp = 0;
};

// Adds experience and takes every level that it pays for.
LevelProgress gainExperience(LevelProgress from, int gained);

// What `count` of an experience prop give; 0 for an unknown item.
int propExperience(unsigned itemId, int count);

}  // namespace stats
