// The game's fixed rules and texts, read from the tables under "data/", and the last rankings.
#pragma once

#include <array>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "model/config/CommonRecords.h"
#include "model/config/GuideRecords.h"
#include "model/config/HeroRecords.h"
#include "model/config/ItemRecords.h"
#include "model/config/MineRecords.h"
#include "model/config/ModeRecords.h"
#include "model/config/StageRecords.h"

// A reader replaces its own table, or logs why it cannot and returns false. A getter that returns
// a pointer gives null on a miss; one that fills `out` leaves it alone, unless it says otherwise.
class ConfigData {
 public:
  static ConfigData* getInstance();

  // Reads the service addresses and nothing else.
  ConfigData();

  // Reads every table, in a fixed order, up to the first that fails. Once all have been read it
  // does nothing more.
  bool loadAllTables();
  bool loaded = false;

  // Appends the pieces of a list. An empty text has none; a trailing separator ends in an empty
  // one.
  static void split(std::vector<unsigned>& out, const std::string& text,
                    const std::string& separators);
  static void split(std::vector<std::string>& out, const std::string& text,
                    const std::string& separators);

  // Addresses and texts (ConfigTexts.cpp)

  bool readApiConfig(const std::string& path);
  bool readLanguageConfig(const std::string& path);
  bool readPlayerNameConfig();
  bool readScreenLibConfig();

  std::string getApi(const std::string& key);
  // Every address then leads to the server at HOST:PORT, in place of the one that api.xml names.
  static void playAgainst(std::string authority);
  // Empty for a key that the table lacks, which is reported.
  const char* getLanguage(const std::string& key) const;
  bool onCheckScreenChar(const std::string& text) const;
  void onReplaceIllegalChar(std::string& text, char mask) const;

  std::map<std::string, std::string> apis;
  std::map<std::string, std::string> language;
  std::array<std::vector<std::string>, 6> nameParts;
  std::vector<std::string> refusedWords;

  // Heroes (ConfigHeroes.cpp)

  bool readHeroDialogConfig(const std::string& path);
  bool readHeroConfig(const std::string& path);
  bool readHeroExpConfig(const std::string& path);
  bool readHeroGrowUpConfig(const std::string& path);
  bool readHeroQualityFactorConfig(const std::string& path);
  bool readHeroRarityConfig(const std::string& path);
  bool readHeroQualityUpgradeConfig(const std::string& path);
  bool readHeroStarUpgradeConfig(const std::string& path);
  bool readHeroStrengthConfig(const std::string& path);
  bool readQualityUpgradeConfig(const std::string& path);
  bool readHeroCombinationSkillConfig(const std::string& path);
  bool readHeroCommonTalent(const std::string& path);
  bool readHeroSpecialTalent(const std::string& path);

  // The hero of that id, or else the monster.
  const s_HERO* getHeroByID(unsigned id) const;
  void getAllHeroIDs(std::vector<unsigned>& ids) const;
  const s_HEROEXP* getHeroExp(unsigned level) const;
  const s_HEROQUALITYFACTOR* getHeroQualityFactor(int quality) const;
  const s_HERO_STRENGTH_CONFIG* getHeroStrengthConfig(_OCCUPATION_TYPE::Enum occupation,
                                                      e_QUALITY_TYPE::Enum quality,
                                                      int qualityLevel, int star) const;
  const QualityStep* getQualityUpgradeConfig(e_QUALITY_TYPE::Enum quality, int qualityLevel) const;
  const HEROCOMMONTALENT* getHeroCommonTalentConfig(int talentLevel,
                                                    _OCCUPATION_TYPE::Enum occupation) const;
  const HEROSPECIALTALENT* getHeroSpecialTalentConfig(int specialLevel, unsigned heroId) const;
  // Sorts the heroes of a combination next to each other; -1 for a hero in none.
  int getHeroCombinationRankNum(unsigned heroId) const;

