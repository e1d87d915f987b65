/*
 * Turns game values into texts, colours, picture names and language keys. The tables are read
 * through lookUp, which answers an unknown key with a fallback instead of failing. Attribute texts
 * build on setNumToDiffentShow, and the reward lookup picks a config table or the currency helpers
 * by the main type.
 */
#include <map>

#include "other/KZCommon.h"
#include "other/Shortcuts.h"

namespace {

struct CurrencyLook {
  const char* icon;
  const char* nameKey;
};

// Without a given fallback an unknown key yields an empty Value: an empty string, or a default
// colour.
template <class Value>
Value lookUp(const std::map<unsigned, Value>& table, unsigned key, Value fallback = {}) {
  const Value* found = findRow(table, key);
  return found ? *found : fallback;
}

// Coins have no row in kCurrencies: they get this look as the fallback, and so does any currency
// that the table lacks.
constexpr CurrencyLook kCoinLook{"gold_icon.png", "gold"};

const std::map<unsigned, CurrencyLook> kCurrencies{
    {ItemChildType::FriendPoint, {"friend_icon.png", "language_friend_point"}},
    {ItemChildType::Soul, {"soul.png", "language_soul_point"}},
    {ItemChildType::Diamond, {"diamond_icon.png", "diamond"}},
    {ItemChildType::Exp, {"drop_exp.png", "experience"}},
    {ItemChildType::ExpeditionPoint, {"expa_dot.png", "expeditiondot"}},
    {ItemChildType::RankPoint, {"rank_dot.png", "rankdot"}},
    {ItemChildType::ArenaPoint, {"pvp_dot.png", "pvpdot"}},
};

const std::map<unsigned, std::string> kAttributeKeys{
    {s_ATTRIBUTE_ITEM_TYPE::PhyAtk, "attri_phy_atk"},
    {s_ATTRIBUTE_ITEM_TYPE::PhyDef, "attri_phy_def"},
    {s_ATTRIBUTE_ITEM_TYPE::Hp, "attri_hp"},
    {s_ATTRIBUTE_ITEM_TYPE::Dodge, "attri_dodge"},
    {s_ATTRIBUTE_ITEM_TYPE::Crit, "attri_crit"},
    {s_ATTRIBUTE_ITEM_TYPE::CritHurt, "attri_crit_hurt"},
    {s_ATTRIBUTE_ITEM_TYPE::AtkSpeed, "attri_speed"},
    {s_ATTRIBUTE_ITEM_TYPE::HpLimitPercent, "attri_hp_limit_percent"},
    {s_ATTRIBUTE_ITEM_TYPE::BackHurt, "attri_back_hurt"},
    {s_ATTRIBUTE_ITEM_TYPE::SuckBlood, "attri_suck_blood"},
};

const std::map<unsigned, std::string> kOccupationIcons{
    {_OCCUPATION_TYPE::Attack, "Attack.png"},
    {_OCCUPATION_TYPE::Defence, "Defense.png"},
    {_OCCUPATION_TYPE::Healer, "Treat.png"},
};

const std::map<unsigned, Color4B> kQualityColors{
    {e_QUALITY_TYPE::Green, {162, 255, 0}},   {e_QUALITY_TYPE::Blue, {58, 206, 255}},
    {e_QUALITY_TYPE::Purple, {214, 50, 255}}, {e_QUALITY_TYPE::Orange, {254, 80, 11}},
    {e_QUALITY_TYPE::Flash, {255, 242, 29}},
};

// The text colour of Green, which has no row below, and of any quality not listed there.
constexpr Color4B kGreenText{59, 227, 20};

const std::map<unsigned, Color4B> kQualityTextColors{
    {e_QUALITY_TYPE::Blue, {0, 150, 255}},
    {e_QUALITY_TYPE::Purple, {255, 40, 243}},
    {e_QUALITY_TYPE::Orange, {255, 162, 0}},
    {e_QUALITY_TYPE::Flash, {255, 162, 0}},
};

const std::map<unsigned, Color4B> kLineColors{
    {e_ATTRIBUTE_TYPE::Extra, {255, 240, 76}},
    {e_ATTRIBUTE_TYPE::Rare, {1, 160, 240}},
};

// Serves item and hero rows alike, as long as they have a name and an icon.
template <class Row>
std::string nameOrIcon(const Row* row, bool name) {
  if (!row) return {};
  return name ? row->name : row->icon;
}

}  // namespace

