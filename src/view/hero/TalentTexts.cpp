/*
 * Turns the common and special talent tables into the values to show for one hero at one level.
 * Rows are treated as running totals: what the hero has is read from a single row, and the next
 * gain is the difference between two neighbouring rows. A level outside the table gives a null
 * row, which leads to an empty result. Special talents are found through the common talent that
 * opens them or, for the one already reached, through its level from stats.
 */
#include "view/hero/TalentTexts.h"

#include <algorithm>
#include <limits>

#include "model/config/Stats.h"
#include "other/Shortcuts.h"

namespace {

using Attribute = s_ATTRIBUTE_ITEM_TYPE;

// What a missing row counts as: nothing flat, and a rate that changes nothing.
constexpr NumberPair kNoAddition{0, kFactorOne};

// The digit strip has ':' for the plus sign, ';' for the percent sign, '<' for the point and '='
// for the minus sign, which then stands in the place of the plus.
std::string setShowAttraibuteAddNum(int value, bool plus, bool rate) {
  // A rate formatted as 12.5 becomes "+12.5%" in plain characters and ":12<5;" for the strip; a
  // flat -3 becomes "=3" there. The plain form has no case for a fall, so it needs a positive
  // value, which gainOver ensures.
  std::string number;
  KZCommon::setNumToDiffentShow(value, rate, number);
  if (plus) return fmt::format("+{}{}", number, rate ? "%" : "");
  std::ranges::replace(number, '.', '<');
  if (number.starts_with('-')) return fmt::format("={}{}", number.substr(1), rate ? ";" : "");
  return fmt::format(":{}{}", number, rate ? ";" : "");
}

// By how much one row exceeds another in an attribute: in its flat part, or else in its rate.
template <class Row>
std::optional<TalentLine> gainOver(const Row* before, const Row& after, Attribute::Enum attribute) {
  constexpr bool kSpecial = std::is_same_v<Row, HEROSPECIALTALENT>;
  if (KZCommon::getAttString(attribute).empty()) return std::nullopt;
  const auto [flatBefore, rateBefore] = before ? before->additions[attribute] : kNoAddition;
  const auto [flatAfter, rateAfter] = after.additions[attribute];
  // The rate counts only when the flat part has not grown: from 100 to 130 the gain is 30, even if
  // the rate rose too.
  const bool rate = flatAfter <= flatBefore;
  const auto gain = static_cast<int>(rate ? rateAfter - rateBefore : flatAfter - flatBefore);
  if (gain <= 0) return std::nullopt;
  return TalentLine{attribute, setShowAttraibuteAddNum(gain, !kSpecial, rate), kSpecial};
}

// What a special talent changes in an attribute, a rise or a fall: its flat part, or else its rate.
std::optional<TalentLine> specialChange(const HEROSPECIALTALENT& row, Attribute::Enum attribute) {
  if (KZCommon::getAttString(attribute).empty()) return std::nullopt;
  const auto [flat, rate] = row.additions[attribute];
  if (flat == 0 && rate == kFactorOne) return std::nullopt;
  const bool isRate = flat == 0;
  // Widened so that a rate below kFactorOne gives a negative change: 200 below it is -200, which
  // gets the minus sign.
  const auto change = static_cast<int>(isRate ? int64_t{rate} - kFactorOne : flat);
  return TalentLine{attribute, setShowAttraibuteAddNum(change, false, isRate), true};
}

// Compares with no earlier row, so each line is the row's whole addition. A null row gives no
// lines.
template <class Row>
std::vector<TalentLine> linesOf(const Row* row) {
  std::vector<TalentLine> lines;
  for (size_t slot = 0; row && slot < Attribute::kCount; ++slot) {
    const auto line = gainOver<Row>(nullptr, *row, static_cast<Attribute::Enum>(slot));
    if (line) lines.push_back(*line);
  }
  return lines;
}

}  // namespace

// At level 0, row(0) is null and row(1) is the first talent.
const HEROCOMMONTALENT* TalentTexts::row(int levelsAhead) const {
  // Widened, since the server's level may be anything.
  const int64_t level = int64_t{m_level} + levelsAhead;
  if (level < 1 || level > std::numeric_limits<int>::max()) return nullptr;
  return config()->getHeroCommonTalentConfig(static_cast<int>(level), m_hero.occupation);
}

// Callers take null to mean that the talent opens no special one; a null talent gives the same
// answer.
const HEROSPECIALTALENT* TalentTexts::specialOpenedBy(const HEROCOMMONTALENT* talent) const {
  return talent ? config()->getHeroSpecialTalentConfig(talent->open_special_lv, m_hero.id)
                : nullptr;
}

// Counts up to the first level without a row, so the levels must follow each other without a gap:
// rows 1 to 5 give 5, and no rows give 0.
int TalentTexts::getHeroTalentUpLimit() const {
  int limit = 0;
  while (config()->getHeroCommonTalentConfig(limit + 1, m_hero.occupation)) ++limit;
  return limit;
}

std::vector<TalentLine> TalentTexts::commonLines() const { return linesOf(row(0)); }

// Uses specialChange and not linesOf, because a special talent may lower an attribute and gainOver
// drops a fall.
std::vector<TalentLine> TalentTexts::specialLines() const {
  const int specialLevel = stats::specialTalentLevel(m_hero, m_level);
  const HEROSPECIALTALENT* special = config()->getHeroSpecialTalentConfig(specialLevel, m_hero.id);
  std::vector<TalentLine> lines;
  for (size_t slot = 0; special && slot < Attribute::kCount; ++slot) {
    const auto line = specialChange(*special, static_cast<Attribute::Enum>(slot));
    if (line) lines.push_back(*line);
  }
  return lines;
}

// The talent's own attribute comes first; that of the special talent it opens is used only when it
// has none.
Attribute::Enum TalentTexts::nextAttribute() const {
  const HEROCOMMONTALENT* next = row(1);
  if (!next) return Attribute::None;
  const HEROSPECIALTALENT* special = specialOpenedBy(next);
  const bool ownAttribute = next->add_AttributeItemType != Attribute::None || !special;
  return ownAttribute ? next->add_AttributeItemType : special->add_AttributeItemType;
}

// A special talent opened by the next level takes the place of the common gain. It is compared
// with the special level just below; if that has no row, the whole addition is the gain.
std::optional<TalentLine> TalentTexts::nextGain() const {
  const HEROCOMMONTALENT* next = row(1);
  if (!next) return std::nullopt;
  const HEROSPECIALTALENT* special = specialOpenedBy(next);
  if (!special) return gainOver(row(0), *next, next->add_AttributeItemType);
  return gainOver(config()->getHeroSpecialTalentConfig(special->special_lv - 1, m_hero.id),
                  *special, special->add_AttributeItemType);
}

// Looks ahead level by level to the end of the table: at level 7, with a special talent opened by
// level 10, levelsAhead is 3.
std::optional<TalentTexts::Upcoming> TalentTexts::nextSpecial() const {
  for (int ahead = 1; row(ahead); ++ahead) {
    const HEROSPECIALTALENT* special = specialOpenedBy(row(ahead));
    if (!special) continue;
    const Attribute::Enum attribute = special->add_AttributeItemType;
    const auto line = specialChange(*special, attribute);
    // A special talent that changes nothing in its attribute is still announced, as plus zero in
    // the strip's characters.
    return Upcoming{line.value_or(TalentLine{attribute, ":0", true}), ahead};
  }
  return std::nullopt;
}
