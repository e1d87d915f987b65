/*
 * Plays scripted battle logs through the fight screen and its quick challenges, then the
 * challenges on their own. A log from victory() goes to start(), whose callback counts in m_ends
 * how often the fight reports its end; the tests read the blood bars, the energy ring and the
 * bonus meanwhile. currentChallenge() finds which challenge is up, and the slide, tap and hold
 * helpers take their places from its nodes, so they need one on the screen. ChallengeTest reuses
 * those helpers without a fight: it puts a challenge straight into the scene and acts as its
 * delegate to collect the grades.
 */
#include "controller/battle/KZQTEFightController.h"
#include "tests/scenario/ScenarioTest.h"
#include "tests/support/Looks.h"
#include "view/battle/qte/QTECountClick.h"
#include "view/battle/qte/QTEGoBack.h"
#include "view/battle/qte/QTEHold.h"
#include "view/battle/qte/QTESequenceClick.h"
#include "view/battle/qte/QTESequenceConnection.h"

namespace {

using Kinds = _KZ_QTE_FIGHT_TYPE;
using Grade = QTEViewDelegate::QTEGrade;

constexpr unsigned kTreant = 21008;
// Ten of the 1000 points that victory() gives a camp, so one record takes a hundredth of the
// enemy's bar. kSkill hurts as much, so a test can mix the two and still foretell the bar by
// counting records.
constexpr _FIGHT_INFO kStrike{.attack_camp = 1, .attacker_idx = 0, .hurt = 10};
constexpr _FIGHT_INFO kSkill{.attack_camp = 1, .skill_id = 60001, .attacker_idx = 0, .hurt = 10};

// A victory in which the records follow each other by that many tenths of a second.
_HOOK_FIGHT_LOG victory(std::vector<_FIGHT_INFO> records, unsigned gap = 10) {
  _HOOK_FIGHT_LOG log;
  log.fight_result = 1;
  log.self_camp.total_hp = log.enemy_camp.total_hp = 1000;
  log.enemy_ids = {kTreant};
  log.fight_items = std::move(records);
  // Three records with a gap of 10 land at 1, 11 and 21; with a gap of 0 they share the time 1.
  // The loop goes by log.fight_items, as the argument has been moved from.
  for (unsigned i = 0; i < log.fight_items.size(); ++i) log.seq_times.push_back(1 + i * gap);
  return log;
}

class SpecialFightTest : public ScenarioTest {
 protected:
  void SetUp() override { loginVeteran(); }

  void start(const _HOOK_FIGHT_LOG& log, Kinds::Enum kind = Kinds::Adventure) {
    KZQTEFightController::start(
        kind, log, [this] { ++m_ends; }, "ruins.jpg", "The Vault");
  }

  Node& inFight(const std::string& name) { return *node("ctr_qte_fight_kz").find(name); }
  float energy() { return static_cast<ProgressTimer&>(inFight("EnergyRing")).getPercentage(); }

  void castFreeSkill() {
    // A tap before the ring is full does nothing, so the wait must come first.
    untilTrue([this] { return energy() == 100; });
    tap("FreeSkill_Button");
  }

  // The buttons of the challenge that is up.
  Vec2 placeOf(size_t button) {
    Node& challenge = node(currentChallenge());
    // Some layouts keep their buttons under ButtonPanel, others under QTESClikCSB; a null from the
    // first lookup leads to the second.
    Node* panel = challenge.findByName("ButtonPanel");
    if (!panel) panel = challenge.find("QTESClikCSB");
    return panel->getChildren().at(button)->getWorldCenter();
  }

  void slideOver(const std::vector<size_t>& buttons) {
    pressAt(placeOf(buttons.front()));
    // Starts with the first button again, so even a path of one, such as {0}, has a move between
    // its press and its release. The list must not be empty.
    for (size_t button : buttons) moveTo(placeOf(button));
    release();
  }

  void tapInOrder(const std::vector<size_t>& buttons) {
    wait(1);
    for (size_t button : buttons) tapAt(placeOf(button));
  }

  void tapButton(int times) {
    wait(0.3f);
    // Looked up once, before the first tap: the button may vanish with the tap that completes the
    // challenge, and a lookup for the remaining ones would then fail.
    const Vec2 button = node("qte_btn").getWorldCenter();
    for (int i = 0; i < times; ++i) tapAt(button);
  }

  void holdButton(float seconds) {
    wait(0.3f);
    pressAt(node("qte_btn").getWorldCenter());
    wait(seconds);
    release();
  }

  std::string currentChallenge() {
    for (const char* name :
         {"QTESequenceLink", "QTESequenceClick", "QTESlide", "QTECountClick", "QTEHoldClik"}) {
      if (shows(name)) return name;
    }
    return {};
  }

