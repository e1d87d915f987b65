/*
 * Plays idle fights on the game's own screens against a test server, then compares what the client
 * shows with what the server has stored. A test logs in a veteran, opens the fight screen and
 * follows it from the countdown named "Finding" through the fight to its drops. Between those
 * points it may change the role on the server, refuse a request or push a fight log of its own
 * making. What a screen reads when it is built has to be set while another screen is open. The
 * last test leaves the screens out and steps the replay's clock by hand.
 */
#include "model/player/KZPlayer.h"
#include "protocol/GameProtocol.pb.h"
#include "tests/scenario/ScenarioTest.h"
#include "tests/support/Looks.h"
#include "view/battle/ReplayClock.h"

namespace {

using server::Role;

class IdleFight : public ScenarioTest {
 protected:
  static KZPlayer& player() { return *KZPlayer::getInstance(); }
  // The id comes from the client's own player, so the helpers that address the server by role are
  // called after a login.
  static unsigned roleId() { return player().getPlayerInfo()->role_id; }
  Role stored() { return server().role(roleId()); }
  int fightsAsked() { return server().gateway().requestCount(Msg_On_Hook_Fight_Req); }

  void openFight() {
    loginVeteran();
    tap("Fight_Button");
    until("Finding");
  }

  // The edit is made to the server's role. The refresh and the short wait come after it, so that
  // the game has run on for a tenth of a second before the caller's next step.
  void changeRole(const std::function<void(Role&)>& change) {
    server().editRole(roleId(), change);
    server().refresh(roleId());
    wait(0.1f);
  }

  // Shows the screen anew, on the stage of that goal.
  void startGoal(
      unsigned taskId, const std::function<void(Role&)>& change = [](Role&) {}) {
    // The fight screen is left first and opened again at the end, so it is built after the role
    // has its new goal and stage.
    tap("Knapsack_Button");
    changeRole([&](Role& role) {
      role.startTask(server::tables().tasks.at(taskId));
      // The stage is taken from the task, so the task has to be started before this line. The
      // caller's change comes last and works on the finished set-up, for example to advance the
      // new goal's count.
      role.player().set_hook_level_id(role.taskLevel());
      change(role);
    });
    tap("Fight_Button");
  }

  // Waits for a fight to appear and then to end. Called in the middle of a fight, it returns at
  // the end of that one.
  void watchFight() {
    until("BloodBar");
    gone("BloodBar");
  }

  // The button pulses, so it never comes to rest under the finger.
  void tapGoalButton() { tapAt(node("Button_LevelGoalBtn").getWorldCenter()); }

  // It takes effect when the screen is built.
  static void setInterval(int seconds) {
    ConfigData::getInstance()->levels.at(player().getHookLevel()).interval_time = seconds;
  }

  // Shown as the countdown begins, when no request is out.
  void pushFight(const std::vector<std::pair<unsigned, gameobj::FightItemInfo>>& records) {
    gameproto::PBFightLog log;
    // The tests that send this result wait for "Defeat" as the sign that the replay has reached
    // its end.
    log.set_fight_result(2);
    log.add_enemy_ids(21001);
    // Records and times travel in two parallel lists, and a record's time is the one at the same
    // index. Times count tenths of a second, so 79 is 7.9 seconds into the fight.
    for (const auto& [time, record] : records) {
      *log.add_fight_log() = record;
      log.add_seq_times(time);
    }
    server().push(roleId(), {ReplyCode::HookFight, log});
  }

