/*
 * Calls the player state, mostly directly, and checks bags, currencies, heroes, guides, mail, red
 * points and the mine. Each test starts from the role that the base fixture signs in, so the
 * expected numbers are its starting values changed by the calls above them. The mining fixture
 * adds a map of equal slots and one bomb, and its tests queue a press and then resolve it. Steps
 * within a test build on each other, so their order matters.
 */
#include "engine/io/KeyValueStore.h"
#include "tests/model/PlayerTest.h"

namespace {

using Change = std::tuple<int, int, bool>;

class PlayerStateTest : public PlayerTest {
 protected:
  template <class Message>
  static _DROP_ITEM_INFO drop(s_ITEM_MAIN_TYPE::Enum type, const std::string& content) {
    return {type, 0, 0, parse<Message>(content).SerializeAsString()};
  }

  static _DROP_ITEM_INFO currency(KZPlayer::Currency type, unsigned amount) {
    return {s_ITEM_MAIN_TYPE::Currency, static_cast<unsigned>(type), amount, ""};
  }
};

TEST_F(PlayerStateTest, PropsPileUpAndLeaveTheBagAtZero) {
  // The 9 owned and 16 more make 25, which takes three piles of ten. The next calls set the total
  // to 5 and then take 6 away, which stops at 0 and removes the stack, so a later +1 finds none.
  player.increaseProps(30, 16, true);
  EXPECT_EQ(player.getPropSlotUse(), 3);
  EXPECT_EQ(player.updateExistingPropNum(30, 5, false, true), 5);
  EXPECT_EQ(player.updateExistingPropNum(30, -6, true, false), 0);
  EXPECT_EQ(player.updateExistingPropNum(30, 1, true, false), KZPlayer::kNoStack);
}

// The team's talent red point is worked out once for each stack that a record changes or brings,
// so a stack that is new is counted by the next change.
TEST_F(PlayerStateTest, EachRecordOfPropsRaisesTheTalentPointOnce) {
  config.commonTalents[{1, _OCCUPATION_TYPE::Attack}].prop_expend = {31, 2};
  config.functions[_S_FUNCTION_CONFIG::HeroTalent] = {};
  std::vector<std::string> told;
  engine::events().add(this, kFunctionTipEvent, [&](const engine::Event& event) {
    const auto* tip = event.data<s_MAIN_FUNCTION_TIP>();
    told.push_back(fmt::format("tip {} {}", static_cast<int>(tip->button), tip->show));
  });
  engine::events().add(this, kTalentEvent, [&] { told.emplace_back("talent"); });
  engine::events().add(this, kPropBagEvent, [&](const engine::Event& event) {
    told.push_back(fmt::format("bag {}", *event.data<bool>()));
  });
  constexpr int kTeam = static_cast<int>(e_MAIN_FINCTION_BUTTON::Team);
  constexpr int kBag = static_cast<int>(e_MAIN_FINCTION_BUTTON::Knapsack);

  player.increaseProps(31, 5, true);
  EXPECT_THAT(told, ElementsAre("bag true", fmt::format("tip {} false", kTeam), "talent",
                                "bag true", fmt::format("tip {} true", kBag)));
  told.clear();
  player.increaseProps({{.id = 31, .count = 1}, {.id = 30, .count = 1}}, false, false);
  EXPECT_THAT(told, ElementsAre(fmt::format("tip {} true", kTeam), "talent",
                                fmt::format("tip {} true", kTeam), "talent"));
}

TEST_F(PlayerStateTest, DressingSwapsPiecesWithTheSortedBag) {
  player.increaseEquip({{.id = 13, .config_id = 20, .quality = e_QUALITY_TYPE::Blue, .attris{}}},
                       true);
  EXPECT_THAT(idsOf(player.getEquipInfo()), ElementsAre(13, 12));
  // Piece 13 goes on, sword 11 returns to the bag, and 77, which the player does not own, leaves
  // no trace in the bag or the slots.
  player.updateHeroEquip(1, {13, 77});
  EXPECT_THAT(idsOf(player.getEquipInfo()), ElementsAre(12, 11));
  EXPECT_THAT(player.getHeroInfo(1)->m_info->equip_slot, ElementsAre(13, 0, 0));
}

TEST_F(PlayerStateTest, ABagIsPaidForOnlyWhenItGrows) {
  player.addBagNum(e_Bag_Equip);
  player.addBagNum(e_Bag_Equip);
  player.addBagNum(e_Bag_Prize);
  // The role starts with a limit of 190 and one piece in the bag, so 199 free places mean a limit
  // of 200. The three calls together cost 100 of the 150 diamonds.
  EXPECT_EQ(player.getEquipSlotSpace(), 199);
  EXPECT_EQ(player.getCoinNum(ItemChildType::Diamond), 50);
}

TEST_F(PlayerStateTest, PrizesMoveIntoTheBagsUnderTheServersIds) {
  const auto piece = parse<gameobj::EquipInfo>("config_id: 20").SerializeAsString();
  const auto prop = parse<gameobj::PropInfo>("id: 30 count: 2").SerializeAsString();
  player.addItemIntoLotteryPack({{s_ITEM_MAIN_TYPE::Equip, 1, piece},
                                 {s_ITEM_MAIN_TYPE::Prop, 2, prop},
                                 {s_ITEM_MAIN_TYPE::Hero, 3, ""},
                                 {s_ITEM_MAIN_TYPE::Equip, 4, piece}},
                                false);
  // Two pieces are asked for but the server sent one id. The first piece gets 101, and prize 4
  // stays in the pack for want of an id. The prop adds its 2 to the 9 owned.
  player.updateGetAllDrawData({1, 2, 3, 4}, {101});
  EXPECT_THAT(idsOf(player.getEquipInfo()), ElementsAre(12, 101));
  EXPECT_EQ(player.getPropNum(30), 11);
  ASSERT_EQ(player.getDrawSlotUse(), 1);
  EXPECT_EQ(player.getDrawBagInfo().front().id, 4U);
}

TEST_F(PlayerStateTest, DropsCarryPropTotalsAndShareExperience) {
  listenTo({kHeroLevelUpEvent});
  AwardList awards;
  player.addDropInfo({drop<gameobj::PropInfo>(s_ITEM_MAIN_TYPE::Prop, "id: 30 count: 12"),
                      drop<gameobj::PropInfo>(s_ITEM_MAIN_TYPE::Prop, "id: 30 count: 14"),
                      currency(ItemChildType::Coin, 10), currency(ItemChildType::BoundCoin, 5),
                      currency(ItemChildType::Exp, 461)},
                     awards);
  ASSERT_EQ(awards.size(), 5U);
  // A prop drop carries the new total, so the award is the difference: 12 - 9 = 3, then 14 - 12 =
  // 2.
  EXPECT_EQ(std::get<int>(awards[0]), 3);
  EXPECT_EQ(std::get<int>(awards[1]), 2);
  EXPECT_EQ(player.getPropNum(30), 14);
  EXPECT_EQ(player.getCoinNum(ItemChildType::BoundCoin), 110);
  // The 461 is split between the two heroes of the team, 230 each with the odd point lost. Level 2
  // takes 100 and level 3 takes 120, which leaves 10.
  EXPECT_EQ(player.getHeroInfo(2)->getLv(), 3);
  EXPECT_EQ(player.getHeroInfo(2)->m_info->exp, 10);
  EXPECT_EQ(heard.size(), 4U);

  // Level 4 is the last in the table, so what remains is kept as experience: 10 + 1000 - 150 =
  // 860.
  player.onUpdateHeroLVExp(2, 1000);
  EXPECT_EQ(player.getHeroInfo(2)->getLv(), 4);
  EXPECT_EQ(player.getHeroInfo(2)->m_info->exp, 860);
}

TEST_F(PlayerStateTest, DrawnHeroesAreNewBetterOrSoul) {
  const auto copy = [](unsigned id, int quality) {
    return _HERO_INFO{
        .config_id = id, .level = 9, .quality = static_cast<e_QUALITY_TYPE::Enum>(quality)};
  };
  KZPlayer::DrawnHeroes shown;
  std::vector<_HERO_INFO> replaced;
  player.drawHeroDataUpdate({copy(3, 2), copy(3, 3), copy(1, 2), copy(2, 4), copy(8, 2)}, shown,
                            replaced);
  EXPECT_EQ(shown[e_Slot_NewHero].size(), 1U);
  EXPECT_EQ(shown[e_Slot_BetterCopy].size(), 1U);
  // The tables give a soul power to quality 2 alone, 7 each, so 14 stands for two copies of that
  // quality turned into souls.
  EXPECT_EQ(player.getCoinNum(ItemChildType::Soul), 14);
  EXPECT_EQ(replaced.at(0).quality, e_QUALITY_TYPE::Green);
  // The copies come at level 9, but a better copy does not bring its level along.
  EXPECT_EQ(player.getHeroInfo(2)->getLv(), 1);

  std::vector<KZHero*> heroes;
  player.getHeroGainVec(heroes);
  EXPECT_THAT(heroes,
              ElementsAre(player.getHeroInfo(2), player.getHeroInfo(3), player.getHeroInfo(1)));
}

TEST_F(PlayerStateTest, AGuideStepRunsOnceAndTheMiningGuideResumes) {
  constexpr unsigned kMining = KZPlayer::kMiningGuideStep;
  for (unsigned entry = 1; entry <= 6; ++entry) config.guideEntries[kMining][entry] = {};
  player.setGuideStep(kMining, true);
  EXPECT_TRUE(player.getGuideStatus());
  EXPECT_FALSE(engine::KeyValueStore::getInstance()->getBool("guide123466011", true));
  player.setGuideNextId(1);
  player.setGuideStep(kMining, true);
  EXPECT_FALSE(player.getGuideStatus());

  player.setGuideStep(kMining, false);
  player.setGuideNextId(3);
  player.setGuideStep(kMining, true);
  // With 3 set before the step starts, the guide opens at 4 and not at its first entry. Setting 3
  // again while it runs ends it and clears the step.
  EXPECT_EQ(player.getGuideId(), 4);
  player.setGuideNextId(3);
  EXPECT_FALSE(player.getGuideStatus());
  EXPECT_EQ(player.getGuideStep(), 0);
}

TEST_F(PlayerStateTest, PlacingAnExpeditionHero) {
  using LineUp = std::vector<unsigned>;
  // An old id of 0 asks for a free place, and a new id of 0 clears one. Success returns the index
  // of the place, and a short list grows for the newcomer. A hero already placed is not put in
  // twice, even beside a free place, and a refusal leaves the line-up as it was.
  const struct {
    LineUp before;
    unsigned oldId, newId;
    int result;
    LineUp after;
  } cases[] = {
      {{3, 0}, 0, 7, 1, {3, 7}},
      {{3}, 0, 7, 1, {3, 7}},
      {{3, 0}, 3, 8, 0, {8, 0}},
      {{3, 7}, 3, 0, 0, {0, 7}},
      {{3, 7}, 0, 7, KZPlayer::kNothingToChange, {3, 7}},
      {{0, 7}, 0, 7, KZPlayer::kNothingToChange, {0, 7}},
      {{3, 0}, 4, 8, KZPlayer::kNothingToChange, {3, 0}},
      {{3}, 0, 9, KZPlayer::kNoFightsLeft, {3}},
      {{1, 2, 3, 4, 5}, 0, 7, KZPlayer::kNoSuchPlace, {1, 2, 3, 4, 5}},
  };
  config.common.fighting_frequency = 2;
  s_EXPEDITION_INFO& expedition = *player.getExpeditionInfo();
  expedition.hero_values[9] = 0;
  for (const auto& [before, oldId, newId, result, after] : cases) {
    expedition.hero_embattle = before;
    EXPECT_EQ(player.updateExpeditionBattle(oldId, newId), result);
    EXPECT_EQ(expedition.hero_embattle, after);
  }
}

TEST_F(PlayerStateTest, AMailStaysUnreadUntilTheMailScreenListsIt) {
  receive<gameproto::PBEmail>(ReplyCode::MailList, R"(
      email { mail_id: 1 mail_expire: 1020 }
      email { mail_id: 2 mail_expire: 2000 mail_open_time: 1010 })");
  player.getPlayerOpenMailInfo();
  ASSERT_EQ(player.readOpenMails().size(), 1U);
  EXPECT_FALSE(player.getPlayerAllMailInfo()[0].seen);
  EXPECT_FALSE(player.getPlayerHasNewMail());

  // It is now 1010, so mail 2 opens and counts as new. The returned list carries the marks from
  // before this reading: mail 1 was listed earlier, mail 2 was not.
  engine::Clock::advance(10);
  EXPECT_TRUE(player.getPlayerHasNewMail());
  const auto listed = player.readOpenMails();
  EXPECT_TRUE(listed.at(0).seen);
  EXPECT_FALSE(listed.at(1).seen);

  // It is now 1020, the very moment of mail 1's expiry, which already counts as expired.
  engine::Clock::advance(10);
  EXPECT_FALSE(player.getPlayerHasNewMail());
  EXPECT_TRUE(player.m_mailExpired);
}

TEST_F(PlayerStateTest, TheDailyRedPointsShowWhatCanBeTaken) {
  config.signMonths = {{{}, {{.days = 3}, {.days = 7}}}};
  EXPECT_FALSE(player.synPlayerSignInfo());
  player.m_sign = {.receive_reward = {3}, .sign_day = 5, .now_time = 1, .is_sign_today = true};
  EXPECT_FALSE(player.synPlayerSignInfo());
  player.m_sign.sign_day = 7;
  EXPECT_TRUE(player.synPlayerSignInfo());

  config.activities = {{.task_id = 5, .task_name = "", .completion_times = 2}};
  config.activityBoxes = {{.points = 30}};
  EXPECT_FALSE(player.synPlayerActivityInfo());
  // Completions are counted by the task's position in the table, while the log of taken rewards
  // holds its id, 5. The point shows for a finished task that is not in the log, and again once
  // the 30 points of the box are reached.
  player.m_activity.task_completion_times[0] = 2;
  EXPECT_TRUE(player.synPlayerActivityInfo());
  player.m_activity.task_log = {5};
  EXPECT_FALSE(player.synPlayerActivityInfo());
  player.m_activity.total_active_num = 30;
  EXPECT_TRUE(player.synPlayerActivityInfo());
}

class MiningTest : public PlayerTest {
 protected:
  static constexpr auto kArea = _MINE_AREA_TYPE::First;
  static constexpr unsigned kBomb = 5;