  std::map<unsigned, s_HERO> heroes;
  std::map<unsigned, s_HERO> monsters;
  std::map<unsigned, _s_DIALOG_HERO_CONFIG> heroDialogs;  // used up by readHeroConfig
  std::map<int, s_HEROEXP> heroExp;
  std::map<int, s_HEROGROWUP> heroGrowth;
  std::map<int, s_HEROQUALITYFACTOR> heroQualityFactors;
  std::map<int, s_HERORARITY> heroRarities;
  std::map<_HERO_RARITY_TYPE::Enum, std::vector<s_HERO_QUALITY_UPGRADE>> heroQualityUpgrades;
  std::map<int, std::vector<s_HERO_STAT_UPGRADE>> heroStarUpgrades;
  // By (occupation, quality), (quality, quality level), (level, occupation) and (level, hero).
  std::map<NumberPair, std::vector<s_HERO_STRENGTH_CONFIG>> heroStrength;
  std::map<NumberPair, QualityStep> qualitySteps;
  std::map<NumberPair, HEROCOMMONTALENT> commonTalents;
  std::map<NumberPair, HEROSPECIALTALENT> specialTalents;
  std::vector<s_HERO_COMBINATION_CONFIG> heroCombinations;

  // Items, equipment, drops and shops (ConfigItems.cpp)

  bool readItemConfig(const std::string& path);
  bool readEquipStrengthConfig(const std::string& path);
  bool readEquipUpgradeQuaConfig(const std::string& path);
  bool readEquipUpgradeStarConfig(const std::string& path);
  bool readEquipQualityAddtion(const std::string& path);
  bool readBlackSmithConvertConfig(const std::string& path);
  bool readDropConfig(const std::string& path);
  bool readShopConfig(const std::string& path);
  bool readShopItemConfig(const std::string& path);

  const s_ITEM* getItem(unsigned id) const;
  // Entry i is the step to strengthening level i + 1.
  const std::vector<s_EQUIP_STRENGTH_CONFIG>& getEquipStrengthConfig(int level);
  const s_EQUIP_UPGRADE_QUALITY_CONFIG* getEquipUpgradeQuaExpend(unsigned level,
                                                                 e_QUALITY_TYPE::Enum target);
  std::vector<ATTRI_ADD_VAL> getAddValByEquality(ItemChildType::Enum childType, int levelSection,
                                                 e_QUALITY_TYPE::Enum quality) const;
  const s_DROP_CONFIG* getDropConfig(unsigned dropId) const;

  std::map<int, s_ITEM> items;
  std::map<int, std::vector<s_EQUIP_STRENGTH_CONFIG>> equipStrength;
  std::map<unsigned, std::map<e_QUALITY_TYPE::Enum, std::optional<s_EQUIP_UPGRADE_QUALITY_CONFIG>>>
      equipQualityCosts;
  std::map<unsigned, std::vector<s_EQUIP_UPGRADE_STAR_CONFIG>> equipStarCosts;
  // By (child type, level, quality).
  std::map<std::tuple<int, int, int>, std::vector<ATTRI_ADD_VAL>> equipQualityBonuses;
  std::map<_EQUIP_SLOTS::Enum, std::vector<s_BLACKSMITH_CONFIG>> blacksmith;
  std::map<unsigned, s_DROP_CONFIG> drops;
  std::map<ItemChildType::Enum, std::vector<s_SHOP_CONFIG>> commodities;
  std::map<unsigned, SHOP_GOODS_ATTRI> goods;

  // Stages, skills, QTE and tasks (ConfigStages.cpp)

  bool readLevelConfig(const std::string& path);
  bool readBigLevelConfig(const std::string& path);
  bool readFightSceneConfig(const std::string& path);
  bool readSkillConfig(const std::string& path);
  bool readQTEConfig(const std::string& path);
  bool readQTEGroupConfig(const std::string& path);
  bool readTaskConfig(const std::string& path);

  const s_LEVEL_CONFIG* getLevelConfig(unsigned id) const;
  const s_FIGHT_SCENE* getFightScene(unsigned id) const;
  const s_TASK_CONFIG* getTaskByLevel(unsigned levelId) const;

