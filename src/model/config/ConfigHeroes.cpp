// ConfigData: heroes and monsters, and how heroes grow.
#include <algorithm>

#include "model/config/ConfigData.h"
#include "model/config/TableRow.h"

namespace {

using Attribute = s_ATTRIBUTE_ITEM_TYPE;

// Inclusive: readQualityUpgradeConfig keeps levels 0 to 4 and skips a row with 5.
constexpr unsigned kLastQualityLevel = 4;
// Leaves room for places 0 to 9 in a rank number. An eleventh member of combination 3 would get 10
// * 3 + 10 = 40, the number of the first member of combination 4.
constexpr int kPlacesPerCombination = 10;

// Ties an attribute slot to the column that fills it. The readers below loop over such lists, so a
// further attribute needs an entry in the list and no change to the loop.
struct AttributeColumn {
  Attribute::Enum slot;
  const char* name;
};

constexpr AttributeColumn kInitialColumns[] = {
    {Attribute::PhyAtk, "phy_atk_init"},
    {Attribute::MagAtk, "mag_atk_init"},
    {Attribute::PhyDef, "phy_def_init"},
    {Attribute::MagDef, "mag_def_init"},
    {Attribute::Hp, "hp_init"},
    {Attribute::Dodge, "dodge_init"},
    {Attribute::Crit, "crit_init"},
    {Attribute::CritHurt, "crit_hurt_init"},
    {Attribute::AtkSpeed, "atk_speed_init"},
};

// The names are passed to the row lookup as they stand, add_ctit included, so a change here must
// go together with the data. MagAtk and MagDef have no column in this list and keep the starting
// pair set by readHeroTalentAttribute.
constexpr AttributeColumn kTalentColumns[] = {
    {Attribute::PhyAtk, "add_atk"},
    {Attribute::PhyDef, "add_def"},
    {Attribute::Hp, "add_hp"},
    {Attribute::Dodge, "add_dodge"},
    {Attribute::Crit, "add_ctit"},
    {Attribute::CritHurt, "add_crit_hurt"},
    {Attribute::AtkSpeed, "add_atk_speed"},
    {Attribute::HpLimitPercent, "add_hp_limit_percent"},
    {Attribute::BackHurt, "add_back_hurt"},
    {Attribute::SuckBlood, "add_suck_blood"},
};

AttributeArray readInitialAttributes(const TableRow& row) {
  // The braces zero the whole array, so a slot that kInitialColumns does not name reads as 0 and
  // not as an indeterminate value.
  AttributeArray attributes{};
  for (const auto& [slot, name] : kInitialColumns) attributes[slot] = row[name];
  return attributes;
}

// The talent tables write "0" for a pair that they do not give.
NumberPair talentPair(TableCell cell, NumberPair unset) {
  // The test is on the text and not on a number: exactly "0" or an empty cell gives `unset`, and
  // anything else goes on to ends().
  return cell.view() == "0" || cell.view().empty() ? unset : cell.ends();
}

AttributeAdditions readHeroTalentAttribute(const TableRow& row) {
  AttributeAdditions additions;
  // Must come before the loop, because talentPair gets the slot's present value as its fallback. A
  // cell of "0" therefore leaves the slot at (0, kFactorOne).
  additions.fill({0, kFactorOne});
  for (const auto& [slot, name] : kTalentColumns) {
    additions[slot] = talentPair(row[name], additions[slot]);
  }
  return additions;
}

// Heroes and monsters share this layout; readHeroConfig sorts them by `type` afterwards. `dialog`
// starts empty because its texts come from heroDialogs, a member that this free function does not
// reach, and readHeroConfig adds them. The initialisers must stay in the order in which s_HERO
// declares its fields.
s_HERO readUnit(const TableRow& row) {
  return {.id = row["id"],
          .type = row["type"],
          .name = row["name"],
          .desc = row["desc"],
          .icon = row["icon"],
          .skeleton_res = row["skeleton_res"],
          .rarity = row["rarity"],
          .sex = row["sex"],
          .lv = row["lv"],
          .occupation = row["occupation"],
          .hurt_type = row["hurt_type"],
          .width = row["width"],
          .height = row["height"],
          .init = readInitialAttributes(row),
          .skills = row["skills"].arrayOf<unsigned, 4>(),
          .team_skills = row["team_skills"].arrayOf<unsigned, 6>(),
          .equip_weapon_type = row["equip_weapon_type"],
          .soul_power = row["soul_power"],
          .strength_type = row.optional("strength_type"),
          .dialog = {},
          .attack_audio = row["attack_audio"],
          .drop_id = row["drop_id"]};
}

// Both lists hold pairs separated by ";", but they treat a malformed piece differently. In
// add_value the position counts, so a bad piece leaves a gap; in cost_prop it does not, so a bad
// piece simply drops out.
s_HERO_STRENGTH_CONFIG readStrengthStep(const TableRow& row) {
  s_HERO_STRENGTH_CONFIG step{.quality_level = row["quality_level"],
                              .star = row["star"],
                              .cost_coin = row["cost_coin"],
                              .cost_diamond = row["cost_diamond"],
                              .cost_hundot = row["cost_hundot"],
                              .cost_prop = {}};
  const TableCellList additions = row.optional("add_value").list(";");
  // The bound is the number of slots in the step, so pieces beyond the last slot are ignored.
  for (std::size_t i = 0; i < step.add_value.size(); ++i) {
    // With three pieces of which the second is not a pair, slots 0 and 2 are set and slot 1 keeps
    // its default.
    if (additions[i].list().size() == 2) step.add_value[i] = additions[i].ends();
  }
  for (const TableCell cost : row.optional("cost_prop").list(";")) {
    // Here the same three pieces give two costs, at indexes 0 and 1.
    if (cost.list().size() == 2) step.cost_prop.push_back(cost.ends());
  }
  return step;
}

}  // namespace

