// The shipped tables: everything that a row refers to exists, and what the code relies on holds.
#include <gmock/gmock.h>

#include <filesystem>
#include <ranges>
#include <regex>
#include <set>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "model/config/ConfigData.h"
#include "model/config/TableRow.h"

namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::Ge;
using ::testing::IsEmpty;
using ::testing::Key;
using ::testing::Le;
using ::testing::SizeIs;
using MainType = s_ITEM_MAIN_TYPE;

// Loads the shipped tables afresh for each test and offers checks that follow an id to its row.
// Most checks only record a failure, so one run can name many bad rows.
class DataSet : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<std::string> missing;
    // The observer writes into a local list, so it is taken off before that list ends, and before
    // the assertions, which may leave the method early.
    engine::observeMissing([&](auto, std::string_view name) { missing.emplace_back(name); });
    const bool loaded = config.loadAllTables();
    engine::observeMissing({});
    ASSERT_TRUE(loaded);
    ASSERT_THAT(missing, IsEmpty());
  }

  // The tables differ in their key types, so the id comes as a long and is converted to the key
  // type of the table at hand.
  template <class Table>
  static void expectRow(const Table& table, long id, const char* what) {
    EXPECT_TRUE(table.contains(static_cast<typename Table::key_type>(id))) << what << ' ' << id;
  }
  void expectStage(long id) const { expectRow(config.levels, id, "stage"); }
  void expectDrop(long id) const { expectRow(config.drops, id, "drop"); }
  void expectMonster(long id) const { expectRow(config.monsters, id, "monster"); }

  // Experience is shared over the team, which only the drops of fights and tasks may do.
  void expectReward(unsigned type, unsigned id, bool mayBeExperience = false) const {
    // Heroes and currencies are not rows of the item table, so they are settled before the item
    // lookup; a currency is known only by its range of ids.
    if (type == MainType::Hero) return expectRow(config.heroes, id, "hero");
    if (type == MainType::Currency) {
      EXPECT_THAT(id, AllOf(Ge(500U), Le(508U), ::testing::Ne(501U)));
      if (!mayBeExperience) EXPECT_NE(id, ItemChildType::Exp) << "experience outside a drop";
      return;
    }
    // The unary plus turns the type into a plain integer, which std::cmp_equal needs to compare
    // signed and unsigned numbers by value.
    const s_ITEM* item = config.getItem(id);
    EXPECT_TRUE(item && std::cmp_equal(+item->primary_type, type))
        << "item " << id << " of " << type;
  }

  // Only the ids are checked; the counts are left to other tests.
  void expectProps(const ItemCosts& costs) const {
    for (const auto& [id, count] : costs) expectReward(MainType::Prop, id);
  }

  // Follows the rungs from the lowest, and returns the quality of the top one.
  int climbQualityLadder(_OCCUPATION_TYPE::Enum occupation) const {
    auto quality = e_QUALITY_TYPE::Green;
    int level = 0;
    // The climb takes at most as many rungs as the table has, so rungs that lead back to each
    // other end in None instead of an endless loop. A missing rung ends in None as well.
    for (std::size_t rungs = config.qualitySteps.size(); rungs > 0; --rungs) {
      const QualityStep* rung = config.getQualityUpgradeConfig(quality, level);
      if (!rung) break;
      // max_start is itself a star, so a rung with 3 needs four rows, 0 to 3.
      for (int star = 0; star <= rung->max_start; ++star) {
        EXPECT_TRUE(config.getHeroStrengthConfig(occupation, quality, level, star));
      }
      if (rung->next_quality == 0) return quality;
      quality = static_cast<e_QUALITY_TYPE::Enum>(rung->next_quality);
      level = rung->next_quality_level;
    }
    return e_QUALITY_TYPE::None;
  }

  ConfigData config;
};