  // Plays the five challenges of the free skill as they come, and returns the bonus.
  std::string playChallenges(bool best) {
    // Keyed by node name, so that nothing rests on the order in which the challenges come. The
    // lesser plays stop short: two points of four, one tap of four, a slide without its way back,
    // 7 presses for 8, half a second for 1.6.
    const std::map<std::string, std::function<void()>> plays = {
        {"QTESequenceLink",
         [&] {
           best ? slideOver({0, 1, 2, 3}) : slideOver({0, 1});
         }},
        {"QTESequenceClick",
         [&] {
           best ? tapInOrder({0, 1, 2, 3}) : tapInOrder({0});
         }},
        {"QTESlide",
         [&] {
           best ? slideOver({0, 1, 0}) : slideOver({0, 1});
         }},
        {"QTECountClick", [&] { tapButton(best ? 8 : 7); }},
        {"QTEHoldClik", [&] { holdButton(best ? 1.6f : 0.5f); }},
    };
    for (size_t played = 0; played < plays.size(); ++played) {
      untilTrue([this] { return !currentChallenge().empty(); });
      const std::string name = currentChallenge();
      plays.at(name)();
      // Without this the next round could find the same challenge still on the screen and play it
      // twice.
      gone(name);
    }
    return static_cast<GlyphLabel&>(inFight("BonusCounter")).getString();
  }

  void expectOneCleanEnd() {
    watchSpecialFight();
    // Time enough for a second call of the callback to be counted, if one were to come.
    wait(5);
    EXPECT_EQ(m_ends, 1);
    EXPECT_FALSE(shows("QTE_Mask"));
  }

