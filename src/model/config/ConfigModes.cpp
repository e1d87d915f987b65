// ConfigData: adventure copies, expeditions, random events, and the arena's and rankings' rewards.
#include <algorithm>
#include <utility>

#include "model/config/ConfigData.h"
#include "model/config/TableRow.h"

namespace {

constexpr std::size_t kBossGroupSize = 3;

s_GAME_COPY_CONFIG readCopyStage(const TableRow& row) {
  return {.id = row["id"],
          .name = row["name"],
          .copy_type = row["copy_type"],
          .recommend_fighting = row["recommend_fighting"],
          .challenge_count = row["challenge_count"],
          .buy_count = row["buy_count"],
          .buy_price = row["buy_price"],
          .monster_id = row["monster_id"],
          .drop_id = row["drop_id"],
          .drop_item = row["drop_item"].listOf<unsigned>(),
          .drop_count = row["drop_count"],
          .fight_bg = row["fight_bg"]};
}

// Searches in two steps, first the type and then the stages of that type in table order. Null
// covers both an unknown type and an unknown id, and the name and background getters turn it into
// their fallbacks.
const s_GAME_COPY_CONFIG* findCopyStage(const ConfigData& config, _COPY_TYPE::Enum type,
                                        unsigned id) {
  const auto* stages = findRow(config.copyStages, type);
  if (!stages) return nullptr;
  for (const s_GAME_COPY_CONFIG& stage : *stages) {
    // cmp_equal compares by value even when the two types differ in sign, so a negative id could
    // not match a large unsigned one.
    if (std::cmp_equal(stage.id, id)) return &stage;
  }
  return nullptr;
}

}  // namespace

bool ConfigData::readGamecopyConfig(const std::string& path) {
  return TableRow::readRoot(path, [this](const TableRow& root) {
    // One table fills two containers here, so both are emptied together. Clearing only one would
    // mix limits and stages from different loads, and stages would pile up because they are
    // appended.
    copyStages.clear();
    copyLimits.clear();
    for (const TableRow& row : root.children()) {
      s_GAME_COPY_CONFIG stage = readCopyStage(row);
      // The limits are kept per copy type, not per stage, so the last row of a type decides them:
      // with challenge counts 3 and then 5, the type ends up with 5. This has to come before the
      // next line, which moves the stage away.
      copyLimits[stage.copy_type] = {stage.challenge_count, stage.buy_count, stage.buy_price};
      copyStages[stage.copy_type].push_back(std::move(stage));
    }
  });
}

bool ConfigData::readAdventureConfig(const std::string& path) {
  return readTable(path, adventures, [this](const TableRow& row) {
    adventures.push_back({.id = row["id"],
                          .open_level = row["open_level"],
                          .copy_type = row["copy_type"],
                          .name = row["name"],
                          .product = row["product"],
                          .special = row["special"],
                          .close_desc = row["close_desc"],
                          .theme_image = row["theme_image"],
                          .lave_color = row["lave_color"].arrayOf<unsigned, 4>()});
  });
}

bool ConfigData::readExpeditionConfig(const std::string& path) {
  return readTable(path, expeditions, [this](const TableRow& row) {
    _s_EXPEDITION_CONFIG expedition{
        .id = row["id"], .boss_list = {}, .fight_bg = row["fight_bg"].listOf<std::string>()};
    for (const TableCellList& boss : row["boss_list"].groups()) {
      // Three values are read by position, so shorter groups are skipped and anything after the
      // third value is ignored.
      if (boss.size() >= kBossGroupSize)
        expedition.boss_list.push_back({boss[0], boss[1], boss[2]});
    }
    expeditions[expedition.id] = expedition;
  });
}

bool ConfigData::readRandEventConfig(const std::string& path) {
  return readTable(path, randomEvents, [this](const TableRow& row) {
    randomEvents[row["id"]] = {.id = row["id"],
                               .name = row["name"],
                               .monster_id = row["monster_id"],
                               .drop_id = row["drop_id"],
                               .type = row["type"],
                               .fight_bg = row["fight_bg"]};
  });
}