TEST_F(DataSet, UnitsHaveTheirSkillsAndDrops) {
  for (const auto* units : {&config.heroes, &config.monsters}) {
    for (const auto& [id, unit] : *units) {
      SCOPED_TRACE(unit.name);
      // Units and items must not share an id.
      EXPECT_FALSE(config.getItem(id));
      // On the scale where 10,000 means one, a critical hit does at least 1.5 times the damage.
      EXPECT_THAT(unit.init[s_ATTRIBUTE_ITEM_TYPE::CritHurt], Ge(15000));
      // The skeleton is named by the id of a unit, written as text; text that is no number throws
      // and fails the test.
      EXPECT_TRUE(config.getHeroByID(std::stoul(unit.skeleton_res)));
      EXPECT_THAT(unit.dialog, ::testing::Not(IsEmpty()));
      if (unit.drop_id) expectDrop(unit.drop_id);
      for (const unsigned skill : unit.skills) {
        // 0 marks a skill slot that is not used.
        if (skill) expectRow(config.skills, skill, "skill");
      }
    }
  }
  for (const auto& combination : config.heroCombinations) {
    expectRow(config.skills, combination.unlock_skill_id, "skill");
    for (const unsigned id : combination.combination_skill_hero_id)
      expectReward(MainType::Hero, id);
  }
}

TEST_F(DataSet, EveryHeroCanGrowToTheTop) {
  // The highest level and the number of rows have to agree. With a limit of 60, for example, 60
  // rows from level 1 up to 60 leave no gap.
  EXPECT_EQ(config.heroExp.rbegin()->first, config.common.level_upper_limit);
  EXPECT_THAT(config.heroExp, SizeIs(config.common.level_upper_limit));
  for (const int id : config.common.level_upgrade_prop_id) expectReward(MainType::Prop, id);

  for (const auto& [id, hero] : config.heroes) {
    SCOPED_TRACE(hero.name);
    expectRow(config.heroGrowth, id, "growth");
    EXPECT_EQ(climbQualityLadder(hero.occupation), e_QUALITY_TYPE::Flash);
    int level = 1;
    // The walk ends at the first level without a row, so level stays at 1 if the occupation has no
    // talents at all.
    for (; const auto* talent = config.getHeroCommonTalentConfig(level, hero.occupation); ++level) {
      expectProps({talent->prop_expend});
      const int special = talent->open_special_lv;
      // A talent with 0 here opens no special talent.
      EXPECT_TRUE(special == 0 || config.getHeroSpecialTalentConfig(special, id));
    }
    EXPECT_GT(level, 1);
  }
  for (const auto& [key, steps] : config.heroStrength) {
    EXPECT_TRUE(config.getHeroQualityFactor(std::get<1>(key)));
    for (const auto& step : steps) expectProps(step.cost_prop);
  }
}

TEST_F(DataSet, EveryPieceCanBeStrengthenedAndRaised) {
  for (const auto& [id, item] : config.items) {
    if (item.primary_type != MainType::Equip) continue;
    SCOPED_TRACE(item.name);
    int reached = 0;
    for (const auto& step : config.getEquipStrengthConfig(item.real_level)) {
      // The steps have to run 1, 2, 3 and so on; a missing or doubled one breaks the count.
      EXPECT_EQ(step.strengthLevel, ++reached);
      EXPECT_THAT(step.add_value, SizeIs(_EQUIP_SLOTS::kCount));
      expectProps(step.cost_prop);
    }
    // The steps must go beyond the level at which inheriting starts.
    EXPECT_GT(reached, config.common.inherit.start_lv);
    // Starts at Blue because pieces come as Green, which costs nothing to reach.
    for (int number = e_QUALITY_TYPE::Blue; number <= e_QUALITY_TYPE::Flash; ++number) {
      const auto quality = static_cast<e_QUALITY_TYPE::Enum>(number);
      const auto* cost = config.getEquipUpgradeQuaExpend(item.real_level, quality);
      // Asserted rather than expected, since the next lines go through the pointer.
      ASSERT_TRUE(cost);
      EXPECT_THAT(cost->cost_prop, SizeIs(2));
      expectProps(cost->cost_prop);
      EXPECT_THAT(config.getAddValByEquality(item.child_type, item.real_level, quality), SizeIs(1));
    }
  }
  EXPECT_GT(config.common.inherit.gold_factor, 0);
  EXPECT_GT(config.common.inherit.diamonds_factor, 0);
}