  std::map<unsigned, s_LEVEL_CONFIG> levels;
  std::vector<s_BIG_LEVEL_CONFIG> bigLevels;
  std::map<unsigned, s_FIGHT_SCENE> fightScenes;
  std::map<int, s_SKILL_CONFIG> skills;
  std::map<unsigned, _QTE_INFO> qtes;
  std::map<unsigned, _QTE_GROUP_INFO> qteGroups;
  std::map<unsigned, s_TASK_CONFIG> tasks;

  // Mining (ConfigMining.cpp)

  bool readMineAreaConfig(const std::string& path);
  bool readMineStoneConfig(const std::string& path);
  bool readMineMapConfig(const std::string& path);
  bool readBombConfig(const std::string& path);

  const MINEAREACONFIG* getMineConfig(_MINE_AREA_TYPE::Enum area) const;
  const s_MINE_MAP_CONFIG* getMineMapConfig(_MINE_AREA_TYPE::Enum area, unsigned mineId);
  int getMineMapLayerVal(_MINE_AREA_TYPE::Enum area);
  // The distinct items that the area's stones yield, ascending.
  void getMineProduce(_MINE_AREA_TYPE::Enum area, std::vector<unsigned>& out);
  const _s_BOMB_CONFIG* getBombConfig(unsigned id) const;
  // The best free bomb for a player who has reached that stage.
  const _s_BOMB_CONFIG* getNormalBombConfig(unsigned levelId) const;

  std::map<_MINE_AREA_TYPE::Enum, MINEAREACONFIG> mineAreas;
  std::map<unsigned, s_MINE_STONE> mineStones;
  std::map<_MINE_AREA_TYPE::Enum, std::map<unsigned, s_MINE_MAP_CONFIG>> mines;
  std::map<unsigned, _s_BOMB_CONFIG> bombs;

  // The tutorial guide and the opening of features (ConfigGuide.cpp)

  bool readGuideTipConfig(const std::string& path);
  bool readGuideViewConfig(const std::string& path);
  bool readGuidePlanConfig(const std::string& path);
  bool readGuideConfig(const std::string& path);
  bool readFunctionConfig(const std::string& path);

  static constexpr int kNoGuideEntry = 999999;

  const _S_GUIDE_TIPS_CONFIG* getGuideTipConfig(unsigned id) const;
  const _S_GUIDE_VIEW_CONFIG* getGuideViewConfig(unsigned id) const;
  const _S_GUIDE_CONFIG* getGuideConfig(unsigned stepId, unsigned id) const;
  // (first entry, number of entries) of a step; (kNoGuideEntry, 0) when it has none.
  void getSGuideId(unsigned stepId, std::tuple<int, int>& out) const;
  const _S_GUIDE_PLAN_CONFIG* getGuidePlanConfig(unsigned levelId,
                                                 _S_GUIDE_PLAN_CONFIG::Enum occasion) const;
  const _S_FUNCTION_CONFIG* getFunctionConfig(_S_FUNCTION_CONFIG::Enum id) const;
  // Puts the features that open at a stage in front of `out`, the highest id first.
  void getFunctionConfig(unsigned levelId, std::list<const _S_FUNCTION_CONFIG*>& out) const;

  std::map<unsigned, _S_GUIDE_TIPS_CONFIG> guideTips;
  std::map<unsigned, _S_GUIDE_VIEW_CONFIG> guideViews;
  std::map<int, std::map<int, _S_GUIDE_PLAN_CONFIG>> guidePlans;         // by stage, then step
  std::map<unsigned, std::map<unsigned, _S_GUIDE_CONFIG>> guideEntries;  // by step, then entry
  std::map<_S_FUNCTION_CONFIG::Enum, _S_FUNCTION_CONFIG> functions;

  // Single settings and daily rewards (ConfigCommon.cpp)

  bool readCommonConfig(const std::string& path);
  bool readDrawConfig(const std::string& path);
  bool readSignActivityReward(const std::string& path);
  bool readEveryActivityReward(const std::string& path);
  bool readLandRewardConfig(const std::string& path);

