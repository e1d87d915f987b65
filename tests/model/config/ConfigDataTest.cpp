/*
 * Feeds small tables, broken files and server replies to ConfigData and checks what it keeps,
 * drops, corrects or reports. The fixture puts a temporary folder on the search path and collects
 * each reported name in missing. A test writes a file there, calls one reader or loadAllTables,
 * and then looks at the public tables or the lookup methods. Some tables draw on others, so the
 * order of the reader calls within a test matters. The search path and the observer are global,
 * which is why the fixture resets both when a test ends.
 */
#include "model/config/ConfigData.h"
#include "model/config/TableCell.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// Files that a test writes take the place of the shipped ones.
class ConfigDataTest : public ::testing::Test {
 protected:
  // The data folder has to exist before write() can put a table such as data/skill_config.xml into
  // it.
  ConfigDataTest() {
    std::filesystem::create_directories(m_folder / "data");
    engine::FileUtils::getInstance()->setSearchPaths({m_folder.string()});
    engine::setLogLevel(engine::LogLevel::Error);
    engine::observeMissing([this](auto, std::string_view name) { missing.emplace_back(name); });
  }

  // The observer captures this, so it must be gone before the fixture is; a later report would
  // otherwise reach a dead object.
  ~ConfigDataTest() override {
    engine::observeMissing({});
    engine::FileUtils::getInstance()->setSearchPaths({});
    std::filesystem::remove_all(m_folder);
  }

  // Clears the path cache, since a name that was looked up before could still lead to the shipped
  // file. Returns the name so that the call can stand as a reader's argument.
  std::string write(const std::string& name, const std::string& content) {
    engine::FileUtils::writeFile(m_folder / name, content);
    engine::FileUtils::getInstance()->clearPathCache();
    return name;
  }

  // With the written file gone and the cache cleared, the name leads to the shipped file again.
  void restore(const std::string& name) {
    std::filesystem::remove(m_folder / name);
    engine::FileUtils::getInstance()->clearPathCache();
  }

  // Every call overwrites the same file, so a table has to be read before the next one is made.
  std::string table(const std::string& rows) { return write("table.xml", "<t>" + rows + "</t>"); }

  ConfigData config;
  std::vector<std::string> missing;

 private:
  // The process id keeps test processes that run side by side out of each other's folder.
  std::filesystem::path m_folder =
      std::filesystem::temp_directory_path() / ("idle-rpg-tables-" + std::to_string(getpid()));
};

// An empty text has no pieces at all, while a separator at either end adds an empty piece, which
// reads as 0. Blanks before a number are skipped and reading stops at the first character that
// does not fit, so " 12x" gives 12 and "y" gives 0.
TEST(ConfigSplit, KeepsEmptyPiecesAndReadsLeadingNumbers) {
  const std::pair<const char*, std::vector<unsigned>> cases[] = {
      {"", {}}, {"7", {7}}, {"4,", {4, 0}}, {",1", {0, 1}}, {" 12x,y,3", {12, 0, 3}}};
  for (const auto& [text, expected] : cases) {
    std::vector<unsigned> numbers;
    ConfigData::split(numbers, text, ",");
    EXPECT_EQ(numbers, expected) << text;
  }
  // Beyond 32 bits a number keeps its low bits, as the C library's conversion leaves it.
  const std::pair<const char*, unsigned> numbers[] = {{"\t+3", 3},
                                                      {"-7", static_cast<unsigned>(-7)},
                                                      {"- 7", 0},
                                                      {"4294967295", 4294967295U},
                                                      {"99999999999999999999", 4294967295U},
                                                      {"-99999999999999999999", 0}};
  // A number too long even for 64 bits is first held at the 64-bit limit: the low half of the
  // largest value is all ones, 4294967295, and that of the smallest is 0. A blank after the sign
  // ends the number, so "- 7" is 0.
  for (const auto& [text, expected] : numbers) {
    EXPECT_EQ(static_cast<unsigned>(TableCell(text)), expected) << text;
  }

  // split() appends, so what the list held stays, and each character of the last argument
  // separates on its own.
  std::vector<std::string> words{"kept"};
  ConfigData::split(words, "a^b;", "^;");
  EXPECT_THAT(words, ElementsAre("kept", "a", "b", ""));
}