TEST_F(DataSet, RewardsAndGoodsExist) {
  for (const auto& [id, item] : config.items) {
    EXPECT_GE(item.pile_number, 1) << item.name;
    const auto kind = item.child_type;
    // For these two kinds the first data value is the id of a drop.
    if (kind == ItemChildType::Box || kind == ItemChildType::HeroProp) expectDrop(item.data[0]);
  }
  for (const auto& [id, drop] : config.drops) {
    EXPECT_FALSE(drop.drop_content.empty()) << id;
    // Drops are the place where experience may appear, hence the true.
    for (const auto& entry : drop.drop_content) expectReward(entry.main_type, entry.id, true);
  }
  for (const auto& [id, goods] : config.goods) {
    // Goods go without that flag, so experience can be neither sold nor used as a price.
    expectReward(goods.item_main_type, goods.item_id);
    for (const auto& [currency, price] : goods.goods_expend) {
      expectReward(MainType::Currency, currency);
    }
  }
}

TEST_F(DataSet, DailyRewardsExist) {
  ASSERT_THAT(config.signMonths, SizeIs(12));
  for (const SIGNACTIVITY& month : config.signMonths) {
    // No month may have fewer than 29 days, so February is covered in a leap year too.
    EXPECT_THAT(month.days, SizeIs(AllOf(Ge(29U), Le(31U))));
    EXPECT_THAT(month.packages, SizeIs(4));
    for (const auto& day : month.days) expectReward(day.main_type, day.id);
    for (const auto& package : month.packages) expectDrop(package.drop_id);
  }
  // Adds up what all activities give together. If that were 100, a box that asks for 120 could
  // never be opened.
  int points = 0;
  for (const EVERYDAYACTIVITY& activity : config.activities) {
    expectReward(activity.reward_type, activity.reward_id);
    points += activity.reward_active_num;
  }
  EXPECT_THAT(config.activityBoxes, SizeIs(4));
  for (const ActivityBox& box : config.activityBoxes) {
    expectDrop(box.drop_id);
    EXPECT_LE(box.points, points);
  }
  for (const auto& day : config.landRewards) {
    for (const LAND_DAY_REWARD& reward : day) expectReward(reward.main_type, reward.id);
  }
}

// Walks the stages in the order of their ids and the tasks along their next_id, one of each per
// round, so the two chains have to match stage by stage.
TEST_F(DataSet, TheStoryLeadsThroughEveryStage) {
  int previous = 0;
  const s_TASK_CONFIG* task = &config.tasks.begin()->second;
  for (const auto& [id, stage] : config.levels) {
    SCOPED_TRACE(stage.name);
    // std::exchange hands out the previous id and stores the current one. The first stage must
    // therefore name 0, and each later one the stage before it.
    EXPECT_EQ(stage.pre_id, std::exchange(previous, id));
    EXPECT_TRUE(config.getFightScene(stage.fscene));
    // Exactly one chapter may carry the id; a doubled chapter is as wrong as a missing one.
    EXPECT_EQ(std::ranges::count(config.bigLevels, stage.big_level_id, &s_BIG_LEVEL_CONFIG::id), 1);
    EXPECT_THAT(config.equipStrength, Contains(Key(stage.equip_drop_level)));
    for (const unsigned monster : stage.normal_monster) expectMonster(monster);
    for (const unsigned monster : stage.elite_monster) expectMonster(monster);

    // A task chain that ends before the stages do stops the test here, before the pointer is used.
    ASSERT_TRUE(task);
    EXPECT_EQ(task, config.getTaskByLevel(id));
    EXPECT_EQ(task->type, _TASK_TYPE::Story);
    expectDrop(task->drop_id);
    ASSERT_THAT(task->target, SizeIs(1));
    const auto& target = task->target.front();
    if (target.tag_type == TaskTarget::QteFights) {
      expectMonster(target.item_id);
      // Beaten in an idle fight, the boss would count without its challenge.
      EXPECT_THAT(stage.elite_monster, ::testing::Not(Contains(target.item_id)));
    }
    if (target.tag_type == TaskTarget::Monsters) {
      // The monsters to beat have to appear in the stage's own fights, or the task could not be
      // finished there.
      EXPECT_THAT(stage.normal_monster, Contains(target.item_id));
    }
    task = findRow(config.tasks, task->next_id);
    // The task has already moved on, so this compares with the stage of the next task. After the
    // last task the stage has to name 0.
    EXPECT_EQ(stage.next_id, task ? static_cast<int>(task->level_id) : 0);
  }
}