  // Counted rather than flagged, so that a fight that ends twice is told from one that ends once.
  // It starts at zero in each test, as gtest builds a new fixture for it.
  int m_ends = 0;
};

TEST_F(SpecialFightTest, ShowsEveryKindOfHitAndSkipsRecordsWithoutAFigure) {
  // Both camps start with 1000. The first record takes 300 from the enemy and 200 back from the
  // player's side: 800 against 700. The second takes 300 from the player's side and returns 50 to
  // the enemy: 500 against 750. The third heals the player's side by its 100, and the fourth moves
  // neither bar, which gives 600 against 750, or 0.6 and 0.75.
  _HOOK_FIGHT_LOG log = victory({
      {.attack_camp = 1, .attacker_idx = 0, .hurt = 300, .back_hurt = 200, .injurter_effect = 2},
      {.attack_camp = 2, .skill_id = 62003, .attacker_idx = 0, .hurt = 300, .suck_blood = 50},
      {.attack_camp = 1, .attacker_effect = 1, .skill_id = 60012, .attacker_idx = 2, .hurt = 100},
      {.attack_camp = 1, .attacker_idx = 1, .hurt = 500, .injurter_effect = 3},
      {.attack_camp = 3, .attacker_idx = 0, .hurt = 500},
      {.attack_camp = 1, .attacker_idx = 9, .hurt = 500},
      {.attack_camp = 2, .skill_id = 62003, .attacker_idx = 1, .hurt = 500},
  });
  // Gives the last record's attacker_idx of 1 an id to point at. That record, the one of camp 3
  // and the one of attacker 9 must leave no trace; a single 500 of theirs would spoil the bars.
  log.enemy_ids.push_back(999);
  start(log);
  expect("ctr_qte_fight_kz/LevelName", "The Vault");
  until("skill_card_name");
  until("KZFightEndView");
  EXPECT_FLOAT_EQ(inFight("LeftBloodBar").getScaleX(), 0.6f);
  EXPECT_FLOAT_EQ(inFight("RightBloodBar").getScaleX(), 0.75f);
  expectOneCleanEnd();
}

TEST_F(SpecialFightTest, TheScreenShowsItsStatedLooks) {
  start(victory({kStrike}));
  until("QTE_Mask");
  // Whether the right flower is mirrored depends on the monster's strength, so the expected scale
  // is taken from the config.
  const s_HERO& treant = config()->monsters.at(kTreant);
  EXPECT_THAT(tests::departures(
                  *this,
                  {
                      {"QTE_Mask", "z", "100"},
                      {"QTE_Mask/Sprite", "picture", "QTE_Fight.png"},
                      {"QTE_FightLayer", "anchor", "0.5, 0.5"},
                      {"ctr_qte_fight_kz/SelfSkillPos", "z", "10"},
                      {"ctr_qte_fight_kz/EnemySkillPos", "z", "10"},
                      {"EnergyRing", "scale", "2"},
                      {"Image_flowerright", "scale",
                       treant.strength_type == s_HERO::Normal ? "1" : "-1, 1"},
                      {"ctr_qte_fight_kz/Self_FightNum/Sprite", "picture", "fighting_font.png"},
                      {"ctr_qte_fight_kz/Self_FightNum/Sprite", "anchor", "1, 0.5"},
                      {"ctr_qte_fight_kz/Self_FightNum/Sprite", "scale", "0.9"},
                  }),
              testing::IsEmpty());
  EXPECT_EQ(node("ctr_qte_fight_kz").findByName("SkillLoadingBar"), nullptr);
  EXPECT_EQ(node("ctr_qte_fight_kz").findByName("qtehero_Panel")->getLocalZOrder(), 2);

  until("Victory");
  wait(0.3f);
  EXPECT_THAT(tests::departures(*this,
                                {
                                    {"KZFightEndView", "opacity", "180"},
                                    {"KZFightEndView", "color", "0, 0, 0"},
                                    {"Victory", "picture", "fightWin.png"},
                                    {"Victory", "scale", "3"},
                                }),
              testing::IsEmpty());
}

TEST_F(SpecialFightTest, RecordsAtTheSameTimeAllLand) {
  // Four records of 10 take 40 of 1000, hence 0.96. A fight that took one record for each time
  // would stop at 0.99.
  start(victory({kStrike, kStrike, kSkill, kStrike}, 0));
  until("KZFightEndView");
  EXPECT_FLOAT_EQ(inFight("RightBloodBar").getScaleX(), 0.96f);
}

TEST_F(SpecialFightTest, AWoundedExpeditionBossStartsWithWhatItHasLeft) {
  // The monster's own 2500 is the full bar and the log's total of 1000 is what is left: 1000 /
  // 2500 = 0.4. The log has no records, so no hit can account for the shorter bar.
  config()->monsters.at(kTreant).init[s_ATTRIBUTE_ITEM_TYPE::Hp] = 2500;
  start(victory({}), Kinds::Expedition);
  untilSpecialFightRuns();
  EXPECT_TRUE(inFight("RightBloodBar").isVisible());
  EXPECT_FLOAT_EQ(inFight("RightBloodBar").getScaleX(), 0.4f);
  expect("ctr_qte_fight_kz/MonsterName", "Elder Treant");
  skipSpecialFight();
  EXPECT_EQ(m_ends, 1);
}

TEST_F(SpecialFightTest, SkippingWithAnEffectInFlightEndsOnce) {
  start(victory({kSkill}));
  until("ctr_qte_fight_kz/KZSkillSkeleton");
  tap("BtnExitQTEFight");
  expectOneCleanEnd();
}

TEST_F(SpecialFightTest, PerfectChallengesEarnEveryBonusAndTheHeroesFightOn) {
  std::vector<_FIGHT_INFO> records(30, kStrike);
  // Records 8, 11 and so on up to 29, eight in all, become skills. The first eight stay strikes,
  // so that no record's skill holds up the free skill while the ring fills.
  for (size_t i = 8; i < records.size(); i += 3) records[i] = kSkill;
  start(victory(records));
  untilSpecialFightRuns();
  tap("FreeSkill_Button");
  EXPECT_FALSE(shows("QTE_Mask")) << "the ring is not full yet";
  castFreeSkill();
  EXPECT_EQ(playChallenges(true), "105");
  until("KZFightEndView", 120);
  // 30 records of 10 take 300 of 1000. The bonus leaves no mark here, as the log alone decides the
  // bar.
  EXPECT_FLOAT_EQ(inFight("RightBloodBar").getScaleX(), 0.7f);
  expectOneCleanEnd();
}

TEST_F(SpecialFightTest, WorseChallengesEarnTheBaseBonusAndTheEndWaitsForThem) {
  start(victory(std::vector(6, kStrike)));
  castFreeSkill();
  EXPECT_EQ(playChallenges(false), "30");
  EXPECT_FALSE(shows("KZFightEndView"));
  expectOneCleanEnd();
}

TEST_F(SpecialFightTest, TheFreeSkillWaitsForARecordsSkillAndSurvivesAMissingChallenge) {
  config()->qtes.clear();
  start(victory({kStrike, kStrike, kStrike, kStrike, kSkill, kStrike, kStrike, kStrike}));
  // The fifth record brings this card, 4.1 seconds into the log. A tap while it is up must be
  // ignored, which the full ring shows; after the wait the same tap empties the ring, though no
  // challenge is configured to follow.
  until("skill_card_name");
  tap("FreeSkill_Button");
  EXPECT_EQ(energy(), 100);
  wait(3.5f);
  castFreeSkill();
  EXPECT_EQ(energy(), 0);
  expectOneCleanEnd();
}

class ChallengeTest : public SpecialFightTest, protected QTEViewDelegate {
 protected:
  void onQTEEnd(QTELayer*, QTEGrade grade) override { m_grades.push_back(grade); }