TEST_F(ConfigDataTest, ABadFileIsNamedAndLeavesItsTableAlone) {
  // A filled table comes first, so that the last check can tell an untouched table from an emptied
  // one.
  ASSERT_TRUE(config.readItemConfig("data/item_config.xml"));
  const std::size_t count = config.items.size();
  for (const char* content : {"", "not XML", "<t><item id='1'>", "<!-- no root -->"}) {
    missing.clear();
    EXPECT_FALSE(config.readItemConfig(write("bad.xml", content))) << content;
    EXPECT_THAT(missing, ElementsAre("bad.xml"));
  }
  EXPECT_FALSE(config.readItemConfig("absent.xml"));
  EXPECT_THAT(config.items, SizeIs(count));
}

// Takes the file names from the shipped folder, so a table added there is covered as well. The
// first row has no attributes; the second has lists with empty pieces and ids that lead nowhere.
// Loading must still succeed, with the gaps only reported.
TEST_F(ConfigDataTest, RowsThatLackEverythingAreReportedAndDoNoHarm) {
  const auto shipped = engine::FileUtils::getInstance()->getShippedRoot() + "data";
  for (const auto& file : std::filesystem::directory_iterator(shipped)) {
    write("data/" + file.path().filename().string(),
          "<t><row/><row drop_content='1;' target=';' form=',' boss_list='1' land_reward=';2'"
          " month_reward='1' addtion_value=';' star2='' add_value=';;;;'/></t>");
  }
  EXPECT_TRUE(config.loadAllTables());
  EXPECT_THAT(missing, Contains("data/item_config.xml:1: pile_number"));
  EXPECT_THAT(missing, Contains(HasSubstr("FriendSet")));
}

// The chapters are read before the skills and the blacksmith after them, so a failure at the
// skills leaves the first filled and the second empty.
TEST_F(ConfigDataTest, LoadingStopsAtAFailureAndStartsAfreshAfterIt) {
  write("data/skill_config.xml", "");
  EXPECT_FALSE(config.loadAllTables());
  EXPECT_FALSE(config.bigLevels.empty());
  EXPECT_THAT(config.blacksmith, IsEmpty());

  restore("data/skill_config.xml");
  write("data/land_reward_config.xml", "");
  EXPECT_FALSE(config.loadAllTables());
  restore("data/land_reward_config.xml");
  ASSERT_TRUE(config.loadAllTables());

  // The two broken attempts had already filled some lists. Equal sizes show that the next attempt
  // did not add the same rows a second time.
  ConfigData fresh;
  ASSERT_TRUE(fresh.loadAllTables());
  const auto listSizes = [](ConfigData& data) {
    return std::vector{data.bigLevels.size(),
                       data.signMonths.size(),
                       data.activities.size(),
                       data.activityBoxes.size(),
                       data.nameParts[0].size(),
                       data.refusedWords.size(),
                       data.adventures.size(),
                       data.heroCombinations.size(),
                       data.equipStrength[1].size(),
                       data.copyStages[_COPY_TYPE::Gold].size(),
                       data.heroes.begin()->second.dialog.size()};
  };
  EXPECT_EQ(listSizes(config), listSizes(fresh));

  write("data/item_config.xml", "");
  EXPECT_TRUE(config.loadAllTables()) << "nothing is read once everything has been";
}

// The first attribute is the key and the second the text, whatever they are called. Of two texts
// with one key the first stays, while of two addresses with one name the last does.
TEST_F(ConfigDataTest, TextsGoByPositionAndAMissingKeyIsReported) {
  ASSERT_TRUE(config.readLanguageConfig(table("<a x='yes' y='Yes'/><b k='yes' v='Aye'/>")));
  EXPECT_STREQ(config.getLanguage("yes"), "Yes");
  EXPECT_STREQ(config.getLanguage("no"), "");
  EXPECT_THAT(missing, ElementsAre("no"));

  ASSERT_TRUE(config.readApiConfig(table("<api>old</api><api>new</api><blank/>")));
  EXPECT_EQ(config.getApi("api"), "new");
  EXPECT_EQ(config.getApi("blank"), "");
}

