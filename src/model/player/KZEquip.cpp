/*
 * Wraps one piece of equipment and presents its attribute lines as values, combat figures and
 * display text. The arithmetic of strengthening and quality comes from stats, applied to the
 * stored m_equip. getAttItemValue() yields the number of a line, getAttri() turns it into a combat
 * figure, and getAttriItemShow() into text. The comparison at the end ranks two pieces.
 */
#include "model/player/KZEquip.h"

#include <fmt/format.h>

#include "model/config/ConfigData.h"
#include "net/Presenter.h"

namespace {

using Attribute = s_ATTRIBUTE_ITEM_TYPE;

// Defence wards off a share of damage that nears the limit; at the midpoint per level, half of it.
constexpr double kDefenceLimit = 0.3;
constexpr float kDefenceMidpoint = 35;

// More speed means fewer rounds, falling towards 1: speed 10 gives 7, speed 50 gives 3 and speed
// 110 gives 2. The 10 in the divisor keeps speed 0 finite, at 13.
float roundsAtSpeed(float speed) { return 120.0F / (speed + 10.0F) + 1.0F; }

}  // namespace

// Returns null when the item table has no such id, so callers must check.
KZEquip* KZEquip::create(unsigned configId, const s_EQUIP_INFO& info) {
  const s_ITEM* config = ConfigData::getInstance()->getItem(configId);
  return config ? engine::make<KZEquip>(config, info) : nullptr;
}

KZEquip::KZEquip(const s_ITEM* config, const s_EQUIP_INFO& info)
    : KZItem(s_ITEM_MAIN_TYPE::Equip, config) {
  setEquipInfo(info);
}

// Takes over what can change on an owned piece; the level and config_id in m_equip stay as they
// were.
void KZEquip::updataInfo(const s_EQUIP_INFO& info) {
  m_equip.quality = info.quality;
  m_equip.strength = info.strength;
  m_equip.attris = info.attris;
}

KZEquip::LinesByKind KZEquip::getEquipAttArr() const {
  LinesByKind lines;
  for (const s_ATTRI_ITEM& line : m_equip.attris) {
    const auto kind = static_cast<size_t>(line.attri_type);
    // A kind outside the array is dropped. Within a kind the lines keep their order.
    if (kind < lines.size()) lines[kind].push_back(line);
  }
  return lines;
}

// The first matching line decides, whereas stats::equipAttributes() adds up repeated ones. With
// `scaled` false a base line still gets its quality bonus, but no strengthening.
int KZEquip::getAttItemValue(e_ATTRIBUTE_TYPE::Enum kind, Attribute::Enum attribute,
                             bool scaled) const {
  for (const s_ATTRI_ITEM& line : m_equip.attris) {
    if (line.attri_type == kind && line.item_type == attribute) {
      return stats::lineValue(m_equip, line, scaled);
    }
  }
  return 0;
}

float KZEquip::getAttri(e_ATTRIBUTE_TYPE::Enum kind, Attribute::Enum attribute) const {
  const auto value = static_cast<float>(getAttItemValue(kind, attribute, true));
  if (attribute == Attribute::AtkSpeed) return roundsAtSpeed(value);
  const bool isDefence = attribute == Attribute::PhyDef || attribute == Attribute::MagDef;
  // Level 0 would divide by zero below, so the plain value is returned.
  if (!isDefence || getLevel() == 0) return value;
  const float perLevel = value / static_cast<float>(getLevel());
  // A defence of 350 at level 10 is 35 per level, so the share is 35 / 70 * 0.3 = 0.15.
  return static_cast<float>(perLevel / (perLevel + kDefenceMidpoint) * kDefenceLimit);
}

std::string KZEquip::getAttriItemShow(e_ATTRIBUTE_TYPE::Enum kind, Attribute::Enum attribute,
                                      bool valueOnly) const {
  const std::string key = valueOnly ? "" : Presenter::get().attributeNameKey(attribute);
  std::string value = valueText(kind, attribute);
  // The key is empty when the caller wants the value alone, or when the presenter has no name for
  // the attribute.
  if (key.empty()) return value;
  return fmt::format("{} {}", ConfigData::getInstance()->getLanguage(key), value);
}

std::string KZEquip::valueText(e_ATTRIBUTE_TYPE::Enum kind, Attribute::Enum attribute) const {
  if (attribute == Attribute::AtkSpeed) {
    // Speed is shown as rounds, not as the stored number: speed 50 is 3 rounds, passed on as 300
    // hundredths.
    const int hundredths = stats::saturate(getAttri(kind, attribute) * 100.0F);
    return fmt::format("{}//{}", Presenter::get().hundredthsText(hundredths),
                       ConfigData::getInstance()->getLanguage("bout"));
  }
  const int value = getAttItemValue(kind, attribute, true);
  const bool isAmount = attribute >= Attribute::PhyAtk && attribute <= Attribute::Hp;
  // Attack, defence and HP are plain amounts. The others are hundredths of a percent, so 1250
  // stands for 12.5 percent.
  return isAmount ? std::to_string(value) : Presenter::get().hundredthsText(value) + "%";
}

// Adds to what `value` already holds instead of replacing it.
void KZEquip::getEquipAttriWithQuality(Attribute::Enum attribute, int& value) const {
  value += stats::qualityBonus(m_equip, attribute);
}

// Can be called for several pieces in turn to gather their total in `sums`.
void KZEquip::getEquipAttributeWithArray(AttributeArray& sums) const {
  sums = stats::sum(sums, stats::equipAttributes(m_equip));
}

std::string KZEquip::newStateKey() const { return fmt::format("Equip{}", getItemId()); }

// Quality outranks level, and level outranks the child type: quality 3 at level 10 comes before
// quality 2 at level 50.
bool operator>(const KZEquip& a, const KZEquip& b) {
  const auto grade = [](const KZEquip& piece) {
    return std::tuple(piece.getQuality(), piece.getLevel(), piece.getItemChildTyper());
  };
  // Power is dear to compute, so only a tie asks for it.
  if (grade(a) != grade(b)) return grade(a) > grade(b);
  // The item ids are swapped between the sides, so on a full tie the smaller id ranks higher.
  return std::tuple(a.getNowFight(), a.getTPID(), b.getItemId()) >
         std::tuple(b.getNowFight(), b.getTPID(), a.getItemId());
}