TEST_F(DataSet, FeaturesAndGuideStepsCanBeReached) {
  for (const auto& [id, function] : config.functions) expectStage(function.levelId);
  for (const auto& slot : config.common.hero_slots) expectStage(slot.open_level);
  for (const auto& [stage, plans] : config.guidePlans) {
    expectStage(stage);
    for (const auto& [step, plan] : plans) expectRow(config.guideEntries, step, "guide step");
  }
  for (const auto& [step, entries] : config.guideEntries) {
    unsigned number = 0;
    for (const auto& [id, entry] : entries) {
      // Entries are numbered from 1 without gaps within each step. getSGuideId reports only the
      // lowest id and the count, which describe the entries fully only in that case.
      EXPECT_EQ(id, ++number) << step;
      // 0 means that the entry shows no view.
      if (entry.viewInfo) expectRow(config.guideViews, entry.viewInfo, "guide view");
      for (const unsigned tip : entry.tip) expectRow(config.guideTips, tip, "guide tip");
    }
  }
}

TEST_F(DataSet, TheFreeSkillHoldsEveryKindOfChallenge) {
  std::set<int> kinds;
  // The groups and challenges are named by ids written as text. at() and std::stoul throw on a bad
  // one, which fails the test.
  for (const std::string& group : config.skills.at(63001).qte_id) {
    for (const std::string& id : config.qteGroups.at(std::stoul(group)).qte_csb_id) {
      kinds.insert(config.qtes.at(std::stoul(id)).type);
    }
  }
  // A set is sorted and free of doubles, so the five kinds can be compared in order.
  EXPECT_THAT(kinds, ::testing::ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(DataSet, EveryMineCanBeDugToItsBoss) {
  ASSERT_THAT(config.mineAreas, SizeIs(3));
  for (const auto& [type, area] : config.mineAreas) {
    SCOPED_TRACE(area.name);
    expectStage(area.open_level_id);
    // A free bomb must be there at the stage that opens the area; one that belongs to that very
    // stage comes too late, as it counts only past it.
    EXPECT_TRUE(config.getNormalBombConfig(area.open_level_id));
    for (const unsigned bomb : area.bomb_ids) expectRow(config.bombs, bomb, "bomb");

    const int floors = config.getMineMapLayerVal(type);
    for (int number = 1; number <= floors; ++number) {
      const s_MINE_MAP_CONFIG* floor = config.getMineMapConfig(type, number);
      ASSERT_TRUE(floor);
      // The last floor is the boss floor, and no floor before it may be.
      EXPECT_EQ(floor->mine_type == s_MINE_MAP_CONFIG::kBossFloor, number == floors);
      expectDrop(floor->drop_id);
      if (number == floors) expectMonster(floor->boss_id);
      for (const auto& monster : floor->monsters) expectMonster(monster.id);
      // A stone that the floor names but the stone table lacks yields item 0, which is no prop and
      // so fails here.
      for (const auto& entry : floor->stones)
        expectReward(MainType::Prop, entry.stone.output_item_id);
    }
  }
  for (const auto& [id, bomb] : config.bombs)
    EXPECT_GT(bomb.recover_interval_time, bomb.carry_limit);
}

TEST_F(DataSet, GameModesHaveTheirMonstersAndDrops) {
  for (const _s_ADVENTURE_CONFIG& kind : config.adventures) {
    expectStage(kind.open_level);
    int number = 0;
    for (const s_GAME_COPY_CONFIG& stage : config.copyStages.at(kind.copy_type)) {
      // The stages of a mode are numbered from 1 without gaps.
      EXPECT_EQ(stage.id, ++number);
      expectMonster(stage.monster_id);
      expectDrop(stage.drop_id);
    }
  }
  for (const auto& [id, expedition] : config.expeditions) {
    for (const auto& boss : expedition.boss_list) {
      expectMonster(boss.monster_id);
      expectDrop(boss.drop_id);
    }
  }
  int fillers = 0;
  for (const auto& [id, event] : config.randomEvents) {
    if (event.type == s_RAND_EVENT::Monster) expectMonster(event.monster_id);
    // A filler is only a name on the roller, so it needs no drop.
    if (event.type != s_RAND_EVENT::Filler) expectDrop(event.drop_id);
    fillers += event.type == s_RAND_EVENT::Filler;
  }
  EXPECT_GE(fillers, 10) << "the roller shows ten names";
  for (unsigned grade = 1; grade <= 6; ++grade) {
    // The first entry of an arena drop has to be a currency. A missing grade or drop, or an empty
    // one, throws and fails the test.
    const s_DROP_CONFIG& drop = config.drops.at(config.arenaRewards.at(grade).drop_id);
    EXPECT_EQ(drop.drop_content.at(0).main_type, MainType::Currency);
  }
  for (const auto& [kind, rewards] : config.rankRewards) {
    for (const _s_RANKCONFIG& reward : rewards) expectDrop(reward.drop_id);
  }
}

// The ids and counts that the code and the server take for granted.
TEST_F(DataSet, HoldsWhatTheGameIsBuiltAround) {
  std::set<int> occupations;
  EXPECT_THAT(config.heroes, SizeIs(Ge(12U)));
  for (const auto& [id, hero] : config.heroes) {
    SCOPED_TRACE(hero.name);
    occupations.insert(hero.occupation);
    // Heroes of every occupation strike physically, healers included.
    EXPECT_EQ(hero.hurt_type, _HURT_TYPE::Physical);
  }
  EXPECT_THAT(occupations,
              ::testing::ElementsAre(_OCCUPATION_TYPE::Attack, _OCCUPATION_TYPE::Defence,
                                     _OCCUPATION_TYPE::Healer));
  EXPECT_THAT(config.monsters, SizeIs(Ge(20U)));
  // A step without its pairs would multiply a hero's attributes by 0.
  for (const auto& [key, steps] : config.heroStrength) {
    for (const auto& step : steps) {
      // The reader turns a malformed pair into (0, 0), so this also catches a pair that was
      // written wrongly.
      for (const auto& [addition, factor] : step.add_value) EXPECT_GT(factor, 0U);
    }
  }
  for (const auto& slot : config.common.hero_slots) EXPECT_FALSE(slot.tip.empty());

  // A piece comes plain and is raised, through the qualities of the bonus table, to the top.
  std::set<int> equipKinds;
  std::set<int> propKinds;
  for (const auto& [id, item] : config.items) {
    if (item.primary_type == MainType::Prop) propKinds.insert(item.child_type);
    if (item.primary_type != MainType::Equip) continue;
    equipKinds.insert(item.child_type);
    EXPECT_EQ(item.quality, e_QUALITY_TYPE::Green) << item.name;
    EXPECT_EQ(item.quality_limit, e_QUALITY_TYPE::Flash) << item.name;
    // Covers the quality that a piece comes with; the higher ones are checked together with their
    // costs.
    EXPECT_THAT(config.getAddValByEquality(item.child_type, item.real_level, item.quality),
                SizeIs(1));
  }
  EXPECT_THAT(equipKinds,
              ::testing::ElementsAre(ItemChildType::PhysicalWeapon, ItemChildType::MagicWeapon,
                                     ItemChildType::Armour, ItemChildType::Charm));
  // Walks the whole range of prop kinds, so each number between the first and the last needs at
  // least one prop.
  for (int kind = ItemChildType::ExpProp; kind <= ItemChildType::BombProp; ++kind) {
    EXPECT_THAT(propKinds, Contains(kind));
  }

  ASSERT_THAT(config.bigLevels, SizeIs(Ge(3U)));
  for (std::size_t chapter = 0; chapter < config.bigLevels.size(); ++chapter) {
    const int id = config.bigLevels[chapter].id;
    // Chapters are numbered in hundreds by their place: 11000, 11100, 11200.
    EXPECT_EQ(id, 11000 + 100 * static_cast<int>(chapter));
    EXPECT_GE(
        std::ranges::count(config.levels | std::views::values, id, &s_LEVEL_CONFIG::big_level_id),
        6);
  }
  for (const auto& [id, stage] : config.levels) {
    EXPECT_THAT(id, AllOf(Ge(11001U), Le(11399U)));
    // The integer division cuts off the last two digits, so stage 11205 belongs to chapter 11200.
    EXPECT_EQ(static_cast<int>(id / 100 * 100), stage.big_level_id) << id;
  }

  EXPECT_TRUE(config.getFunctionConfig(_S_FUNCTION_CONFIG::HeroTalent));
  for (const int skill : {63001, 63101, 63102}) expectRow(config.skills, skill, "skill");
  for (const auto& [step, entries] : config.guideEntries) {
    EXPECT_THAT(step, AllOf(Ge(66001U), Le(66017U)));
  }
  EXPECT_THAT(config.arenaRewards,
              ::testing::ElementsAre(Key(1U), Key(2U), Key(3U), Key(4U), Key(5U), Key(6U)));

  ASSERT_THAT(config.mineAreas,
              ::testing::ElementsAre(Key(_MINE_AREA_TYPE::First), Key(_MINE_AREA_TYPE::Second),
                                     Key(_MINE_AREA_TYPE::Third)));
  for (const auto& [type, area] : config.mineAreas) {
    EXPECT_NE(area.bomb_ids[0], area.bomb_ids[1]) << area.name;
    for (const auto& [id, floor] : config.mines.at(type)) {
      SCOPED_TRACE(floor.mine_name);
      // Boss floors are exempt from both the stone count and the limit of places.
      if (floor.mine_type == s_MINE_MAP_CONFIG::kBossFloor) continue;
      int stones = 0;
      for (const auto& entry : floor.stones) stones += entry.count;
      // The stated total has to equal the sum over the kinds of stone.
      EXPECT_EQ(stones, floor.mine_stone_count);
      // Beside them the floor holds its exit, five barriers and four hollows.
      EXPECT_LE(stones + std::ssize(floor.monsters) + 10, 48);
    }
  }
}

// What a reader would take for an extra, empty entry, and the order that a list table is read in.
TEST_F(DataSet, TheFilesAreWrittenAsTheReadersExpect) {
  const std::filesystem::path folder = engine::FileUtils::getInstance()->getShippedRoot() + "data";
  // Finds a separator right before a closing quote. The reader would take "4," for the two numbers
  // 4 and 0.
  const std::regex trailingSeparator(R"([,;^]["'])");
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    // The word list is plain text and gets its own checks below.
    if (file.path().extension() != ".xml") continue;
    const std::string content = engine::FileUtils::getInstance()->readFile(file.path()).value();
    EXPECT_FALSE(std::regex_search(content, trailingSeparator)) << file.path().filename();
  }

  const std::string words =
      engine::FileUtils::getInstance()->readFile(folder / "screenLib.txt").value();
  ASSERT_FALSE(words.empty());
  // A line break at the end would become part of the last word, which would then hardly ever
  // match.
  EXPECT_NE(words.back(), '\n');
  EXPECT_NE(words.back(), '^');
  EXPECT_EQ(words.find("^^"), std::string::npos);
  EXPECT_NE(words.front(), '^');

  // Reads the file directly, since the months are kept in a list by position: swapped rows would
  // keep the size right and still give the wrong month's rewards.
  std::vector<int> months;
  ASSERT_TRUE(TableRow::readRoot("data/everyday_sign_config.xml", [&](const TableRow& root) {
    for (const TableRow& row : root.children()) months.push_back(row["month"]);
  }));
  EXPECT_THAT(months, ::testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));
}

}  // namespace
