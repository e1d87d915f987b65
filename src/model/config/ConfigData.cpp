/*
 * Hands out one shared ConfigData and runs its table readers in order. loadAllTables walks two
 * arrays that pair a reader with a path, with two readers that take no path called between them,
 * and the first false ends the walk. The readers are members that fill maps and vectors of the
 * same object, so a later one can use rows that an earlier one stored. The split overloads are
 * static and use none of that state.
 */
#include "model/config/ConfigData.h"

#include <algorithm>

#include "model/config/TableCell.h"

namespace {

// One step of the load. The member pointer fits only readers that take a path, which is why
// readPlayerNameConfig and readScreenLibConfig are called by name in loadAllTables. Two steps may
// share a path, as the common and draw settings do.
struct TableFile {
  bool (ConfigData::*read)(const std::string&);
  const char* path;
};

// The order matters: heroes take their lines from the dialogs, and mines copy their stones.
constexpr TableFile kFirstTables[] = {
    {&ConfigData::readItemConfig, "data/item_config.xml"},
    {&ConfigData::readCommonConfig, "data/common_config.xml"},
    {&ConfigData::readDrawConfig, "data/common_config.xml"},
    {&ConfigData::readHeroDialogConfig, "data/dialog_hero_config.xml"},
    {&ConfigData::readHeroConfig, "data/hero_config.xml"},
    {&ConfigData::readHeroExpConfig, "data/hero_exp_config.xml"},
    {&ConfigData::readHeroGrowUpConfig, "data/hero_grow_up_config.xml"},
    {&ConfigData::readHeroQualityFactorConfig, "data/hero_quality_factor_config.xml"},
    {&ConfigData::readHeroRarityConfig, "data/hero_rarity_config.xml"},
    {&ConfigData::readHeroQualityUpgradeConfig, "data/hero_quality_upgrade_config.xml"},
    {&ConfigData::readHeroStarUpgradeConfig, "data/hero_star_upgrade.xml"},
    {&ConfigData::readHeroStrengthConfig, "data/hero_strength_config.xml"},
    {&ConfigData::readQualityUpgradeConfig, "data/quality_upgrade_config.xml"},
    {&ConfigData::readHeroCombinationSkillConfig, "data/hero_combination_skill_config.xml"},
    {&ConfigData::readLanguageConfig, "data/language_config.xml"},
};

// These follow the name parts and the refused words.
constexpr TableFile kLaterTables[] = {
    {&ConfigData::readLevelConfig, "data/level_config.xml"},
    {&ConfigData::readBigLevelConfig, "data/big_level_config.xml"},
    {&ConfigData::readSkillConfig, "data/skill_config.xml"},
    {&ConfigData::readBlackSmithConvertConfig, "data/blacksmith_config.xml"},
    {&ConfigData::readShopConfig, "data/shop_config.xml"},
    {&ConfigData::readEquipUpgradeQuaConfig, "data/equip_upgrade_quality.xml"},
    {&ConfigData::readEquipUpgradeStarConfig, "data/equip_upgrade_star.xml"},
    {&ConfigData::readTaskConfig, "data/task_config.xml"},
    {&ConfigData::readQTEConfig, "data/qte_config.xml"},
    {&ConfigData::readQTEGroupConfig, "data/qte_group_skill.xml"},
    {&ConfigData::readDropConfig, "data/drop_config.xml"},
    {&ConfigData::readMineAreaConfig, "data/mine_area_config.xml"},
    {&ConfigData::readMineStoneConfig, "data/mine_stone.xml"},
    {&ConfigData::readMineMapConfig, "data/mine_map_config.xml"},
    {&ConfigData::readPVPRankRewardConfig, "data/pvp_reward_config.xml"},
    {&ConfigData::readFightSceneConfig, "data/fight_scene.xml"},
    {&ConfigData::readRandEventConfig, "data/random_event_config.xml"},
    {&ConfigData::readGamecopyConfig, "data/gamecopy_config.xml"},
    {&ConfigData::readAdventureConfig, "data/adventure_config.xml"},
    {&ConfigData::readEquipStrengthConfig, "data/equip_strength_config.xml"},
    {&ConfigData::readBombConfig, "data/bomb_config.xml"},
    {&ConfigData::readGuideTipConfig, "data/guide_tip_config.xml"},
    {&ConfigData::readGuideViewConfig, "data/guide_view_config.xml"},
    {&ConfigData::readGuidePlanConfig, "data/guide_plan_config.xml"},
    {&ConfigData::readGuideConfig, "data/guide_config.xml"},
    {&ConfigData::readFunctionConfig, "data/function_config.xml"},
    {&ConfigData::readHeroCommonTalent, "data/hero_common_talent.xml"},
    {&ConfigData::readHeroSpecialTalent, "data/hero_special_talent.xml"},
    {&ConfigData::readSignActivityReward, "data/everyday_sign_config.xml"},
    {&ConfigData::readEveryActivityReward, "data/active_task_config.xml"},
    {&ConfigData::readExpeditionConfig, "data/expedition_config.xml"},
    {&ConfigData::readRankConfig, "data/rank_config.xml"},
    {&ConfigData::readEquipQualityAddtion, "data/equip_quality_addion_config.xml"},
    {&ConfigData::readShopItemConfig, "data/goods_config.xml"},
    {&ConfigData::readLandRewardConfig, "data/land_reward_config.xml"},
};

}  // namespace

// The object is built by the first call, and the language lets only one thread build it while
// others wait. That covers construction, not the loading of the tables. The constructor must not
// come back here, since entering a static's initialisation again from within is undefined.
ConfigData* ConfigData::getInstance() {
  // Never destroyed: other process-wide objects point into it until the very end.
  static auto* const instance = new ConfigData;
  return instance;
}

// A false from the reader does not stop construction, so the object exists even without the
// addresses.
ConfigData::ConfigData() { readApiConfig("api.xml"); }

bool ConfigData::loadAllTables() {
  // After a failed load the flag is still false, and the next call starts again from the first
  // table. That also refills heroDialogs, which readHeroConfig empties.
  if (loaded) return true;
  const auto read = [this](const TableFile& file) { return (this->*file.read)(file.path); };
  // all_of and && both stop at the first false. If the skill table fails, third in kLaterTables,
  // the two level tables before it stay filled and the blacksmith table is not read.
  loaded = std::ranges::all_of(kFirstTables, read) && readPlayerNameConfig() &&
           readScreenLibConfig() && std::ranges::all_of(kLaterTables, read);
  return loaded;
}

// The pieces convert themselves to the element type of `out`. With "," as separator, "3,5" puts 3
// and 5 behind whatever `out` already holds.
void ConfigData::split(std::vector<unsigned>& out, const std::string& text,
                       const std::string& separators) {
  for (const TableCell piece : TableCell(text).list(separators)) out.push_back(piece);
}

// The same cut with the pieces kept as text; the type of the caller's vector picks the overload.
void ConfigData::split(std::vector<std::string>& out, const std::string& text,
                       const std::string& separators) {
  for (const TableCell piece : TableCell(text).list(separators)) out.push_back(piece);
}