bool ConfigData::readHeroDialogConfig(const std::string& path) {
  return readTable(path, heroDialogs, [this](const TableRow& row) {
    heroDialogs[row["id"]] = {.id = row["id"], .diaContent = row["diaContent"]};
  });
}

bool ConfigData::readHeroConfig(const std::string& path) {
  // One file fills two maps, so this works on the root and clears both itself, where the other
  // readers hand readTable the single table they fill.
  return TableRow::readRoot(path, [this](const TableRow& root) {
    heroes.clear();
    monsters.clear();
    for (const TableRow& row : root.children()) {
      s_HERO unit = readUnit(row);
      for (const unsigned lineId : row.optional("dialog").list()) {
        if (const auto* line = findRow(heroDialogs, lineId))
          unit.dialog.push_back(line->diaContent);
      }
      // Taken before `unit` is moved from, so the key does not depend on what the move leaves
      // behind.
      const unsigned id = unit.id;
      if (unit.type == s_HERO::kHeroType) {
        // try_emplace keeps the first hero of a repeated id, while the assignment for monsters
        // keeps the last.
        heroes.try_emplace(id, std::move(unit));
      } else {
        // Any type other than kHeroType lands here.
        monsters[id] = std::move(unit);
      }
    }
    // The texts now live in the units. Reading the heroes again without first reading the dialogs
    // would leave them without lines.
    heroDialogs.clear();
  });
}

bool ConfigData::readHeroExpConfig(const std::string& path) {
  return readTable(path, heroExp, [this](const TableRow& row) {
    // Columns are taken by position, first the level and then the experience, so their order in
    // the data matters and their names do not.
    const s_HEROEXP need{.level = row.at(0), .exp = row.at(1)};
    // emplace ignores a key that is already there, so the first row for a level stays. The growth,
    // quality factor and rarity tables do the same.
    heroExp.emplace(need.level, need);
  });
}

bool ConfigData::readHeroGrowUpConfig(const std::string& path) {
  return readTable(path, heroGrowth, [this](const TableRow& row) {
    const s_HEROGROWUP growth{.id = row["id"],
                              .phy_atk_add = row["phy_atk_add"],
                              .mag_atk_add = row["mag_atk_add"],
                              .phy_def_add = row["phy_def_add"],
                              .mag_def_add = row["mag_def_add"],
                              .hp_add = row["hp_add"],
                              .dodge_add = row["dodge_add"],
                              .crit_add = row["crit_add"],
                              .atk_speed_add = row["atk_speed_add"]};
    heroGrowth.emplace(growth.id, growth);
  });
}