// Each address keeps its scheme and its path, and only its host and port are replaced.
TEST_F(ConfigDataTest, AnotherServerTakesTheHostAndPortOfEveryAddress) {
  ASSERT_TRUE(config.readApiConfig(
      table("<list>http://127.0.0.1:8620/servers/%s/%s</list><chat>ws://127.0.0.1:8620/</chat>"
            "<bare>ws://far.example</bare><odd>not an address</odd>")));
  // The server is set for the class and not for one object, so it would outlast this test; the
  // empty text at the end takes it back. The addresses read earlier follow both calls, so the host
  // is replaced on lookup and not on reading.
  ConfigData::playAgainst("127.0.0.1:40001");
  EXPECT_EQ(config.getApi("list"), "http://127.0.0.1:40001/servers/%s/%s");
  EXPECT_EQ(config.getApi("chat"), "ws://127.0.0.1:40001/");
  EXPECT_EQ(config.getApi("bare"), "ws://127.0.0.1:40001");
  EXPECT_EQ(config.getApi("odd"), "not an address");
  ConfigData::playAgainst("");
  EXPECT_EQ(config.getApi("chat"), "ws://127.0.0.1:8620/");
}

TEST_F(ConfigDataTest, RefusedWordsAreMaskedByteByByteAndNeverEmpty) {
  // The doubled and the trailing separator give empty words, which must not count, as an empty
  // word would match everywhere.
  write("data/screenLib.txt", "aba^^坏^");
  ASSERT_TRUE(config.readScreenLibConfig());
  const std::pair<std::string, std::string> cases[] = {
      {"Rowan", "Rowan"}, {"abaaba", "******"}, {"ababa", "***ba"}, {"a坏", "a***"}, {"a\\", "a*"}};
  // The pair is copied because the text is masked in place. In "ababa" the search goes on behind
  // the first match, so the overlapping second one stays. The Chinese character takes three bytes
  // and thus three stars, and a backslash is masked although the file does not list it.
  for (auto [text, masked] : cases) {
    EXPECT_EQ(config.onCheckScreenChar(text), text != masked) << text;
    config.onReplaceIllegalChar(text, '*');
    EXPECT_EQ(text, masked);
  }
  write("data/screenLib.txt", "");
  EXPECT_FALSE(config.readScreenLibConfig());
}

TEST_F(ConfigDataTest, TheFirstHeroAndTheLastMonsterOfAnIdWin) {
  // Dialogs have to be read before the units, which take their texts over; the dialog table is
  // empty afterwards.
  config.readHeroDialogConfig(table("<d id='1' diaContent='Hi'/>"));
  config.readHeroConfig(
      table("<u id='1' type='20' name='first' dialog='9,1' skills='1,2,3,4,5'/>"
            "<u id='1' type='20' name='second'/><u id='1' type='21' name='namesake'/>"
            "<u id='2' type='21' name='first'/><u id='2' type='21' name='second'/>"));
  // Id 1 is held by heroes and by a monster, and the hero is found. Id 2 has only monsters, so the
  // lookup goes on to them.
  EXPECT_EQ(config.getHeroByID(1)->name, "first");
  EXPECT_EQ(config.getHeroByID(2)->name, "second");
  // Dialog 9 has no row and is passed over, and a fifth skill is cut off.
  EXPECT_THAT(config.getHeroByID(1)->dialog, ElementsAre("Hi"));
  EXPECT_THAT(config.getHeroByID(1)->skills, ElementsAre(1, 2, 3, 4));
  EXPECT_THAT(config.heroDialogs, IsEmpty());
}