  static gameobj::FightItemInfo strike(int hurt, int effect = 1, int suckBlood = 0) {
    gameobj::FightItemInfo record;
    record.set_attack_camp(1);
    record.set_hurt(hurt);
    record.set_injurter_effect(effect);
    record.set_suck_blood(suckBlood);
    return record;
  }
};

// Compares payment for fights that are watched with payment for those fought while another screen
// is open. The numbers to compare with are read after leaving the screen, so that they cover the
// time away.
TEST_F(IdleFight, FightsFollowOneAnotherAndPayOnceWatchedOrNot) {
  openFight();
  const int coins = player().getCoinNum(ItemChildType::Coin);
  for (int fight = 0; fight < 4; ++fight) watchFight();
  EXPECT_GT(player().getCoinNum(ItemChildType::Coin), coins);
  // The client keeps its own count of the goal's progress. A fight counted twice, or not at all,
  // on one side would make the two numbers differ.
  EXPECT_EQ(player().getStoryTask()->targets.at(0).dyn_data,
            stored().state.task().task_tag().dyn_data());

  // Left in the middle of a fight, with a refusal and a level-up to come while it is away.
  until("BloodBar");
  tap("Knapsack_Button");
  const int asked = fightsAsked();
  const int power = player().getPlayerFight();
  // One refused request must not end the chain of fights: the next check still wants more than 50
  // requests in 300 seconds, which is one in less than six seconds on average.
  server().gateway().refuseNext(Msg_On_Hook_Fight_Req);
  wait(300);
  EXPECT_GT(fightsAsked(), asked + 50);
  EXPECT_GT(player().getPlayerFight(), power);

  tap("Fight_Button");
  watchFight();
  expect("Text_LevelGoalVal", language("levelTaskFinish"));
  expectServerAgrees();
}

TEST_F(IdleFight, TheScreenShowsItsStatedLooks) {
  openFight();
  const engine::Size view = node("view_hook_fight_kz").getContentSize();
  const engine::Size button = node("Button_LevelGoalBtn").getContentSize();
  const float goalWidth = node("Text_LevelGoalVal").getContentSize().width;
  // The list holds the looks that differ, so an empty one means that all of them match. Sizes are
  // measured on the live nodes rather than written down: with a button 200 wide and a goal text
  // 300 wide, the goal's background has to be 100 + 300 + 50 = 450 wide.
  EXPECT_THAT(
      tests::departures(*this,
                        {
                            {"view_hook_fight_kz/Finding", "position",
                             tests::lookPair(view.width * 0.5f, view.height * 0.6f)},
                            {"view_hook_fight_kz", "anchor", "0.5, 0.5"},
                            {"view_hook_fight_kz", "position", "0, 0"},
                            {"view_level_goal_kz", "z", "1"},
                            {"KZStageSelectItemView", "anchor", "0, 0"},
                            {"KZStageSelectItemView", "position", "0, 0"},
                            {"KZStageSelectItemView/frontBtn", "position",
                             tests::lookPair(view.width * 0.25f, 80)},
                            {"KZStageSelectItemView/behindBtn", "position",
                             tests::lookPair(view.width * 0.75f, 80)},
                            {"view_hook_fight_kz/Finding", "z", "1"},
                            {"Finding/GlyphLabel", "position", "0, 150"},
                            {"Finding/GlyphLabel", "anchor", "0.5, 0.5"},
                            {"FightPosView", "anchor", "0, 0"},
                            {"FightPosView", "size", tests::lookPair(view.width, view.height)},
                            {"self_hurt_pos", "z", "10"},
                            {"enemy_hurt_pos", "z", "10"},
                            {"SelfSkillPos", "z", "10"},
                            {"EnemySkillPos", "z", "10"},
                            {"Text_LevelGoalBtn", "outline", "33, 51, 69 / 3"},
                            {"Image_LevelGoalBg", "size",
                             tests::lookPair(button.width * 0.5f + goalWidth + 50, 64)},
                        }),
      testing::IsEmpty());
  // A caster's place is read once and leaves the tree.
  EXPECT_EQ(node("FightPosView").getChildByName("attack_pos"), nullptr);

  until("BloodBar");
  const std::string named = text("MonsterName");
  const s_HERO* monster = nullptr;
  // Which monster comes is not fixed, so it is found by building the label's text for each one in
  // the table, such as "LV5:Name", and comparing it with the text shown.
  for (const auto& [id, unit] : ConfigData::getInstance()->monsters) {
    if (fmt::format("LV{}:{}", unit.lv, unit.name) == named) monster = &unit;
  }
  // Has to stop the test here, because the looks below read the monster's strength through this
  // pointer.
  ASSERT_TRUE(monster) << named;
  EXPECT_THAT(
      tests::departures(*this,
                        {
                            {"Image_flowerright", "scale",
                             monster->strength_type == s_HERO::Normal ? "1" : "-1, 1"},
                            {"Self_FightNum/Sprite", "picture", "fighting_font.png"},
                            {"Self_FightNum/Sprite", "anchor", "1, 0.5"},
                            {"Self_FightNum/Sprite", "scale", "0.9"},
                            {"Self_FightNum/Sprite/GlyphLabel", "anchor", "0, 0.5"},
                            {"shadeNode/KZHeroSkeleton", "scale", "0.9"},
                            {"shadeNode/KZHeroSkeleton/SkeletonAnimation", "anchor", "0, 0"},
                        }),
      testing::IsEmpty());

  // A coin's picture is 80 wide, so it and its shadow are drawn half as wide again.
  until("WinCoinDrop0");
  // Sprite[0], the shadow, is stretched in width alone, while Sprite[1], the coin, grows both
  // ways. The drop's own size is the widened picture: 80 * 1.5 = 120.
  EXPECT_THAT(tests::departures(*this,
                                {
                                    {"WinCoinDrop0", "size", "120, 120"},
                                    {"WinCoinDrop0", "anchor", "0.5, 0.5"},
                                    {"WinCoinDrop0/Sprite[0]", "picture", "drop_shadow.png"},
                                    {"WinCoinDrop0/Sprite[0]", "scale", "1.5, 1"},
                                    {"WinCoinDrop0/Sprite[1]", "picture", "drop_gold.png"},
                                    {"WinCoinDrop0/Sprite[1]", "scale", "1.5"},
                                }),
              testing::IsEmpty());
}

TEST_F(IdleFight, DropsAreCollectedByATapOrByThemselves) {
  openFight();
  watchFight();
  // Counted as soon as the fight has ended, before drops begin to leave by themselves. The next
  // count must be lower by exactly one, so the pause after the tap has to be long enough for the
  // tapped drop to go and too short for the others.
  const int lying = count("KZDropsView");
  ASSERT_GE(lying, 10);
  tapOver("WinExpDrop0");
  wait(0.7f);
  EXPECT_EQ(count("KZDropsView"), lying - 1);
  gone("WinCoinDrop0", 5);
}

// Follows a boss goal through its whole course: challenge, victory, handing in, prize, next stage.
// The steps depend on each other, since the button that leads to the next stage is used only after
// the goal has been handed in.
TEST_F(IdleFight, ABossIsBeatenItsGoalHandedInAndTheNextStageEntered) {
  openFight();
  startGoal(50020);
  expect("Text_LevelGoalVal", "Beat the Magma Golem 0/1");
  const engine::Size boss = node("Image_LGoalBoss").getContentSize();
  // The frame around the boss is 20 wider and 10 higher than its picture and shares its position.
  // The goal button's picture is checked here and again after the victory, when it must have
  // changed.
  EXPECT_THAT(tests::departures(*this,
                                {
                                    {"Panel_ChallBoss/RankClassSelect", "size",
                                     tests::lookPair(boss.width + 20, boss.height + 10)},
                                    {"Panel_ChallBoss/RankClassSelect", "position",
                                     tests::lookPair(node("Image_LGoalBoss").getPositionX(),
                                                     node("Image_LGoalBoss").getPositionY())},
                                    {"Button_LevelGoalBtn", "picture", "btn_goalNormal.png"},
                                }),
              testing::IsEmpty());
  tap("Panel_ChallBoss");
  watchSpecialFight();
  expect("Text_LevelGoalVal", language("levelTaskFinish"));
  EXPECT_FALSE(shows("Panel_ChallBoss"));
  EXPECT_THAT(tests::departures(*this,
                                {
                                    {"Button_LevelGoalBtn", "picture", "btn_completeNormal.png"},
                                    {"Text_LevelGoalBtn", "outline", "69, 45, 0 / 3"},
                                }),
              testing::IsEmpty());
  EXPECT_EQ(count("Button_LevelGoalBtn/ReachedLight"), 1);

  tapGoalButton();
  // Handing in takes the goal's panel away at once, while the prizes have to go before the
  // countdown is waited for.
  gone("view_level_goal_kz", 1);
  gone("KZAwardShowView");
  until("Finding");
  // The first attempt to change stage is refused. The button has to come back after the tip, and
  // the second tap goes through.
  server().gateway().refuseNext(Msg_Update_Hook_Level_Req);
  tap("behindBtn");
  untilTip("serverError1");
  until("behindBtn");
  tap("behindBtn");
  expect("Text_LevelGoalVal", "Defeat Bone Archers 0/18");
  expect("LevelName", "Valley of Bones");
  watchFight();
  expectServerAgrees();
}

TEST_F(IdleFight, AFullBagHoldsBackTheGoalsPrizes) {
  openFight();
  startGoal(50017, [](Role& role) {
    // Advances the goal's count far enough for its button to hand the goal in.
    role.advanceTask(TaskTarget::Monsters, 21201, 99);
    // With a limit of one the bag has no room for the prizes.
    role.player().set_equip_limit(1);
  });
  tapGoalButton();
  untilTip("bagcounttip");
  EXPECT_TRUE(shows("Panel_LevelDesc"));
  // No request was made at all, so the client itself held the goal back and the server was not
  // asked.
  EXPECT_EQ(server().gateway().requestCount(Msg_Finish_Task_Req), 0);
}

// The replay's clock stops at the last record's time, however long its hit takes to land.
TEST_F(IdleFight, TheNextCountdownIsTheIntervalLessTheReplaysWholeSeconds) {
  openFight();
  // The last record comes at 79 tenths, which is 7 whole seconds. An interval of 10 leaves 10 - 7
  // = 3 and one of 30 leaves 23. An interval of 8 would leave 1, but 3 is expected, so the
  // countdown has a least value.
  for (const auto& [interval, countdown] : {std::pair{10, 3}, {8, 3}, {30, 23}}) {
    tap("Knapsack_Button");
    setInterval(interval);
    tap("Fight_Button");
    until("Finding");
    // The numbers are written to the log at debug level, so the level and the capture are both set
    // before the fight is pushed.
    setLogLevel(LogLevel::Debug);
    testing::internal::CaptureStderr();
    pushFight({{10, strike(10)}, {40, strike(20, 2)}, {79, strike(30, 1, 5)}});
    until("Defeat", 15);
    // Ends the capture in the same round, because the test library allows one capture of stderr at
    // a time and the next round starts another.
    const std::string logged = testing::internal::GetCapturedStderr();
    setLogLevel(LogLevel::Warning);
    // The first figure tells the kind of number and the second its amount. strike(20, 2) gives "2
    // : 20", while strike(30, 1, 5) gives two lines, "1 : 30" for the hit and "5 : 5" for the
    // blood it sucks.
    for (const char* number : {"KZFightView: 1 : 10", "KZFightView: 2 : 20", "KZFightView: 1 : 30",
                               "KZFightView: 5 : 5"})
      EXPECT_THAT(logged, testing::HasSubstr(number));
    until("Finding", 5);
    EXPECT_EQ(text("Finding"), std::to_string(countdown)) << interval;
  }
}

// A fight log holds off a failure until the next countdown, shown or not.
TEST_F(IdleFight, AFailureIsIgnoredUntilTheFightThatCameIsCountedOut) {
  // Logs in without opening the fight screen, since the interval has to be set before that screen
  // is built.
  loginVeteran();
  setInterval(30);
  tap("Fight_Button");
  until("Finding");
  tap("Knapsack_Button");
  const int asked = fightsAsked();
  // Waits for a request sent while the screen is away. The limit of 35 seconds covers one interval
  // of 30 and some delay.
  untilTrue([&] { return fightsAsked() > asked; }, 35);
  wait(1);
  server().push(roleId(), {ReplyCode::HookFightFailed});
  // Together with the second before the failure, 21 of the 30 seconds have passed, so a new
  // request now could come only from the failure. The next one is then due within the following
  // 15.
  wait(20);
  EXPECT_EQ(fightsAsked(), asked + 1);
  untilTrue([&] { return fightsAsked() > asked + 1; }, 15);
}

TEST_F(IdleFight, ALogThatCannotBePlayedStillEnds) {
  struct Record {
    unsigned camp, index, skill;
  };
  // In turn: an enemy but no records, records but no enemy, and two logs with camps, attacker
  // indexes or ids that the other tests do not use. Each must still lead to "Defeat" and a new
  // countdown.
  const std::vector<std::pair<std::vector<unsigned>, std::vector<Record>>> logs{
      {{21001}, {}},
      {{}, {{1, 0, 0}, {2, 0, 0}}},
      {{99999}, {{2, 0, 62001}, {1, 1, 0}}},
      {{21001}, {{0, 0, 0}, {3, 0, 60001}, {1, 9, 0}, {1, 0, 99999}}},
  };
  openFight();
  for (const auto& [enemies, records] : logs) {
    gameproto::PBFightLog log;
    log.set_fight_result(2);
    log.mutable_enemy_ids()->Add(enemies.begin(), enemies.end());
    for (const Record& record : records) {
      auto& item = *log.add_fight_log();
      item.set_attack_camp(record.camp);
      item.set_attacker_idx(record.index);
      item.set_skill_id(record.skill);
      // The record has already been added, so the size counts from 1 and the times are 7, 14, 21
      // and 28 tenths.
      log.add_seq_times(7 * log.fight_log_size());
    }
    server().push(roleId(), {ReplyCode::HookFight, log});
    until("Defeat", 15);
    until("Finding", 5);
  }
  // After the pushed logs the client must still ask for fights by itself.
  const int asked = fightsAsked();
  untilTrue([&] { return fightsAsked() > asked; }, 6);
}

// A server that lies may send any numbers: the hits are shown and counted without overflowing.
TEST_F(IdleFight, ALogOfExtremeNumbersStillEnds) {
  constexpr int kLeast = std::numeric_limits<int>::min();
  constexpr int kMost = std::numeric_limits<int>::max();
  openFight();
  gameproto::PBFightLog log;
  log.set_fight_result(2);
  log.add_enemy_ids(21001);
  log.mutable_self_camp_info()->set_total_hp(kMost);
  // The largest unsigned total does not fit into an int, unlike the one given to the player's
  // camp.
  log.mutable_enemy_camp_info()->set_total_hp(std::numeric_limits<uint32_t>::max());
  for (const int hurt : {kLeast, kMost, kLeast, kMost}) {
    auto& item = *log.add_fight_log();
    // The size is 1 for the first record, so the camps go 1, 2, 1, 2. Camp 1 thus strikes twice
    // with the least number and camp 2 twice with the greatest, and either pair adds up to more
    // than an int can hold.
    item.set_attack_camp(2 - log.fight_log_size() % 2);
    item.set_hurt(hurt);
    item.set_suck_blood(kMost);
    item.set_back_hurt(kMost);
    log.add_seq_times(7 * log.fight_log_size());
  }
  server().push(roleId(), {ReplyCode::HookFight, log});
  until("Defeat", 15);
  until("Finding", 5);
}

// Records are told apart by their hurt. Each step: the seconds that pass, the record that is then
// given (0 for none), and where the clock stands.
TEST(ReplayClock, GivesOneRecordAtATimeAndStopsAtTheLastTime) {
  struct Step {
    float seconds;
    int given;
    float clock;
    bool over;
  };
  const auto play = [](const std::vector<unsigned>& times, int records,
                       const std::vector<Step>& steps) {
    _HOOK_FIGHT_LOG log;
    log.seq_times = times;
    // Hurts are numbered from 1, which leaves 0 free to mean that no record was given.
    for (int i = 1; i <= records; ++i) log.fight_items.push_back({.hurt = i});
    ReplayClock clock(log);
    for (size_t i = 0; i < steps.size(); ++i) {
      // With times 25, 28 and 29, a step of 0.5 from 2.5 seconds passes both 2.8 and 2.9. It gives
      // the second record alone and leaves the clock at 2.8, so the third is still to come.
      const std::optional<_FIGHT_INFO> record = clock.advance(steps[i].seconds);
      EXPECT_EQ(record ? record->hurt : 0, steps[i].given) << i;
      // The clock does not always stand on a record's time: the step from 2.85 that passes just
      // 2.9 gives its record and leaves the clock at 2.95.
      EXPECT_FLOAT_EQ(clock.seconds(), steps[i].clock) << i;
      // Giving the last record does not end the replay. With times 0 and 5 the second step gives
      // the last record and is not over; the third gives none and is.
      EXPECT_EQ(clock.isOver(), steps[i].over) << i;
    }
  };
  // A late first record plays at once; a long frame plays only the first that it passed; a time
  // beyond the records is waited for, and ends the replay.
  play({25, 28, 29, 60}, 3,
       {{0.016f, 1, 2.5f, false},
        {0.5f, 2, 2.8f, false},
        {0.05f, 0, 2.85f, false},
        {0.1f, 3, 2.95f, false},
        {1, 0, 3.95f, false},
        {2.1f, 0, 6.05f, true}});
  // Below a tenth of a second the next record is due at once; the call after the last ends it.
  play({0, 5}, 2, {{0.016f, 1, 0, false}, {0.016f, 2, 0.5f, false}, {0.016f, 0, 0.516f, true}});
  // A record without a time never plays.
  play({3}, 2, {{0.016f, 1, 0.3f, false}, {5, 0, 5.3f, true}});
}

}  // namespace
