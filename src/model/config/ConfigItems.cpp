// ConfigData: items, the growth of equipment, drops and shops.
#include <charconv>
#include <map>
#include <string_view>

#include "model/config/ConfigData.h"
#include "model/config/TableRow.h"

namespace {

constexpr std::string_view kStarPrefix = "star";
// A larger number is skipped, not treated as an error, so an attribute "star1001" adds no cost.
constexpr std::size_t kMostStars = 1000;
constexpr std::size_t kDropContentSize = 5;

// In the order of the row's coin amounts.
constexpr std::pair<e_QUALITY_TYPE::Enum, const char*> kQualityCostColumns[] = {
    {e_QUALITY_TYPE::Blue, "upgrade_blue_consume"},
    {e_QUALITY_TYPE::Purple, "upgrade_purple_consume"},
    {e_QUALITY_TYPE::Orange, "upgrade_orange_consume"},
    {e_QUALITY_TYPE::Flash, "upgrade_flash_consume"},
};

// Designated initializers have to follow the order in which s_ITEM declares its fields, so a new
// column goes at the place of its field. The initiative flag is true for the number 1 alone; a 2
// in that column gives false, just as a 0 does.
s_ITEM readItem(const TableRow& row) {
  return {.id = row["id"],
          .name = row["name"],
          .description = row["description"],
          .occupation = row["occupation"],
          .use_level = row["use_level"],
          .icon = row["icon"],
          .sound_effect = row["sound_effect"],
          .primary_type = row["primary_type"],
          .child_type = row["child_type"],
          .quality = row["quality"],
          .quality_limit = row["quality_limit"],
          .initiative = row["initiative"].number() == 1,
          .pile_number = row["pile_number"],
          .sell_price = row["sell_price"],
          .adventurer_points = row["adventurer_points"],
          .obtain_way = row["obtain_way"],
          .data = row["data"].arrayOf<int, 8>(),
          .time_control = row["time_control"],
          .real_level = row["real_level"]};
}

// The stars of a row are its attributes "star1" to "star1000"; any of them may be left out.
std::vector<s_EQUIP_UPGRADE_STAR_CONFIG> readStarCosts(const TableRow& row) {
  // Keyed by number so that the costs come out in star order, however the attributes are ordered
  // in the row. Sorting by attribute name would put "star10" before "star2".
  std::map<std::size_t, TableCell> stars;
  for (const auto& [name, cell] : row.attributes()) {
    std::size_t star = 0;
    // The length is clamped because substr throws when its start lies past the end. A short name
    // such as "id" gives an empty view here, which from_chars then reports as an error.
    const std::string_view digits = name.substr(std::min(name.size(), kStarPrefix.size()));
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), star);
    // The order of these tests matters: front() may only be called on a non-empty view, and a
    // successful parse proves there is at least one digit. "cost12" fails on the prefix, "star3x"
    // because parsing stops before the x, and "star07" and "star0" on the leading zero. Ruling out
    // zero also keeps star - 1 from wrapping around below.
    const bool isStar = name.starts_with(kStarPrefix) && error == std::errc() &&
                        end == digits.data() + digits.size() && digits.front() != '0';
    if (isStar && star <= kMostStars) stars.emplace(star, cell);
  }
  // Both lists are indexed by star number, not by how many stars the row has. With only star1 and
  // star3 present, entries 0 and 2 are used and entry 1 is passed over, so the lists need a place
  // for a star that is left out.
  const TableCellList coins = row["coin_consume"].list();
  const TableCellList factors = row["growup_factor"].list();
  std::vector<s_EQUIP_UPGRADE_STAR_CONFIG> costs;
  // The result is packed: with star1 and star3 present, costs[1] belongs to star 3. A position
  // equals the star number minus one only while no earlier star is left out.
  for (const auto& [star, cell] : stars) {
    costs.push_back({.equip_level = row["equip_level"],
                     .cost_prop = cell.pairs(),
                     .cost_coin = coins[star - 1],
                     .growup_factor = factors[star - 1]});
  }
  return costs;
}

std::vector<s_DROP_CONFIG::s_DROP_CONTENT> readDropContent(TableCell cell) {
  std::vector<s_DROP_CONFIG::s_DROP_CONTENT> content;
  for (const TableCellList& group : cell.groups()) {
    // The five values are taken by position, so a shorter group is dropped before it is indexed.
    // In a longer group the values after the fifth are ignored.
    if (group.size() < kDropContentSize) continue;
    content.push_back({group[0], group[1], group[2], group[3], group[4]});
  }
  return content;
}

}  // namespace

bool ConfigData::readItemConfig(const std::string& path) {
  return readTable(path, items, [this](const TableRow& row) {
    // emplace leaves an existing entry alone, so the first row with a given id wins. Tables filled
    // by assignment, such as drops, keep the last one instead.
    items.emplace(row["id"].number(), readItem(row));
  });
}

bool ConfigData::readEquipStrengthConfig(const std::string& path) {
  return readTable(path, equipStrength, [this](const TableRow& row) {
    // A level has several rows, one per strength step, and they stay in the order of the table.
    equipStrength[row["level"]].push_back({.level = row["level"],
                                           .strengthLevel = row["strengthLevel"],
                                           .cost_coin = row["cost_coin"],
                                           .cost_diamond = row["cost_diamond"],
                                           .success_prob = row["success_prob"],
                                           .add_value = row["add_value"].pairs(),
                                           .cost_prop = row.optional("cost_prop").pairs()});
  });
}

