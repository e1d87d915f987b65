// ConfigData: the single settings, the draw costs and the daily rewards.
#include <algorithm>

#include "model/config/ConfigData.h"
#include "model/config/TableRow.h"

namespace {

// The Common node holds its values itself, while the other groups keep theirs in a row below the
// named node.
void readNumbers(const TableRow& root, CommonSettings& settings) {
  const TableRow common = root.child("Common");
  settings.ten_draw_presented_count = common["ten_draw_presented_count"];
  settings.level_upper_limit = common["level_upper_limit"];
  settings.level_upgrade_prop_id = common["level_upgrade_prop_id"].listOf<int>();

  const TableRow friends = root.child("FriendSet").child();
  settings.friend_upper_limit = friends["friend_upper_limit"];
  settings.reward_point = friends["reward_point"];
  settings.news_save_upper_limit = friends["news_save_upper_limit"];

  const TableRow expedition = root.child("ExpeditionSet").child();
  // The column names differ from the members here: openLv fills expedition_open_vip, and expend
  // fills expedition_reset_cost.
  settings.expedition_open_vip = expedition["openLv"];
  settings.expedition_reset_cost = expedition["expend"];
  settings.fighting_frequency = expedition["fighting_frequency"];

  const TableRow inherit = root.child("InheritSet").child();
  settings.inherit = {.start_lv = inherit["start_lv"],
                      .max_lv_interval = inherit["max_lv_interval"],
                      .gold_factor = inherit["gold_factor"],
                      .diamonds_factor = inherit["diamonds_factor"],
                      .str_lv_factor = inherit["str_lv_factor"]};

  settings.res_expend_num = root.child("ShopSet").child()["res_expend_num"];

  const TableRow arena = root.child("ArenaConfig").child();
  settings.arena = {.challenge_count = arena["challenge_count"], .flush_time = arena["flush_time"]};
}

void readTexts(const TableRow& root, CommonSettings& settings) {
  settings.rankHttp = root.child("RankHttpAddress").child()["rankHttp"].view();

  for (const TableRow& row : root.child("FunctionIntroduceSet").children()) {
    const unsigned id = row["function_id"];
    // The id is the index into an array of two texts, so ids 0 and 1 are kept and a row with id 2
    // or more is skipped. An id without a row leaves its text empty.
    if (id >= settings.function_introduce.size()) continue;
    settings.function_introduce[id] = row["function_introduce"].view();
  }

  const TableCellList slots = root.child("HeroSlotOpenLevel").child()["heroOpenLv"].list(";");
  // Runs over the five slots of the settings, not over the cells, so entries after the fifth are
  // not read. In each entry the level comes first and the tip second.
  for (std::size_t i = 0; i < settings.hero_slots.size(); ++i) {
    const TableCellList slot = slots[i].list();
    settings.hero_slots[i] = {.open_level = slot[0], .tip = slot[1]};
  }

  for (const TableRow& row : root.child("ItemInfoDesc").children()) {
    // If a kind appears twice, the later row wins.
    settings.item_kind_desc[row["ItemInfo_type"]] = row["ItemInfo_desc"].view();
  }
}

SIGNACTIVITY readSignMonth(const TableRow& row) {
  SIGNACTIVITY month;
  for (const TableCellList& day : row["month_reward"].groups()) {
    // The position is the number of days read so far, so the first day gets 0. KZSignController
    // compares these positions with sign_day, which makes the order of the groups matter.
    month.days.push_back({.position = static_cast<int>(month.days.size()),
                          .main_type = day[0],
                          .id = day[1],
                          .quality = day[2],
                          .count = day[3]});
  }
  for (const TableCellList& package : row["cumulative_sign_reward"].groups()) {
    month.packages.push_back({.days = package[0], .drop_id = package[1]});
  }
  return month;
}

}  // namespace

bool ConfigData::readCommonConfig(const std::string& path) {
  return TableRow::readRoot(path, [this](const TableRow& root) {
    // Starts from empty settings, so that a second read keeps no old descriptions or texts for
    // rows that are gone.
    common = {};
    readNumbers(root, common);
    readTexts(root, common);

    activityBoxes.clear();
    for (const TableCellList& box : root.child("ActiveReward").child()["reward"].groups()) {
      // The drop is taken from the last cell, whatever lies between: cells 20, 7, 501 give 20
      // points and drop 501.
      activityBoxes.push_back({.points = box[0], .drop_id = box[box.size() - 1]});
    }
  });
}

bool ConfigData::readDrawConfig(const std::string& path) {
  return TableRow::readRoot(path, [this](const TableRow& root) {
    draws.clear();
    for (const TableRow& row : root.child("DrawExpend").children()) {
      // Stored by draw type, so a later row of the same type replaces the earlier one.
      draws[row["draw_type"]] = {.draw_type = row["draw_type"],
                                 .draw_expend_num = row["draw_expend_num"],
                                 .expend_rate = row["expend_rate"],
                                 .countdown = row["countdown"]};
    }
  });
}

bool ConfigData::readSignActivityReward(const std::string& path) {
  // Rows must stand in calendar order, because KZSignController::getMonth takes row 1 as month 1.
  return readTable(path, signMonths,
                   [this](const TableRow& row) { signMonths.push_back(readSignMonth(row)); });
}

bool ConfigData::readEveryActivityReward(const std::string& path) {
  return readTable(path, activities, [this](const TableRow& row) {
    // taken, progress and ready keep their defaults here, as they belong to the player and not to
    // the table.
    activities.push_back({.task_id = row["task_id"],
                          .task_name = row["task_name"],
                          .task_type = row["task_type"],
                          .completion_times = row["completion_times"],
                          .reward_active_num = row["reward_active_num"],
                          .reward_type = row["reward_type"],
                          .reward_id = row["reward_id"],
                          .reward_num = row["reward_num"]});
  });
}

bool ConfigData::readLandRewardConfig(const std::string& path) {
  return readTable(path, landRewards, [this](const TableRow& row) {
    // The day is added before its groups are read, so a row without rewards still takes its place
    // and later days keep their index. The reference stays valid because nothing else is added to
    // landRewards while it is in use.
    std::vector<LAND_DAY_REWARD>& day = landRewards.emplace_back();
    for (const TableCellList& group : row["land_reward"].groups()) {
      // The file gives the quality before the count.
      day.push_back(
          {.main_type = group[0], .id = group[1], .count = group[3], .quality = group[2]});
    }
  });
}

// Counts the slots whose level has been reached, in whatever order they stand. With open levels 1,
// 10, 20, 30 and 40, level 25 gives 3. The result is at least 1, even when no slot's level is
// reached.
int ConfigData::getHeroSlotOpenVal(unsigned level) const {
  const auto open = std::ranges::count_if(
      common.hero_slots, [level](const auto& slot) { return slot.open_level <= level; });
  return std::max(1, static_cast<int>(open));
}

// Slots count from 0, and a slot outside the five gets a general text. The pointer for a valid
// slot points into common, so it must not be kept across another readCommonConfig.
const char* ConfigData::getHeroSlotTip(int slot) const {
  if (slot < 0 || slot >= std::ssize(common.hero_slots)) return getLanguage("heroSlotOpenNull");
  return common.hero_slots[slot].tip.c_str();
}
