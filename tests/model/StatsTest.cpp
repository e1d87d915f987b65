/*
 * Builds gear and heroes from small hand-written tables and checks the numbers that come out:
 * attribute values, their texts, fighting power, win rates and the conditions for a talent. The
 * tests write rows straight into the config of the base fixture, then ask pieces, heroes and the
 * player for results. Rows have to be in place before the step that uses them, so the hero test
 * fills its tables first, then calls setHeroInfo and reads m_attributes.
 */
#include "tests/model/PlayerTest.h"

namespace {

using Attribute = s_ATTRIBUTE_ITEM_TYPE;
constexpr auto kBase = e_ATTRIBUTE_TYPE::Base;

class StatsTest : public PlayerTest {
 protected:
  static KZEquip* sword(std::vector<s_ATTRI_ITEM> lines, int strength = 0) {
    return KZEquip::create(
        20,
        {.id = 99, .config_id = 20, .level = 2, .strength = strength, .attris = std::move(lines)});
  }

  // A row starts neutral, adding 0 and multiplying by kFactorOne, because a factor of 0 would wipe
  // out the attributes. A second call for the same level returns the same row with its additions
  // reset and its costs kept.
  HEROCOMMONTALENT& addTalent(int level) {
    HEROCOMMONTALENT& talent = config.commonTalents[{level, _OCCUPATION_TYPE::Attack}];
    talent.talent_lv = level;
    talent.additions.fill({0, kFactorOne});
    return talent;
  }
};

TEST_F(StatsTest, StrengtheningScalesBaseLinesOnly) {
  const struct {
    e_ATTRIBUTE_TYPE::Enum kind;
    int value, strength, expected;
  } cases[] = {
      {kBase, 120, 0, 120},
      {kBase, 120, 1, 230},
      {kBase, 120, 2, 120},  // a step that the table lacks
      {e_ATTRIBUTE_TYPE::Extra, 120, 1, 120},
      {kBase, 400'000, 1, 600'050},  // the product passes 32 bits
  };
  // With the first step, 120 becomes 120 * 1.5 + 50 = 230, and 400,000 becomes 600,050.
  for (const auto& [kind, value, strength, expected] : cases) {
    EXPECT_EQ(
        sword({{Attribute::Hp, kind, value}}, strength)->getAttItemValue(kind, Attribute::Hp, true),
        expected);
  }
}

TEST_F(StatsTest, APieceHasPowerEffectsAndTexts) {
  config.equipQualityBonuses[{ItemChildType::PhysicalWeapon, 2, 0}] = {{Attribute::PhyAtk, 20}};
  const KZEquip* piece = sword({{Attribute::PhyAtk, kBase, 80},
                                {Attribute::PhyDef, kBase, 70},
                                {Attribute::Hp, kBase, 800},
                                {Attribute::AtkSpeed, kBase, 30},
                                {Attribute::Crit, kBase, 250}});
  EXPECT_EQ(piece->getNowFight(), 50 + 70 + 100 + 60 + 25);
  EXPECT_FLOAT_EQ(piece->getAttri(kBase, Attribute::PhyDef), 0.15F);
  EXPECT_EQ(piece->getAttriItemShow(kBase, Attribute::AtkSpeed, false), "Speed 4//round");
  EXPECT_EQ(piece->getAttriItemShow(kBase, Attribute::Crit, true), "2.5%");
  // 80 from the piece's own line plus 20 from the quality bonus.
  EXPECT_EQ(piece->getAttriItemShow(kBase, Attribute::PhyAtk, true), "100");
}

TEST_F(StatsTest, AHeroGrowsByLevelThenStrengthThenTalentsThenSkills) {
  config.heroGrowth[1] = {.phy_atk_add = 100, .hp_add = 150'000, .atk_speed_add = 3};
  config.heroStrength[{_OCCUPATION_TYPE::Attack, 2}].emplace_back().add_value = {
      {{100, 12000}, {0, kFactorOne}, {0, 20000}}};
  addTalent(1).open_special_lv = 2;
  addTalent(2).additions.fill({30, 15000});
  config.specialTalents[{2, 1}].additions.fill({1, kFactorOne});
  config.heroes[1].skills = {5, 6};
  for (const int id : {5, 6}) {
    config.skills[id].skill_free_type = s_SKILL_CONFIG::kPassive;
    config.skills[id].passivity_addtion_effect = {10};
    config.skills[id].passivity_upgrade_addtion = {4};
  }
  config.skills[6].need_hero_quality = 3;

  KZHero* hero = player.getHeroInfo(1);
  _HERO_INFO info = *hero->m_info;
  info.level = 3;
  info.talent_lv = 2;
  info.skill_level[0] = 3;
  hero->setHeroInfo(info);

  // Two levels above the first add 200 to 1000, and the strength step gives 1200 * 1.2 + 100 =
  // 1540. Talent level 2 multiplies by 1.5 and adds 30, the special talent that level 1 opened
  // adds 1, and skill 5 at level 3 adds 10 + 2 * 4 = 18. Skill 6 adds nothing, since it asks for a
  // higher quality.
  EXPECT_EQ(hero->m_attributes[Attribute::PhyAtk], 1540 * 3 / 2 + 30 + 1 + 18);
  EXPECT_EQ(hero->m_attributes[Attribute::MagAtk], 1300);
  EXPECT_EQ(hero->m_attributes[Attribute::Hp], 900'031);  // the product passes 32 bits
  // With nullptr as the step its factor drops out: 1200 * 1.5 + 30 + 1 + 18 = 1849.
  EXPECT_EQ(hero->getNewStrengthenAttributes(nullptr, Attribute::PhyAtk), 1849 + 120);

  const s_EQUIP_INFO worn[] = {*hero->m_equips[_EQUIP_SLOTS::Attack]->getEquipInfo()};
  EXPECT_EQ(stats::heroFighting(info, worn), hero->onCalFighting());
}

TEST_F(StatsTest, TeamPowerCountsEquipmentAndSetsTheWinRate) {
  EXPECT_EQ(player.getPlayerFight(), 560 + 500);
  EXPECT_EQ(player.getHeroInfo(3)->onCalFighting(), 0);
  config.levels[0].fighting = 2000;
  EXPECT_EQ(player.getLevelWinRate(0), 39);
  player.updateLevelFightInfo(130);
  EXPECT_EQ(player.getLevelWinRate(0), 100);
}

TEST_F(StatsTest, ATalentNeedsItsPropsAndItsFeature) {
  const KZHero* hero = player.getHeroInfo(1);
  EXPECT_FALSE(hero->IsHeroUpTalent(true));
  addTalent(1).prop_expend = {31, 10};
  EXPECT_FALSE(hero->IsHeroUpTalent(true));
  addTalent(1).prop_expend = {30, 10};
  EXPECT_FALSE(hero->IsHeroUpTalent(true));
  player.increaseProps(30, 1, false);
  EXPECT_FALSE(hero->IsHeroUpTalent(true));
  // The props alone were not enough; the answer turns only once the feature has a row.
  config.functions[_S_FUNCTION_CONFIG::HeroTalent] = {};
  EXPECT_TRUE(hero->IsHeroUpTalent(true));
  EXPECT_THAT(heard, ElementsAre("At the top", "Too few"));
}

}  // namespace
