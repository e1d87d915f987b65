// The values that the talent screen shows, worked out from the two talent tables.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/config/HeroRecords.h"

struct TalentLine {
  s_ATTRIBUTE_ITEM_TYPE::Enum attribute{};
  std::string value;
  bool special = false;  // the value is then in the characters of the talents' digit strip
};

class TalentTexts {
 public:
  TalentTexts(const s_HERO& hero, unsigned level) : m_hero(hero), m_level(level) {}

  unsigned level() const { return m_level; }

  // The row that lies so many levels beyond the hero's; null below the first and above the last.
  const HEROCOMMONTALENT* row(int levelsAhead) const;
  int getHeroTalentUpLimit() const;

  // What the common talents give so far, and the highest special talent reached.
  std::vector<TalentLine> commonLines() const;
  std::vector<TalentLine> specialLines() const;

  // The attribute that the next level raises, and by how much.
  s_ATTRIBUTE_ITEM_TYPE::Enum nextAttribute() const;
  std::optional<TalentLine> nextGain() const;

  struct Upcoming {
    TalentLine line;
    int levelsAhead = 0;
  };
  std::optional<Upcoming> nextSpecial() const;

 private:
  const HEROSPECIALTALENT* specialOpenedBy(const HEROCOMMONTALENT* talent) const;

  const s_HERO& m_hero;
  unsigned m_level;
};