bool ConfigData::readPVPRankRewardConfig(const std::string& path) {
  return readTable(path, arenaRewards, [this](const TableRow& row) {
    arenaRewards[row["rank_level"]] = {.rank_level = row["rank_level"],
                                       .drop_id = row["drop_id"],
                                       .rank_name = row["rank_name"],
                                       .rank_desc = row["rank_desc"]};
  });
}

bool ConfigData::readRankConfig(const std::string& path) {
  return readTable(path, rankRewards, [this](const TableRow& row) {
    // The two numbers are the first and last rank of the range, and getRankReward counts both as
    // inside it.
    const TableCellList range = row["ranking_range"].list();
    rankRewards[row["rank_type"]].push_back({.rank_type = row["rank_type"],
                                             .low = range[0],
                                             .high = range[1],
                                             .drop_id = row["drop_id"]});
  });
}

void ConfigData::getGameCopyConfig(_COPY_TYPE::Enum type,
                                   std::vector<s_GAME_COPY_CONFIG>& out) const {
  // For an unknown type the caller's list stays unchanged, so it should be empty beforehand if old
  // entries must not be taken for a result.
  if (const auto* stages = findRow(copyStages, type)) out = *stages;
}

const _S_ADVENTURE_CHALL_BUY_CONFIG* ConfigData::getAdvCopyConfig(_COPY_TYPE::Enum type) const {
  return findRow(copyLimits, type);
}

void ConfigData::getAdventureOpenLevel(_COPY_TYPE::Enum type,
                                       std::tuple<unsigned, std::string>& out) const {
  const auto kind = std::ranges::find(adventures, type, &_s_ADVENTURE_CONFIG::copy_type);
  // Reset first, so that an unknown type yields level 0 and an empty text instead of whatever the
  // caller passed in. If a type has several rows, the first one is used.
  out = {0, ""};
  if (kind != adventures.end()) out = {kind->open_level, kind->close_desc};
}

const char* ConfigData::getAdventureCopyName(_COPY_TYPE::Enum type, unsigned id) const {
  const s_GAME_COPY_CONFIG* stage = findCopyStage(*this, type, id);
  // The name points into copyStages, so the pointer must not be kept across another
  // readGamecopyConfig, which clears that table. An unknown stage gets a general title from the
  // language texts.
  return stage ? stage->name.c_str() : getLanguage("qteTitleGameCopy");
}

const char* ConfigData::getAdventureCopyFightBg(_COPY_TYPE::Enum type, unsigned id) const {
  const s_GAME_COPY_CONFIG* stage = findCopyStage(*this, type, id);
  // Falls back to an empty string, so callers never receive null.
  return stage ? stage->fight_bg.c_str() : "";
}

const _s_EXPEDITION_CONFIG* ConfigData::getExpeditionConfig(unsigned id) const {
  return findRow(expeditions, id);
}

const s_RAND_EVENT* ConfigData::getRandEventConfig(unsigned id) const {
  return findRow(randomEvents, id);
}

void ConfigData::getRandEventNone(std::vector<std::string>& names) const {
  for (const auto& [id, event] : randomEvents) {
    // Names are appended, so whatever the caller's list already holds stays in front.
    if (event.type == s_RAND_EVENT::Filler) names.push_back(event.name);
  }
}

int ConfigData::getRankReward(_RANKING_TYPE::Enum type, int rank) const {
  const auto* rewards = findRow(rankRewards, type);
  if (!rewards) return 0;
  for (const _s_RANKCONFIG& reward : *rewards) {
    // Both bounds are inclusive. With ranges 1 to 1 for drop 10 and 2 to 5 for drop 11, rank 5
    // gives 11 and rank 6 falls through to 0. If ranges overlap, the one read first wins.
    // cmp_less_equal keeps a negative rank from turning into a huge unsigned number.
    if (std::cmp_less_equal(reward.low, rank) && std::cmp_less_equal(rank, reward.high)) {
      return reward.drop_id;
    }
  }
  return 0;
}