  int getFriendLimit() const { return common.friend_upper_limit; }
  int getFriendGiftDot() const { return common.reward_point; }
  unsigned getFriendReqLimit() const { return common.news_save_upper_limit; }
  int getExpeditionOpenVIp() const { return common.expedition_open_vip; }
  int getExpeditionResetMoney() const { return common.expedition_reset_cost; }
  int getExpeditionPlayVal() const { return common.fighting_frequency; }
  // How many team places are open at a stage; at least one.
  int getHeroSlotOpenVal(unsigned level) const;
  const char* getHeroSlotTip(int slot) const;

  CommonSettings common;
  std::map<s_DRAW_TYPE::Enum, s_DRAW_CONFIG> draws;
  std::vector<SIGNACTIVITY> signMonths;
  std::vector<EVERYDAYACTIVITY> activities;
  std::vector<ActivityBox> activityBoxes;
  std::vector<std::vector<LAND_DAY_REWARD>> landRewards;  // by login day, from the first

  // Game modes (ConfigModes.cpp)

  bool readGamecopyConfig(const std::string& path);
  bool readAdventureConfig(const std::string& path);
  bool readExpeditionConfig(const std::string& path);
  bool readRandEventConfig(const std::string& path);
  bool readPVPRankRewardConfig(const std::string& path);
  bool readRankConfig(const std::string& path);

  void getGameCopyConfig(_COPY_TYPE::Enum type, std::vector<s_GAME_COPY_CONFIG>& out) const;
  const _S_ADVENTURE_CHALL_BUY_CONFIG* getAdvCopyConfig(_COPY_TYPE::Enum type) const;
  const std::vector<_s_ADVENTURE_CONFIG>& getAdventureConfig() const { return adventures; }
  // (opening stage, text shown until then); (0, "") for an unknown kind.
  void getAdventureOpenLevel(_COPY_TYPE::Enum type, std::tuple<unsigned, std::string>& out) const;
  const char* getAdventureCopyName(_COPY_TYPE::Enum type, unsigned id) const;
  const char* getAdventureCopyFightBg(_COPY_TYPE::Enum type, unsigned id) const;
  const _s_EXPEDITION_CONFIG* getExpeditionConfig(unsigned id) const;
  const s_RAND_EVENT* getRandEventConfig(unsigned id) const;
  // Appends the names of the filler events.
  void getRandEventNone(std::vector<std::string>& names) const;
  // The drop for a place in a ranking; 0 when it earns none.
  int getRankReward(_RANKING_TYPE::Enum type, int rank) const;

  std::map<_COPY_TYPE::Enum, std::vector<s_GAME_COPY_CONFIG>> copyStages;
  std::map<_COPY_TYPE::Enum, _S_ADVENTURE_CHALL_BUY_CONFIG> copyLimits;
  std::vector<_s_ADVENTURE_CONFIG> adventures;
  std::map<unsigned, _s_EXPEDITION_CONFIG> expeditions;
  std::map<unsigned, s_RAND_EVENT> randomEvents;
  std::map<unsigned, PVPRANKREWARDCONFIG> arenaRewards;
  std::map<_RANKING_TYPE::Enum, std::vector<_s_RANKCONFIG>> rankRewards;

  // The ranking service's last reply (ConfigRankings.cpp)

  // False for a reply that is not JSON, which leaves no lists.
  bool setRankData(const std::string& reply);
  void getRankListData(_RANKING_TYPE::Enum type, std::vector<_RANK_DATA_STRUCT>& out) const;
  const _RANK_MY_DATA* getRankMySequence(_RANKING_TYPE::Enum type) const;
  void setRankMyState(_RANKING_TYPE::Enum type, bool received);

  std::map<_RANKING_TYPE::Enum, std::vector<_RANK_DATA_STRUCT>> rankLists;
  std::map<_RANKING_TYPE::Enum, _RANK_MY_DATA> rankStandings;
};

// The row of a table under a key, or null: findRow(config->skills, id).
template <class Table>
auto* findRow(Table& table, const typename Table::key_type& key) {
  const auto found = table.find(key);
  return found == table.end() ? nullptr : &found->second;
}