TEST_F(ConfigDataTest, HeroGrowthPairsFollowTheirTablesRules) {
  config.readHeroCommonTalent(
      table("<t talent_lv='0' occupation_type='1'/>"
            "<t talent_lv='1' occupation_type='1' add_atk='30' add_def='30,5000' add_hp='0'"
            " money_expend='0'/>"));
  // A row for talent level 0 is not kept.
  EXPECT_FALSE(config.getHeroCommonTalentConfig(0, _OCCUPATION_TYPE::Attack));
  const auto& talent = *config.getHeroCommonTalentConfig(1, _OCCUPATION_TYPE::Attack);
  // A single number stands for both halves of a pair, except that 0 becomes the neutral pair (0,
  // 10000). For money it is the amount instead, with 500 put before it.
  EXPECT_EQ(talent.additions[s_ATTRIBUTE_ITEM_TYPE::PhyAtk], NumberPair(30, 30));
  EXPECT_EQ(talent.additions[s_ATTRIBUTE_ITEM_TYPE::PhyDef], NumberPair(30, 5000));
  EXPECT_EQ(talent.additions[s_ATTRIBUTE_ITEM_TYPE::Hp], NumberPair(0, 10000));
  EXPECT_EQ(talent.money_expend, NumberPair(500, 0));

  config.readHeroStrengthConfig(table(
      "<s occupation='4' quality='1'/>"
      "<s occupation='1' quality='1' star='2' add_value='1,2;3;4,5;6,7' cost_prop='1,2,3;4,5'/>"));
  // The row with occupation 4 is dropped.
  EXPECT_THAT(config.heroStrength, SizeIs(1));
  const auto& step =
      *config.getHeroStrengthConfig(_OCCUPATION_TYPE::Attack, e_QUALITY_TYPE::Green, 0, 2);
  // The place of a pair matters here, so the malformed "3" becomes (0, 0) instead of moving the
  // next pair forward, and the fourth is cut off. In the costs a malformed piece is simply left
  // out.
  EXPECT_THAT(step.add_value, ElementsAre(NumberPair(1, 2), NumberPair(0, 0), NumberPair(4, 5)));
  EXPECT_THAT(step.cost_prop, ElementsAre(NumberPair(4, 5)));

  config.readHeroCombinationSkillConfig(table("<c id='3' combination_skill_hero_id='7,8,9'/>"));
  // Combination 3 and place 2, counted from 0, make 32; a hero in no combination gets -1.
  EXPECT_EQ(config.getHeroCombinationRankNum(9), 32);
  EXPECT_EQ(config.getHeroCombinationRankNum(1), -1);
}

TEST_F(ConfigDataTest, AStarThatIsLeftOutKeepsTheOthersCosts) {
  config.readEquipUpgradeStarConfig(
      table("<s equip_level='5' star1='1,1' star4='1,4' coin_consume='10,20,30,40'/>"));
  const auto& costs = config.equipStarCosts.at(5);
  ASSERT_THAT(costs, SizeIs(2));
  // The coins go by star number and not by place in the list: star 4 is the second entry but costs
  // 40, not 20.
  EXPECT_EQ(costs[1].cost_coin, 40);
}

TEST_F(ConfigDataTest, MinesCopyTheirStonesAndTheBestFreeBombIsChosen) {
  // The stones have to be read before the floors, which copy them.
  config.readMineStoneConfig(table("<s id='1' output_item_id='8'/><s id='2' output_item_id='8'/>"));
  config.readMineMapConfig(table("<m mine_area='1' mine_id='1' mine_stone='1,3;2,4;9,5'/>"));
  const auto& stones = config.getMineMapConfig(_MINE_AREA_TYPE::First, 1)->stones;
  EXPECT_EQ(stones.at(1).count, 4);
  // Stone 9 has no row, so its entry counts 0.
  EXPECT_EQ(stones.at(2).count, 0);
  std::vector<unsigned> produce{1};
  config.getMineProduce(_MINE_AREA_TYPE::Second, produce);
  // An area without floors leaves the caller's list alone. One with floors replaces it: item 8 is
  // listed once although two stones give it, and the unknown stone gives 0.
  EXPECT_THAT(produce, ElementsAre(1));
  config.getMineProduce(_MINE_AREA_TYPE::First, produce);
  EXPECT_THAT(produce, ElementsAre(0, 8));

  config.readBombConfig(
      table("<b id='1' deblocking_level_id='1' form='-1,0;1,2,3'/><b id='2' buy_price='50'/>"
            "<b id='3' deblocking_level_id='30'/>"));
  // A bomb counts only past its stage, so stage 1 does not yet offer bomb 1, and stage 30 not yet
  // bomb 3. Bomb 2 has a price and is never chosen.
  EXPECT_FALSE(config.getNormalBombConfig(1));
  EXPECT_EQ(config.getNormalBombConfig(30)->id, 1U);
  EXPECT_EQ(config.getNormalBombConfig(31)->id, 3U);
  EXPECT_THAT(config.getBombConfig(1)->form, ElementsAre(std::tuple(-1, 0)));
}

