/*
 * Turns hero and equipment records, together with rows of ConfigData, into attribute arrays, and
 * weighs an array into one fighting power. A hero's array starts from its row's init values and
 * passes through growth, strengthening, talents and passive skills in that order; the worn pieces
 * are summed on top afterwards. Values are cut back to int between steps, so reordering or merging
 * steps can change the result. The functions keep no state of their own. Experience is a separate
 * path, from props to points and from points to levels.
 */
#include "model/config/Stats.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "model/config/ConfigData.h"

// Which steps are single and which double precision decides the last digit, and so is part of the
// rules.
namespace stats {
namespace {

using Attribute = s_ATTRIBUTE_ITEM_TYPE;

// Every unit starts with this much critical damage, so it earns no power.
constexpr int kBaseCritHurt = 15000;

// Attack, defence and HP: the attributes that strengthening multiplies.
constexpr std::pair<Attribute::Enum, size_t> kStrengthGroups[] = {{Attribute::PhyAtk, 0},
                                                                  {Attribute::MagAtk, 0},
                                                                  {Attribute::PhyDef, 1},
                                                                  {Attribute::MagDef, 1},
                                                                  {Attribute::Hp, 2}};

// What one percent of a rate is worth for each level, in the order of adding.
constexpr std::pair<Attribute::Enum, int> kRateWeights[] = {{Attribute::Dodge, 5},
                                                            {Attribute::Crit, 5},
                                                            {Attribute::SuckBlood, 10},
                                                            {Attribute::BackHurt, 10},
                                                            {Attribute::CritHurt, 10}};

// The fraction is dropped at every call, not once at the end: 10 plus 2.7 is stored as 12, and a
// second 2.7 makes 14, not 15.
void addTo(int& value, double amount) { value = saturate(value + amount); }

// Magic attack and magic defence add nothing to the power. With attack 100, defence 50, HP 800 and
// speed 10 the sum is 50 + 50 + 100 + 20 = 220; a dodge of 500 at level 10 then adds 500 / 100 * 5
// * 10 = 250, which makes 470.
int fighting(const AttributeArray& values, int level) {
  const auto single = [&](Attribute::Enum slot) { return static_cast<float>(values[slot]); };
  float power = single(Attribute::PhyAtk) * 0.5F + single(Attribute::PhyDef) +
                single(Attribute::Hp) * 0.125F + single(Attribute::AtkSpeed) * 2;
  for (const auto& [rate, weight] : kRateWeights) {
    // Each rate is weighed in double and narrowed before it joins the single-precision sum.
    power += static_cast<float>(values[rate] / 100.0 * weight * level);
  }
  return saturate(power);
}

ItemChildType::Enum childType(const s_EQUIP_INFO& piece) {
  const s_ITEM* item = ConfigData::getInstance()->getItem(piece.config_id);
  return item ? item->child_type : ItemChildType::None;
}

// The range test relies on the enum keeping attack, defence and HP together, from PhyAtk to Hp.
bool isBaseLine(const s_ATTRI_ITEM& line) {
  return line.attri_type == e_ATTRIBUTE_TYPE::Base && line.item_type >= Attribute::PhyAtk &&
         line.item_type <= Attribute::Hp;
}

// (addition, factor); a step that the table lacks counts as none.
NumberPair strengthening(const s_EQUIP_INFO& piece) {
  // A factor of kFactorOne multiplies by one, so callers can apply this pair without a special
  // case.
  constexpr NumberPair kNone{0, kFactorOne};
  if (piece.strength < 1) return kNone;
  const auto& steps = ConfigData::getInstance()->getEquipStrengthConfig(piece.level);
  if (piece.strength > std::ssize(steps)) return kNone;
  // Strength counts from 1 while the steps count from 0: strength 3 reads steps[2]. The checks
  // above keep the index within the table.
  const auto& bySlot = steps[piece.strength - 1].add_value;
  const size_t slot = equipSlot(piece);
  return slot < bySlot.size() ? bySlot[slot] : kNone;
}

void applyGrowth(AttributeArray& values, const _HERO_INFO& hero) {
  const s_HEROGROWUP* growth = findRow(ConfigData::getInstance()->heroGrowth, hero.config_id);
  if (!growth) return;
  // Level 1 has no growth yet, and level 11 has ten steps of it.
  const double levels = hero.level - 1.0;
  addTo(values[Attribute::PhyAtk], levels * growth->phy_atk_add);
  addTo(values[Attribute::MagAtk], levels * growth->mag_atk_add);
  addTo(values[Attribute::PhyDef], levels * growth->phy_def_add);
  addTo(values[Attribute::MagDef], levels * growth->mag_def_add);
  addTo(values[Attribute::Hp], levels * growth->hp_add);
  addTo(values[Attribute::Dodge], levels * growth->dodge_add);
  addTo(values[Attribute::Crit], levels * growth->crit_add);
  // Attack speed is granted once, whatever the level.
  addTo(values[Attribute::AtkSpeed], growth->atk_speed_add);
}

void applyStrength(AttributeArray& values, const s_HERO_STRENGTH_CONFIG& step) {
  for (const auto& [slot, group] : kStrengthGroups) {
    const auto [addition, factor] = step.add_value[group];
    // The product is formed in 64 bits, since two large ints would overflow 32. The addition comes
    // after the division, so the factor does not scale it.
    const auto product = static_cast<double>(int64_t{values[slot]} * factor);
    values[slot] = saturate(product / kFactorOne + addition);
  }
}

void applyTalent(AttributeArray& values, const AttributeAdditions& additions) {
  for (size_t slot = Attribute::PhyAtk; slot < values.size(); ++slot) {
    if (slot == Attribute::MagAtk || slot == Attribute::MagDef) continue;
    const auto [addition, factor] = additions[slot];
    // Unlike in applyStrength, the factor is divided before it multiplies. Keep the two forms
    // apart, as they may round differently.
    values[slot] = saturate(values[slot] * (static_cast<double>(factor) / kFactorOne) + addition);
  }
}

// The special talent works on values that the common one has already raised, so their factors
// compound. A talent without a row is passed over.
void applyTalents(AttributeArray& values, const s_HERO& row, const _HERO_INFO& hero) {
  const ConfigData* config = ConfigData::getInstance();
  if (const auto* common = config->getHeroCommonTalentConfig(hero.talent_lv, row.occupation)) {
    applyTalent(values, common->additions);
  }
  const int specialLevel = specialTalentLevel(row, hero.talent_lv);
  if (const auto* special = config->getHeroSpecialTalentConfig(specialLevel, hero.config_id)) {
    applyTalent(values, special->additions);
  }
}

// Each passive skill that the hero's quality unlocks adds flat amounts. An effect of 30 with an
// upgrade of 5 gives 30 + 3 * 5 = 45 at skill level 4.
void applyPassiveSkills(AttributeArray& values, const s_HERO& row, const _HERO_INFO& hero) {
  const auto entry = [](const std::vector<unsigned>& list, size_t index) {
    // The 0.0 makes the result a double, so the sums below are not done in unsigned arithmetic.
    // Lists may be shorter than the attribute array.
    return index < list.size() ? list[index] : 0.0;
  };
  for (size_t i = 0; i < row.skills.size(); ++i) {
    const s_SKILL_CONFIG* skill = findRow(ConfigData::getInstance()->skills, row.skills[i]);
    if (!skill || skill->skill_free_type != s_SKILL_CONFIG::kPassive) continue;
    if (skill->need_hero_quality > hero.quality) continue;
    const double upgrades = hero.skill_level[i] - 1.0;
    for (size_t j = 0; j + 1 < values.size(); ++j) {
      // The lists have no entry for slot 0, so entry j belongs to slot j + 1.
      addTo(values[j + 1], entry(skill->passivity_addtion_effect, j) +
                               upgrades * entry(skill->passivity_upgrade_addtion, j));
    }
  }
}

}  // namespace

// Walks the rows from the last to the first and stops at the first match. If rows 10 and 20 open
// special levels 1 and 2 for this occupation, talent level 25 gives 2 and talent level 15 gives 1.
int specialTalentLevel(const s_HERO& row, unsigned talentLevel) {
  const auto& talents = ConfigData::getInstance()->commonTalents;
  for (const HEROCOMMONTALENT& talent : talents | std::views::values | std::views::reverse) {
    // The sign is tested before the cast, which would turn a negative level into a huge one.
    const bool taken =
        talent.talent_lv > 0 && static_cast<unsigned>(talent.talent_lv) <= talentLevel;
    if (taken && talent.occupation_type == row.occupation && talent.open_special_lv != 0) {
      return talent.open_special_lv;
    }
  }
  return 0;
}

int saturate(double value) {
  using Limits = std::numeric_limits<int>;
  // The clamp has to come before the cast, because converting a double outside the range of int is
  // undefined.
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

AttributeArray sum(const AttributeArray& a, const AttributeArray& b) {
  AttributeArray total = a;
  for (size_t slot = 0; slot < total.size(); ++slot) addTo(total[slot], b[slot]);
  return total;
}

_EQUIP_SLOTS::Enum equipSlot(const s_EQUIP_INFO& piece) {
  switch (childType(piece)) {
    case ItemChildType::PhysicalWeapon:
    case ItemChildType::MagicWeapon: return _EQUIP_SLOTS::Attack;
    case ItemChildType::Armour: return _EQUIP_SLOTS::Defence;
    // Any other kind counts as HP, and so does a piece whose item is unknown, since childType()
    // gives None for it.
    default: return _EQUIP_SLOTS::Hp;
  }
}

// The first entry for the attribute decides; without one the bonus is 0.
int qualityBonus(const s_EQUIP_INFO& piece, Attribute::Enum attribute) {
  const auto bonuses =
      ConfigData::getInstance()->getAddValByEquality(childType(piece), piece.level, piece.quality);
  const auto bonus =
      std::ranges::find(bonuses, static_cast<unsigned>(attribute), &ATTRI_ADD_VAL::attribute);
  return bonus == bonuses.end() ? 0 : bonus->value;
}

// Strengthening comes first, so the quality bonus is not multiplied. A base value of 200 with
// addition 10, a factor of one and a half times kFactorOne and a bonus of 20 gives 10 + 300 + 20 =
// 330. Lines of other kinds return their stored value.
int lineValue(const s_EQUIP_INFO& piece, const s_ATTRI_ITEM& line, bool strengthened) {
  int value = line.value;
  if (!isBaseLine(line)) return value;
  if (strengthened) {
    const auto [addition, factor] = strengthening(piece);
    const auto product = static_cast<float>(int64_t{value} * factor);
    value = saturate(static_cast<float>(addition) + product / kFactorOne);
  }
  addTo(value, qualityBonus(piece, line.item_type));
  return value;
}

AttributeArray equipAttributes(const s_EQUIP_INFO& piece) {
  AttributeArray values{};
  for (const s_ATTRI_ITEM& line : piece.attris) {
    const auto slot = static_cast<size_t>(line.item_type);
    // Lines for the same attribute add up. A type outside the array is skipped; a negative one
    // becomes a huge index and fails the same test.
    if (slot < values.size()) addTo(values[slot], lineValue(piece, line, true));
  }
  return values;
}

// The piece's own level weighs its rates, and no base critical damage is taken off, unlike in
// unitFighting().
int equipFighting(const s_EQUIP_INFO& piece) {
  return fighting(equipAttributes(piece), piece.level);
}

const s_HERO_STRENGTH_CONFIG* strengthStep(const s_HERO& row, const _HERO_INFO& hero) {
  if (row.type == s_HERO::kMonsterType) return nullptr;
  return ConfigData::getInstance()->getHeroStrengthConfig(row.occupation, hero.quality,
                                                          hero.quality_lv, hero.star);
}

// Units other than heroes keep their init values. For heroes the order matters: strengthening and
// talents multiply what growth has added, while passive skills come last and are not multiplied.
AttributeArray heroAttributes(const s_HERO& row, const _HERO_INFO& hero,
                              const s_HERO_STRENGTH_CONFIG* step) {
  AttributeArray values = row.init;
  if (row.type != s_HERO::kHeroType) return values;
  applyGrowth(values, hero);
  if (step) applyStrength(values, *step);
  applyTalents(values, row, hero);
  applyPassiveSkills(values, row, hero);
  return values;
}

AttributeArray totalAttributes(const _HERO_INFO& hero, std::span<const s_EQUIP_INFO> worn) {
  const s_HERO* row = findRow(ConfigData::getInstance()->heroes, hero.config_id);
  if (!row) return {};
  AttributeArray total = heroAttributes(*row, hero, strengthStep(*row, hero));
  // Equipment joins after the hero's own steps, so the hero's factors do not raise it.
  for (const s_EQUIP_INFO& piece : worn) total = sum(total, equipAttributes(piece));
  return total;
}

// Works on a copy, so the caller's total keeps its full critical damage. A total of 18000 counts
// as 3000, which at level 10 is worth 3000 / 100 * 10 * 10 = 3000 power.
int unitFighting(const AttributeArray& total, int level) {
  AttributeArray earned = total;
  addTo(earned[Attribute::CritHurt], -kBaseCritHurt);
  return fighting(earned, level);
}

int heroFighting(const _HERO_INFO& hero, std::span<const s_EQUIP_INFO> worn) {
  return unitFighting(totalAttributes(hero, worn), hero.level);
}

LevelProgress gainExperience(LevelProgress from, int gained) {
  LevelProgress to = from;
  addTo(to.exp, gained);
  // The row of the next level holds the price of reaching it, and an exact payment is enough. From
  // level 1 with 50 points, a gain of 200 against prices of 100 and 120 ends at level 3 with 30
  // left, if level 4 costs more. Past the last row the loop ends and the remaining points are
  // kept.
  while (const s_HEROEXP* next = ConfigData::getInstance()->getHeroExp(to.level + 1U)) {
    if (to.exp < next->exp) break;
    to.exp -= next->exp;
    ++to.level;
  }
  return to;
}

int propExperience(unsigned itemId, int count) {
  const s_ITEM* item = ConfigData::getInstance()->getItem(itemId);
  // The first data entry is the experience of one prop. Multiplying in double lets saturate()
  // catch a product beyond int.
  return item ? saturate(static_cast<double>(item->data[0]) * count) : 0;
}

}  // namespace stats