std::string KZCommon::moneyNumberTransformation(int amount, int unit) {
  // The larger word must come first, because the loop takes the first that fits; otherwise the
  // hundred millions would never be reached.
  constexpr std::pair<int, const char*> kWords[] = {{100'000'000, "num_hundred_million"},
                                                    {10'000, "num_ten_thousand"}};
  for (const auto& [size, key] : kWords) {
    // Both divisions drop the remainder. With unit 10, 123456 gives 12 and the ten-thousand word,
    // while 99999 gives 9, then 0, and is written in full. The larger word starts at
    // 1,000,000,000. A unit of 0 would divide by zero.
    if (amount / size / unit != 0) return std::to_string(amount / size) + language(key);
  }
  return std::to_string(amount);
}

void KZCommon::setNumToDiffentShow(int value, bool hundredths, std::string& out) {
  // Drops trailing zeros: 1234 keeps two decimals as "12.34", 1230 one as "12.3", 1200 none as
  // "12".
  const int decimals = value % 10 != 0 ? 2 : value % 100 != 0 ? 1 : 0;
  out = hundredths ? fmt::format("{:.{}f}", value / 100.0, decimals) : std::to_string(value);
}

void KZCommon::getAttributeToDiffentString(s_ATTRIBUTE_ITEM_TYPE::Enum type, int value,
                                           std::string& out) {
  // Returns with out untouched, so the caller keeps whatever it held before.
  if (static_cast<size_t>(type) == s_ATTRIBUTE_ITEM_TYPE::kCount) return;
  // Relies on the order of the enum: whatever stands from Dodge to SuckBlood is shown as a
  // percentage in hundredths, so 550 becomes "5.5%". A type inserted between them becomes a rate
  // too.
  const bool isRate =
      type >= s_ATTRIBUTE_ITEM_TYPE::Dodge && type <= s_ATTRIBUTE_ITEM_TYPE::SuckBlood;
  setNumToDiffentShow(value, isRate, out);
  if (isRate) out += '%';
}

std::string KZCommon::getOccupationType(_OCCUPATION_TYPE::Enum occupation) {
  return lookUp(kOccupationIcons, occupation);
}

std::string KZCommon::getAttString(s_ATTRIBUTE_ITEM_TYPE::Enum type) {
  return lookUp(kAttributeKeys, type);
}

Color4B KZCommon::getQualityColor(e_QUALITY_TYPE::Enum quality) {
  return lookUp(kQualityColors, quality);
}

Color4B KZCommon::getTextQualityColor(e_QUALITY_TYPE::Enum quality) {
  return lookUp(kQualityTextColors, quality, kGreenText);
}

Color4B KZCommon::getColorWithAttType(e_ATTRIBUTE_TYPE::Enum kind) {
  return lookUp(kLineColors, kind);
}

std::string KZCommon::getHeroQualityLevelIcon(e_QUALITY_TYPE::Enum quality, int level) {
  // The file name begins with the text that getString gives for the quality, so renaming that text
  // means renaming the pictures.
  return fmt::format("{}Level_{}.png", e_QUALITY_TYPE::getString(quality), level);
}

std::string KZCommon::getFrameWithCurrent(unsigned currency, bool drop) {
  const bool isCoin = currency == ItemChildType::Coin || currency == ItemChildType::BoundCoin;
  // Only the two coins have a separate drop picture; for other currencies the flag changes
  // nothing.
  return isCoin && drop ? "drop_gold.png" : lookUp(kCurrencies, currency, kCoinLook).icon;
}

std::string KZCommon::getFrameWithCurrentName(unsigned currency) {
  return lookUp(kCurrencies, currency, kCoinLook).nameKey;
}

ItemChildType::Enum KZCommon::getItemChildTypeByShop(_SHOP_TYPE::Enum shop) {
  switch (shop) {
    case _SHOP_TYPE::Arena: return ItemChildType::ArenaPoint;
    case _SHOP_TYPE::Expedition: return ItemChildType::ExpeditionPoint;
    // Any shop other than these two is paid in rank points.
    default: return ItemChildType::RankPoint;
  }
}

std::string KZCommon::getSlotNameIconWithType(s_ITEM_MAIN_TYPE::Enum mainType, unsigned id,
                                              bool name) {
  switch (mainType) {
    case s_ITEM_MAIN_TYPE::Equip:
    // Equipment and props share one item table, so their ids must not overlap.
    case s_ITEM_MAIN_TYPE::Prop: return nameOrIcon(config()->getItem(id), name);
    case s_ITEM_MAIN_TYPE::Hero: return nameOrIcon(config()->getHeroByID(id), name);
    case s_ITEM_MAIN_TYPE::Currency:
      // For a currency the id is the currency's own number, and its icon is the drop picture where
      // there is one.
      return name ? language(getFrameWithCurrentName(id)) : getFrameWithCurrent(id, true);
    // Other main types have no name but still get a picture, that of dropped coins.
    default: return name ? "" : "drop_gold.png";
  }
}
