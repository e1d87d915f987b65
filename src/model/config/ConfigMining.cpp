// ConfigData: the mining areas, their floors and stones, and the bombs.
#include <ranges>
#include <set>
#include <utility>

#include "model/config/ConfigData.h"
#include "model/config/TableRow.h"

namespace {

s_MINE_MAP_CONFIG readMine(const TableRow& row, const std::map<unsigned, s_MINE_STONE>& stones) {
  s_MINE_MAP_CONFIG mine{.mine_id = row["mine_id"],
                         .mine_name = row["mine_name"],
                         .mine_area = row["mine_area"],
                         .mine_type = row["mine_type"],
                         .next_id = row["next_id"],
                         .monsters = {},
                         .mine_stone_count = row["mine_stone_count"],
                         .stones = {},
                         .boss_id = row["boss_id"],
                         .fight_bg = row["fight_bg"],
                         .drop_id = row["drop_id"]};
  for (const auto& [id, key] : row["monster"].pairs()) {
    // The second number of the pair is reduced to a flag, and the floor's own drop is attached to
    // the monster. On a floor with drop 40, the pair 12 and 1 becomes {12, true, 40}.
    mine.monsters.push_back({id, key != 0, mine.drop_id});
  }
  for (const auto& [id, count] : row["mine_stone"].pairs()) {
    // The entry is added before the lookup, so an unknown stone id still takes up a place and the
    // later stones keep their positions from the column. A known stone is copied in, so loading
    // the stone table again does not change floors already read.
    s_MINE_MAP_CONFIG::Stones& entry = mine.stones.emplace_back();
    if (const s_MINE_STONE* stone = findRow(stones, id)) entry = {*stone, static_cast<int>(count)};
  }
  return mine;
}

_s_BOMB_CONFIG readBomb(const TableRow& row) {
  _s_BOMB_CONFIG bomb{.id = row["id"],
                      .icon = row["icon"],
                      .effect = row["effect"].arrayOf<std::string, 2>(),
                      .sound = row["sound"],
                      .buy_price = row["buy_price"],
                      .hurt = row["hurt"],
                      .penetrating = row["penetrating"],
                      .carry_limit = row["carry_limit"],
                      .recover_interval_time = row["recover_interval_time"],
                      .range = row["range"].flag(),
                      .ignore_barrier = row["ignore_barrier"].flag(),
                      .deblocking_level_id = row["deblocking_level_id"],
                      .form = {}};
  for (const TableCellList& offset : row["form"].groups()) {
    // An offset needs exactly two numbers. Groups of any other size are left out of the shape,
    // longer ones included.
    if (offset.size() == 2) bomb.form.emplace_back(offset[0].number(), offset[1].number());
  }
  return bomb;
}

}  // namespace

bool ConfigData::readMineAreaConfig(const std::string& path) {
  return readTable(path, mineAreas, [this](const TableRow& row) {
    // Keyed by the area's type and not by its id, because getMineConfig looks areas up by type. Of
    // two rows with the same type, the later one stays.
    mineAreas[row["type"]] = {.id = row["id"],
                              .type = row["type"],
                              .name = row["name"],
                              .open_section = row["open_section"],
                              .open_level_id = row["open_level_id"],
                              .level = row["level"],
                              .bomb_ids = row["bomb_ids"].arrayOf<unsigned, 2>(),
                              .present_count = row["present_count"]};
  });
}

bool ConfigData::readMineStoneConfig(const std::string& path) {
  return readTable(path, mineStones, [this](const TableRow& row) {
    mineStones[row["id"]] = {.id = row["id"],
                             .mine_name = row["mine_name"],
                             .collect_time = row["collect_time"],
                             .cost_hoe_count = row["cost_hoe_count"],
                             .output_item_id = row["output_item_id"],
                             .item_icon = row["item_icon"]};
  });
}

bool ConfigData::readMineMapConfig(const std::string& path) {
  return readTable(path, mines, [this](const TableRow& row) {
    // The stones must be loaded first, through readMineStoneConfig: readMine copies them out of
    // mineStones, and with that table empty no floor would get its stone data.
    mines[row["mine_area"]][row["mine_id"]] = readMine(row, mineStones);
  });
}

bool ConfigData::readBombConfig(const std::string& path) {
  return readTable(path, bombs, [this](const TableRow& row) { bombs[row["id"]] = readBomb(row); });
}

const MINEAREACONFIG* ConfigData::getMineConfig(_MINE_AREA_TYPE::Enum area) const {
  return findRow(mineAreas, area);
}

const s_MINE_MAP_CONFIG* ConfigData::getMineMapConfig(_MINE_AREA_TYPE::Enum area, unsigned mineId) {
  // Indexing adds an empty map for an area without floors, so the method cannot be const. The
  // search in that map then gives null.
  return findRow(mines[area], mineId);
}

int ConfigData::getMineMapLayerVal(_MINE_AREA_TYPE::Enum area) {
  // Counts distinct mine ids, since a repeated id within an area overwrites the earlier floor.
  return static_cast<int>(mines[area].size());
}

void ConfigData::getMineProduce(_MINE_AREA_TYPE::Enum area, std::vector<unsigned>& out) {
  const auto& floors = mines[area];
  // Leaves the caller's list as it was when the area has no floors; otherwise the list is replaced
  // as a whole below.
  if (floors.empty()) return;
  // The set removes duplicates and sorts: stones yielding items 7, 3 and 7 give 3, 7.
  std::set<unsigned> produce;
  for (const auto& [id, floor] : floors) {
    for (const auto& [stone, count] : floor.stones) produce.insert(stone.output_item_id);
  }
  out.assign(produce.begin(), produce.end());
}

const _s_BOMB_CONFIG* ConfigData::getBombConfig(unsigned id) const { return findRow(bombs, id); }

const _s_BOMB_CONFIG* ConfigData::getNormalBombConfig(unsigned levelId) const {
  // Walks from the highest id down, so the result is the free bomb with the highest id among those
  // unlocked. Take free bombs 1, 2 and 3 with unlock levels 0, 10 and 20. Level id 15 gives bomb
  // 2, while level id 10 gives bomb 1, because the comparison is strict.
  for (const auto& [id, bomb] : std::views::reverse(bombs)) {
    if (bomb.buy_price == 0 && std::cmp_less(bomb.deblocking_level_id, levelId)) return &bomb;
  }
  return nullptr;
}