TEST_F(ConfigDataTest, GuideStepsAndFeaturesAreListedInTheirOrder) {
  config.readGuideConfig(table("<e stepId='1' id='9'/><e stepId='1' id='3' tip='0,5,0'/>"));
  // Zeros in the list of tips are left out.
  EXPECT_THAT(config.getGuideConfig(1, 3)->tip, ElementsAre(5));
  std::tuple<int, int> entries;
  config.getSGuideId(1, entries);
  // The pair holds the lowest id and the number of entries; a step without entries gives 999999
  // and 0.
  EXPECT_EQ(entries, std::tuple(3, 2));
  config.getSGuideId(2, entries);
  EXPECT_EQ(entries, std::tuple(999999, 0));

  config.readFunctionConfig(table("<f id='7' levelId='12'/><f id='4' levelId='12'/><f id='2'/>"));
  std::list<const _S_FUNCTION_CONFIG*> opened;
  config.getFunctionConfig(12U, opened);
  ASSERT_THAT(opened, SizeIs(2));
  EXPECT_EQ(opened.front()->id, 7);
}

TEST_F(ConfigDataTest, SlotsDailyRewardsAndRankingRanges) {
  config.readCommonConfig(
      table("<HeroSlotOpenLevel><s heroOpenLv='1,a;5,b;10,c;20,d;30,e'/></HeroSlotOpenLevel>"));
  // At 10 the slots that open at 1, 5 and 10 are there, so the answer is 3. At 0 none is reached,
  // yet one slot is still granted.
  EXPECT_EQ(config.getHeroSlotOpenVal(0), 1);
  EXPECT_EQ(config.getHeroSlotOpenVal(10), 3);
  EXPECT_STREQ(config.getHeroSlotTip(4), "e");
  EXPECT_STREQ(config.getHeroSlotTip(-1), "");

  config.readLandRewardConfig(table("<d land_reward='2,3001,4,5'/>"));
  // The quality comes before the count in this list.
  EXPECT_EQ(config.landRewards.at(0).at(0).count, 5U);
  EXPECT_EQ(config.landRewards.at(0).at(0).quality, 4U);

  config.readRankConfig(
      table("<r rank_type='1' ranking_range='1,10' drop_id='7'/>"
            "<r rank_type='1' ranking_range='10,20' drop_id='8'/>"));
  // Both ranges include 10, and the earlier row wins. Outside all ranges the drop is 0.
  for (const auto& [place, drop] : {std::pair{0, 0}, {10, 7}, {20, 8}, {21, 0}}) {
    EXPECT_EQ(config.getRankReward(_RANKING_TYPE::Fighting, place), drop) << place;
  }
}

TEST_F(ConfigDataTest, ARankingReplyReplacesTheLastAndWrongTypesCountAsAbsent) {
  config.setRankData(R"({
    "1": {"player_ranking": "4", "is_rec_reward": false, "is_partake": true,
          "rank": [{"role_name": "Ann", "vip_lv": 3}, 7]},
    "3": {"is_rec_reward": false, "rank": []},
    "5": "nothing"})");
  const _RANK_MY_DATA& own = *config.getRankMySequence(_RANKING_TYPE::Fighting);
  EXPECT_EQ(std::tuple(own.player_ranking, own.is_rec_reward, own.is_partake),
            std::tuple(4, false, true));
  // The reply says false, but unlike the first entry this one has neither a rank nor a sign of
  // taking part, and the reward then counts as received.
  EXPECT_TRUE(config.getRankMySequence(_RANKING_TYPE::Gold)->is_rec_reward);
  EXPECT_FALSE(config.getRankMySequence(_RANKING_TYPE::Chaos));

  std::vector<_RANK_DATA_STRUCT> players;
  config.getRankListData(_RANKING_TYPE::Fighting, players);
  config.getRankListData(_RANKING_TYPE::Gold, players);
  // The 7 is no player but still takes a place with empty fields. Ann's vip_lv is a number where a
  // text is expected, so it reads as empty.
  ASSERT_THAT(players, SizeIs(2));
  EXPECT_EQ(players[0].role_name, "Ann");
  EXPECT_EQ(players[0].vip_lv, "");

  // Text that is no JSON fails, while "[1]" parses but holds no rankings. The million open
  // brackets must end in a failure and not in an exhausted stack. In each case the earlier lists
  // and standings are gone.
  for (const std::string& reply :
       {std::string("<html>"), std::string("[1]"), std::string(1 << 20, '[')}) {
    config.setRankMyState(_RANKING_TYPE::Gold, true);
    EXPECT_EQ(config.setRankData(reply), reply == "[1]");
    EXPECT_THAT(config.rankLists, IsEmpty());
    EXPECT_THAT(config.rankStandings, IsEmpty());
  }
}

}  // namespace