bool ConfigData::readHeroQualityFactorConfig(const std::string& path) {
  return readTable(path, heroQualityFactors, [this](const TableRow& row) {
    const s_HEROQUALITYFACTOR factor{.name = row["name"],
                                     .type = row["type"],
                                     .property_factor = row["property_factor"],
                                     .exp_factor = row["exp_factor"],
                                     .soul_power = row["soul_power"],
                                     .star_upgrade_limit = row["star_upgrade_limit"],
                                     .soul_exchange_expend = row["soul_exchange_expend"]};
    // Keyed by `type`, which is therefore what getHeroQualityFactor compares its argument with.
    heroQualityFactors.emplace(factor.type, factor);
  });
}

bool ConfigData::readHeroRarityConfig(const std::string& path) {
  return readTable(path, heroRarities, [this](const TableRow& row) {
    const s_HERORARITY rarity{.rarity = row["rarity"],
                              .exp_factor = row["exp_factor"],
                              .consume_soul_power_facotr = row["consume_soul_power_facotr"]};
    heroRarities.emplace(rarity.rarity, rarity);
  });
}

bool ConfigData::readHeroQualityUpgradeConfig(const std::string& path) {
  return readTable(path, heroQualityUpgrades, [this](const TableRow& row) {
    // Steps of one rarity pile up in file order, and a repeated step is stored twice.
    heroQualityUpgrades[row["hero_rarity"]].push_back({.current_quality = row["current_quality"],
                                                       .dest_quality = row["dest_quality"],
                                                       .cost_item = row["cost_item"].pairs()});
  });
}

bool ConfigData::readHeroStarUpgradeConfig(const std::string& path) {
  return readTable(path, heroStarUpgrades, [this](const TableRow& row) {
    // One star level has several rows, told apart by occupation and hurt_type, so a user of this
    // table has to search the list.
    heroStarUpgrades[row["star_lv"]].push_back({.occupation = row["occupation"],
                                                .hurt_type = row["hurt_type"],
                                                .phy_atk = row["phy_atk"],
                                                .mag_atk = row["mag_atk"],
                                                .phy_def = row["phy_def"],
                                                .mag_def = row["mag_def"],
                                                .hp = row["hp"],
                                                .cost_soul = row["cost_soul"],
                                                .cost_coin = row["cost_coin"]});
  });
}

bool ConfigData::readHeroStrengthConfig(const std::string& path) {
  return readTable(path, heroStrength, [this](const TableRow& row) {
    // Read as plain numbers so that the range can be checked before they become a key.
    const unsigned occupation = row["occupation"];
    const unsigned quality = row["quality"];
    // Healer and Flash themselves are accepted. The return leaves just the row's callback, so a
    // row out of range is skipped and the next ones are still read.
    if (occupation > _OCCUPATION_TYPE::Healer || quality > e_QUALITY_TYPE::Flash) return;
    heroStrength[{occupation, quality}].push_back(readStrengthStep(row));
  });
}

bool ConfigData::readQualityUpgradeConfig(const std::string& path) {
  return readTable(path, qualitySteps, [this](const TableRow& row) {
    const unsigned quality = row["current_quality"];
    const unsigned level = row["current_quality_level"];
    if (quality > e_QUALITY_TYPE::Flash || level > kLastQualityLevel) return;
    // Stored under the quality and level that the step starts from, so next_quality and
    // next_quality_level form the key of the following step.
    qualitySteps[{quality, level}] = {.max_start = row["max_start"],
                                      .next_quality = row["next_quality"],
                                      .next_quality_level = row["next_quality_level"]};
  });
}

bool ConfigData::readHeroCombinationSkillConfig(const std::string& path) {
  return readTable(path, heroCombinations, [this](const TableRow& row) {
    // The vector keeps the order of the file, and getHeroCombinationRankNum searches it in that
    // order.
    heroCombinations.push_back(
        {.id = row["id"],
         .combination_skill_name = row["combination_skill_name"],
         .combination_skill_hero_id = row["combination_skill_hero_id"].listOf<unsigned>(),
         .unlock_skill_id = row["unlock_skill_id"]});
  });
}