bool ConfigData::readEquipUpgradeQuaConfig(const std::string& path) {
  return readTable(path, equipQualityCosts, [this](const TableRow& row) {
    const unsigned level = row["equip_level"];
    const TableCellList coins = row["coin_consume"].list();
    // Counts along with kQualityCostColumns to pick the coin amount: with amounts 100, 200, 300
    // and 400, Blue costs 100 and Orange 300. Reordering the array would therefore give qualities
    // the wrong price without any error.
    std::size_t step = 0;
    for (const auto& [quality, column] : kQualityCostColumns) {
      // The slot is an optional. A quality that has no column in kQualityCostColumns is not filled
      // here, which getEquipUpgradeQuaExpend reports as null.
      equipQualityCosts[level][quality] = s_EQUIP_UPGRADE_QUALITY_CONFIG{
          .equip_level = level, .cost_prop = row[column].pairs(), .cost_coin = coins[step++]};
    }
  });
}

bool ConfigData::readEquipUpgradeStarConfig(const std::string& path) {
  return readTable(path, equipStarCosts, [this](const TableRow& row) {
    // Assigns the whole list, so a second row for the same equip_level replaces the stars of the
    // first instead of adding to them.
    equipStarCosts[row["equip_level"]] = readStarCosts(row);
  });
}

bool ConfigData::readEquipQualityAddtion(const std::string& path) {
  return readTable(path, equipQualityBonuses, [this](const TableRow& row) {
    std::vector<ATTRI_ADD_VAL> bonuses;
    for (const TableCell group : row["addtion_value"].list(";")) {
      // The elements of the value that ends() returns become the constructor arguments of
      // ATTRI_ADD_VAL, so their number and order must fit one of its constructors.
      bonuses.push_back(std::make_from_tuple<ATTRI_ADD_VAL>(group.ends()));
    }
    // getAddValByEquality builds its key in this same order: type, level section, quality. Change
    // both together, or lookups will miss.
    equipQualityBonuses[{row["equip_type"].number(), row["level_section"].number(),
                         row["quality"].number()}] = std::move(bonuses);
  });
}

bool ConfigData::readBlackSmithConvertConfig(const std::string& path) {
  return readTable(path, blacksmith, [this](const TableRow& row) {
    blacksmith[row["equip_type"]].push_back(
        {.equip_type = row["equip_type"],
         .equip_level = row["equip_level"],
         .item_main_type = row["item_main_type"],
         .item_child_type = row["item_child_type"],
         .item_data = row["item_data"].pairs(),
         .drop_id = row["drop_id"],
         .show_item_id = row["show_item_id"].listOf<unsigned>()});
  });
}

bool ConfigData::readDropConfig(const std::string& path) {
  return readTable(path, drops, [this](const TableRow& row) {
    drops[row["drop_id"]] = {.drop_id = row["drop_id"],
                             .level_section = row["level_section"],
                             .drop_type = row["drop_type"],
                             .drop_equip_count = row["drop_equip_count"],
                             .drop_prop_count = row["drop_prop_count"],
                             .drop_content = readDropContent(row["drop_content"])};
  });
}

bool ConfigData::readShopConfig(const std::string& path) {
  return readTable(path, commodities, [this](const TableRow& row) {
    commodities[row["commodity_type"]].push_back({.commodity_id = row["commodity_id"],
                                                  .commodity_type = row["commodity_type"],
                                                  .price = row["price"],
                                                  .expend_money_type = row["expend_money_type"],
                                                  .icon = row["icon"],
                                                  .gain_money_num = row["gain_money_num"]});
  });
}

bool ConfigData::readShopItemConfig(const std::string& path) {
  return readTable(path, goods, [this](const TableRow& row) {
    std::vector<NumberPair> prices;
    for (const TableCell price : row["goods_expend"].list(";")) prices.push_back(price.ends());
    goods[row["goods_id"]] = {.goods_id = row["goods_id"],
                              .item_main_type = row["item_main_type"],
                              .item_id = row["item_id"],
                              .goods_num = row["goods_num"],
                              .goods_quality_type = row["goods_quality_type"],
                              .goods_expend = std::move(prices)};
  });
}

const s_ITEM* ConfigData::getItem(unsigned id) const {
  // The cast is needed because items is keyed by the signed number read from the row.
  return findRow(items, static_cast<int>(id));
}

const std::vector<s_EQUIP_STRENGTH_CONFIG>& ConfigData::getEquipStrengthConfig(int level) {
  // Indexing adds an empty list for a level that was not loaded, so there is always something to
  // refer to. This is also why the method is not const.
  return equipStrength[level];
}

const s_EQUIP_UPGRADE_QUALITY_CONFIG* ConfigData::getEquipUpgradeQuaExpend(
    unsigned level, e_QUALITY_TYPE::Enum target) {
  // Bound by reference because the returned pointer leads into the table; with a copy it would
  // dangle on return. An empty optional means that no cost was loaded for this level and quality.
  const auto& cost = equipQualityCosts[level][target];
  return cost ? &*cost : nullptr;
}

std::vector<ATTRI_ADD_VAL> ConfigData::getAddValByEquality(ItemChildType::Enum childType,
                                                           int levelSection,
                                                           e_QUALITY_TYPE::Enum quality) const {
  const auto* bonuses = findRow(equipQualityBonuses, {childType, levelSection, quality});
  // Returns a copy, and an empty list when the key is unknown, so a caller cannot tell a missing
  // row from one without bonuses.
  return bonuses ? *bonuses : std::vector<ATTRI_ADD_VAL>();
}

const s_DROP_CONFIG* ConfigData::getDropConfig(unsigned dropId) const {
  return findRow(drops, dropId);
}