  // What the challenge reports, by the time that any has run out.
  std::vector<Grade> gradesOf(const std::string& name, QTELayer* challenge,
                              const std::function<void()>& play) {
    // The helpers find a challenge by its name, so it must be one that currentChallenge() knows,
    // and be set before play() runs.
    challenge->setName(name);
    challenge->setDelegate(this);
    runningScene()->addChild(challenge, 200);
    play();
    wait(31);
    challenge->removeFromParent();
    // Hands the grades over and leaves the list empty, so that the next case does not start with
    // old ones.
    return std::exchange(m_grades, {});
  }

  std::vector<Grade> m_grades;
};

TEST_F(ChallengeTest, EachReportsOneGradeForHowFarThePlayerCame) {
  struct Kind {
    const char* name;
    std::function<QTELayer*()> create;
  };
  const Kind link{"QTESequenceLink",
                  [] { return QTESequenceConnection::create("qte/qte_1.csb", 5); }};
  const Kind order{"QTESequenceClick", [] { return QTESequenceClick::create("qte/qte_2.csb"); }};
  const Kind slide{"QTESlide", [] { return QTEGoBack::create("qte/qte_3.csb", 4); }};
  const Kind count{"QTECountClick", [] { return QTECountClick::create("qte/qte_4.csb", 3); }};
  const Kind hold{"QTEHoldClik", [] { return QTEHold::create("qte/qte_5.csb", 1.5f, 5); }};

  // The start decides first: a path or a row of taps that begins at the wrong button is missed,
  // however long it is. From the right start, an incomplete play such as {0, 2, 3} or {0, 1} is
  // still good. Left untouched, the counting challenge gives Good but the holding one Missed.
  const std::vector<std::tuple<Kind, std::function<void()>, Grade>> cases = {
      {link,
       [&] {
         slideOver({0, 2, 3});
       },
       Good},
      {link,
       [&] {
         slideOver({1, 2, 3});
       },
       Missed},
      {order,
       [&] {
         tapInOrder({0, 1, 2});
       },
       Perfect},
      {order,
       [&] {
         tapInOrder({0, 1});
       },
       Good},
      {order,
       [&] {
         tapInOrder({1, 2, 3});
       },
       Missed},
      {slide,
       [&] {
         slideOver({0, 1});
       },
       Good},
      {slide, [&] { slideOver({0}); }, Missed},
      {slide,
       [&] {
         slideOver({1, 0, 1, 0});
       },
       Missed},
      {count, [&] { wait(20), tapButton(5); }, Perfect},
      {count, [] {}, Good},
      {hold, [&] { holdButton(0.7f); }, Good},
      {hold, [] {}, Missed},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    const auto& [kind, play, grade] = cases[i];
    // A list of exactly one grade: no report fails as surely as two.
    EXPECT_THAT(gradesOf(kind.name, kind.create(), play), testing::ElementsAre(grade)) << i;
  }
}

TEST_F(ChallengeTest, AChallengeShowsItsStatedLooks) {
  QTEHold* hold = QTEHold::create("qte/qte_5.csb", 1.5f, 5);
  // The looks are read inside the play function, as the layer is in the scene only until
  // gradesOf() returns. The grade does not matter here.
  gradesOf("QTEHoldClik", hold, [&] {
    const Node& root = *hold->getChildren().front();
    EXPECT_EQ(tests::lookOf(root, "anchor"), "0.5, 0.5");
    EXPECT_EQ(tests::lookOf(root, "position"),
              tests::lookPair(visibleSize().width / 2, visibleSize().height / 2));
    const Vec2 button = node("qte_btn").getPosition();
    EXPECT_THAT(tests::departures(*this,
                                  {
                                      {"QTEHoldClik", "color", "0, 0, 0"},
                                      {"QTEHoldClik", "opacity", "180"},
                                      {"QTEHoldClik/ProgressTimer", "scale", "2"},
                                      {"QTEHoldClik/ProgressTimer", "position",
                                       tests::lookPair(button.x, button.y)},
                                  }),
                testing::IsEmpty());
  });
}

TEST_F(ChallengeTest, TheArrowsThatBlinkLeadToTheNextPoint) {
  const auto lit = [this](const std::string& group) {
    return std::ranges::count_if(node(group).getChildren(), [](Node* arrow) {
      return static_cast<Sprite*>(arrow)->getImageName() == "QTE_Array.png";
    });
  };
  gradesOf("QTESequenceLink", QTESequenceConnection::create("qte/qte_1.csb", 5), [&] {
    pressAt(placeOf(0));
    moveTo(placeOf(1));
    // The finger rests between two points without a release, so the slide is still open when the
    // arrows are counted.
    moveTo(visibleSize().center());
    wait(0.25f);
    EXPECT_EQ(lit("arrow_group_1"), 4);
    EXPECT_GT(lit("arrow_group_2"), 0);
    EXPECT_EQ(lit("arrow_group_3"), 0);
  });
}

}  // namespace