  void SetUp() override {
    // The base must come first, because it empties the config and would wipe a bomb set before it.
    PlayerTest::SetUp();
    _s_BOMB_CONFIG& bomb = config.bombs[kBomb];
    bomb.hurt = 30;
    bomb.carry_limit = 5;
    bomb.recover_interval_time = 60;
    bomb.form = {{0, 0}, {0, 2}, {1, 1}, {0, -2}, {-2, 0}};
    map = player.getGeocachMapInfo(kArea);
    for (auto& row : map->slots) row.fill({_MAP_SLOT::kStone, _MAP_SLOT::kClosed, 20});
  }

  // Queues a press and resolves the oldest one waiting, which is this one only if the queue was
  // empty. Bomb 0 is a plain tap.
  KZPlayer::MineChanges press(unsigned bomb, int row, int column) {
    KZPlayer::MineChanges changes;
    player.pushGeocachBoomData({kArea, bomb, row, column});
    player.onPressGeocachData(changes, true);
    return changes;
  }

  _MINE_MAP_INFO* map = nullptr;
};

TEST_F(MiningTest, ABlastStopsAtBarriersAndEdgesAndOpensWeakerSlots) {
  map->slots[3][2].slot_type = _MAP_SLOT::kBarrier;
  map->slots[1][1].slot_hp = 50;
  // The form holds offsets of row and column from (3, 1). (3, 3) lies behind the barrier at (3, 2)
  // and (3, -1) is off the map, so neither is reported. (4, 2) drops from 20 to 0 and opens, and
  // (1, 1) keeps 50 - 30 = 20. The first entry names the bomb, not a slot.
  EXPECT_THAT(press(kBomb, 3, 1), ElementsAre(Change(kBomb, 0, false), Change(3, 1, false),
                                              Change(4, 2, false), Change(1, 1, false)));
  EXPECT_EQ(map->slots[4][2].slot_hp, 0U);
  EXPECT_EQ(map->slots[4][2].slot_status, _MAP_SLOT::kOpened);
  EXPECT_EQ(map->slots[1][1].slot_hp, 20U);
}

TEST_F(MiningTest, TapsCollectPropsBeatMonstersAndOpenTheExit) {
  map->slots[0][0] = {_MAP_SLOT::kProp, _MAP_SLOT::kOpened, 0, 31};
  map->slots[0][1] = {_MAP_SLOT::kMonster, _MAP_SLOT::kOpened, 0, 0, true};
  EXPECT_EQ(press(0, 0, 0).back(), Change(0, 0, true));
  EXPECT_EQ(player.getPropNum(31), 1);
  // The first tap beats the monster and leaves the exit shut; a second tap on the same slot opens
  // it.
  EXPECT_EQ(press(0, 0, 1).back(), Change(0, 1, true));
  EXPECT_FALSE(map->exit_open);
  EXPECT_EQ(press(0, 0, 1).back(), Change(0, 1, false));
  EXPECT_TRUE(map->exit_open);
}

TEST_F(MiningTest, RepliesResolveTheOldestPress) {
  player.pushGeocachBoomData({kArea, 0, 1, 1});
  player.pushGeocachBoomData({kArea, 0, 2, 2});
  // This drops (1, 1). The press on (3, 3) then waits behind (2, 2), so (2, 2) is resolved and (3,
  // 3) stays pending.
  player.popGeocachBoomData();
  EXPECT_EQ(press(0, 3, 3).back(), Change(2, 2, false));
  std::tuple<int, int> pending;
  player.getGeocahcDigIndex(pending);
  EXPECT_EQ(pending, std::tuple(3, 3));
}

TEST_F(MiningTest, BombStocksNeitherWrapNorOverfill) {
  // The count is unsigned, so one less than none would wrap to a huge number; with either flag it
  // must stop at 0.
  player.updateBombInfo(kBomb, -1, true);
  const _BOMB_INFO* stock = player.getBombInfo(kBomb);
  EXPECT_EQ(stock->remain_count, 0U);
  player.updateBombInfo(kBomb, -1, false);
  EXPECT_EQ(stock->remain_count, 0U);
  // The recovery time runs out, so one bomb is added and the timer starts again at 60. Adding 9 to
  // that 1 then stops at the carry limit of 5.
  player.updateBombTime(kBomb, -1);
  EXPECT_EQ(stock->remain_count, 1U);
  EXPECT_EQ(stock->recover_remain_time, 60U);
  player.updateBombInfo(kBomb, 9, true);
  EXPECT_EQ(stock->remain_count, 5U);
}

}  // namespace
