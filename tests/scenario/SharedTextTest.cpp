// The texts that every screen builds from the tables: places filled safely, currencies named.
#include <gtest/gtest.h>

#include "model/config/ItemEnums.h"
#include "other/KZCommon.h"
#include "other/Substitute.h"

namespace {

TEST(Substitute, FillsOnlyThePlacesThatHaveValues) {
  const std::vector<std::tuple<std::string, std::string>> cases{
      {"%s wins %d gold", "Ann wins 7 gold"},
      {"%.2f%% and %5d", "Ann% and 7"},     // whatever the letter or width
      {"%s%n%s%s", "Ann%n7%s"},             // a place beyond the values stays as it is
      {"100% sure, %s", "100% sure, Ann"},  // a lone percent sign is text
      {"%x %p %*d %s", "%x %p %*d Ann"},    // what is no place takes no value
      {"trailing %", "trailing %"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(substitute(text, "Ann", 7), expected) << text;
  }
  EXPECT_EQ(substitute("%s", "%d%n"), "%d%n") << "a value is never read as places";
}

TEST(CurrencyCaption, EachCurrencyHasItsOwnNameAndExperienceIsNotGold) {
  const std::vector<std::tuple<unsigned, std::string>> cases{
      {ItemChildType::Coin, "gold"},
      {ItemChildType::Diamond, "diamond"},
      {ItemChildType::Exp, "experience"},
      {ItemChildType::ArenaPoint, "pvpdot"},
      {9999, "gold"},
  };
  for (const auto& [currency, key] : cases) {
    EXPECT_EQ(KZCommon::getFrameWithCurrentName(currency), key) << currency;
  }
}

}  // namespace