bool ConfigData::readHeroCommonTalent(const std::string& path) {
  return readTable(path, commonTalents, [this](const TableRow& row) {
    // Supplies the pairs to keep when a cost cell is "0" or empty, so those defaults are defined
    // in the record alone.
    const HEROCOMMONTALENT unset;
    const HEROCOMMONTALENT talent{
        .talent_lv = row["talent_lv"],
        .occupation_type = row["occupation_type"],
        .add_AttributeItemType = row["add_AttributeItemType"],
        .additions = readHeroTalentAttribute(row),
        .open_special_lv = row["open_special_lv"],
        .prop_expend = talentPair(row["prop_expend"], unset.prop_expend),
        .money_expend = talentPair(row["money_expend"], unset.money_expend)};
    // The level comes first here and in getHeroCommonTalentConfig. Both halves are numbers, so a
    // swapped pair would compile and then miss or find the wrong row.
    commonTalents[{talent.talent_lv, talent.occupation_type}] = talent;
  });
}

bool ConfigData::readHeroSpecialTalent(const std::string& path) {
  return readTable(path, specialTalents, [this](const TableRow& row) {
    const HEROSPECIALTALENT talent{.hero_id = row["hero_id"],
                                   .special_lv = row["special_lv"],
                                   .add_AttributeItemType = row["add_AttributeItemType"],
                                   .additions = readHeroTalentAttribute(row)};
    specialTalents[{talent.special_lv, talent.hero_id}] = talent;
  });
}

const s_HERO* ConfigData::getHeroByID(unsigned id) const {
  // Heroes are searched first, so a hero hides a monster with the same id.
  const s_HERO* hero = findRow(heroes, id);
  return hero ? hero : findRow(monsters, id);
}

void ConfigData::getAllHeroIDs(std::vector<unsigned>& ids) const {
  // Appends in ascending order, after whatever `ids` already holds, and leaves the monsters out.
  for (const auto& [id, hero] : heroes) ids.push_back(id);
}

const s_HEROEXP* ConfigData::getHeroExp(unsigned level) const {
  return findRow(heroExp, static_cast<int>(level));
}

const s_HEROQUALITYFACTOR* ConfigData::getHeroQualityFactor(int quality) const {
  return findRow(heroQualityFactors, quality);
}

const s_HERO_STRENGTH_CONFIG* ConfigData::getHeroStrengthConfig(_OCCUPATION_TYPE::Enum occupation,
                                                                e_QUALITY_TYPE::Enum quality,
                                                                int qualityLevel, int star) const {
  // Occupation and quality pick a short list, which is then searched for level and star; the first
  // match in file order wins. The result points into that list and lasts until the table is read
  // again.
  const auto* steps = findRow(heroStrength, {occupation, quality});
  if (!steps) return nullptr;
  for (const s_HERO_STRENGTH_CONFIG& step : *steps) {
    if (step.quality_level == qualityLevel && step.star == star) return &step;
  }
  return nullptr;
}

const QualityStep* ConfigData::getQualityUpgradeConfig(e_QUALITY_TYPE::Enum quality,
                                                       int qualityLevel) const {
  // Needs no range check: the reader stored nothing outside the limits, so such a key is simply a
  // miss.
  return findRow(qualitySteps, {quality, qualityLevel});
}

const HEROCOMMONTALENT* ConfigData::getHeroCommonTalentConfig(
    int talentLevel, _OCCUPATION_TYPE::Enum occupation) const {
  // Level 0 gives null without a search, even if the table should hold a row for it.
  return talentLevel == 0 ? nullptr : findRow(commonTalents, {talentLevel, occupation});
}

const HEROSPECIALTALENT* ConfigData::getHeroSpecialTalentConfig(int specialLevel,
                                                                unsigned heroId) const {
  // A zero in either half gives null at once, as level 0 does for the common talents.
  if (specialLevel == 0 || heroId == 0) return nullptr;
  return findRow(specialTalents, {specialLevel, heroId});
}

int ConfigData::getHeroCombinationRankNum(unsigned heroId) const {
  for (const s_HERO_COMBINATION_CONFIG& combination : heroCombinations) {
    const auto& members = combination.combination_skill_hero_id;
    // A hero listed in several combinations counts for the first of them in table order.
    if (const auto place = std::ranges::find(members, heroId); place != members.end()) {
      // Combination 3 with heroes 11, 25 and 40 gives them 30, 31 and 32, so sorting by this
      // number groups them in the order of the member list.
      return kPlacesPerCombination * combination.id + static_cast<int>(place - members.begin());
    }
  }
  return -1;
}
