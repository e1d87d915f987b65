/*
 * Puts the battle figures, skill cards and landing effects on a bare scene and checks that they
 * fire the events that fights wait for and clean up after themselves. Some tests go through the
 * loaded hero, monster and skill tables, so new rows are covered without a change here. Others
 * pick single units or skills to try interrupted attacks, reactions, shaking and the shared
 * skeleton cache. Callbacks collect hits and finished skills in the fixture while wait() and
 * step() move time on, so counts are compared only after enough of it has passed.
 */
#include "model/config/ConfigData.h"
#include "other/SpineCache.h"
#include "tests/platform/EngineTest.h"
#include "view/battle/KZHeroSkeleton.h"
#include "view/battle/KZShake.h"
#include "view/battle/KZSkillAction.h"
#include "view/battle/KZSkillSkeleton.h"

namespace {

using State = _STATE_MACHINE;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr unsigned kRowan = 20001;
constexpr int kLeapWithBackOff = 60001;
constexpr int kPlainCast = 60002;
constexpr int kFlyAndShake = 60009;
constexpr Vec2 kHome{300, 400};

// Holds what the callbacks report. The hits gather until a test takes them out, so a test with
// several stages has to empty the list between them.
class FigureTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    FileUtils::getInstance()->setSearchPaths({"res", "res/music/audio"});
    // Without the tables the loops over them would run over nothing and pass, so a failed load
    // ends the test here.
    ASSERT_TRUE(m_config.loadAllTables());
  }

  void TearDown() override {
    // Checked ahead of the base class's own TearDown, while the list still belongs to the test
    // that has just run. Any resource a figure could not find fails that test.
    EXPECT_THAT(m_missing, IsEmpty());
    EngineTest::TearDown();
  }

  // The pointer returned is borrowed from the scene. A test that takes the figure out of the tree
  // and goes on using it has to hold a RefPtr.
  KZHeroSkeleton* addFigure(unsigned id, _SKELETON_DIRECTION::Enum direction = {}) {
    KZHeroSkeleton* figure = scene()->addChild(KZHeroSkeleton::createWithCache(id, direction));
    figure->setHomePosition(kHome);
    figure->onStand();
    // What is recorded is the event that set off the callback, so a test can tell a plain hit from
    // a launched skill.
    figure->m_hitCallback = [this](auto* self) { m_hits.push_back(self->getLastFrameEvent()); };
    figure->m_skillEndCallback = [this] { ++m_skillsEnded; };
    return figure;
  }

  // Takes one unit through attack, skill, being hit and the end poses, and removes it again so
  // that the next one starts on an empty place.
  void expectToFight(const s_HERO& unit, _SKELETON_DIRECTION::Enum direction) {
    KZHeroSkeleton* figure = addFigure(unit.id, direction);
    figure->onNormalAttack();
    wait(0.7f);
    // The exchange empties the list as it reads it, so the skill below is judged by its own events
    // alone.
    EXPECT_THAT(std::exchange(m_hits, {}), ElementsAre(FrameEvent::Hit));

    // Has to be set before the skill attack, which chooses its animation by it.
    figure->m_hit.skillId = static_cast<int>(unit.skills[0]);
    figure->onSkillAttack();
    wait(1.2f);
    EXPECT_THAT(std::exchange(m_hits, {}), ElementsAre(FrameEvent::Launch));
    EXPECT_EQ(std::exchange(m_skillsEnded, 0), 1);
    EXPECT_EQ(figure->getPosition(), kHome);
    // Only the skeleton may remain; anything more would be an effect left over from the skill.
    EXPECT_EQ(figure->getChildren().size(), 1u);

    figure->onAttacked();
    wait(0.1f);
    EXPECT_TRUE(figure->getChildByName("AttackedEffect"));
    // No result is compared here. The poses are entered so that a missing resource or animation
    // comes to light.
    for (const auto state : {State::Walk, State::Win, State::Lose})
      figure->setStateMachine(state, true);
    figure->removeFromParent();
  }

  ConfigData& m_config = *ConfigData::getInstance();
  std::vector<int> m_hits;
  int m_skillsEnded = 0;
};

TEST_F(FigureTest, EveryUnitHasItsIconAndFightsFromBothSides) {
  // The icons come from this sheet, so it must be loaded before the cache is asked for them.
  scene()->useSheet("plist/hero.plist");
  for (const auto* table : {&m_config.heroes, &m_config.monsters}) {
    for (const auto& [id, unit] : *table) {
      SCOPED_TRACE(id);
      EXPECT_TRUE(ImageCache::getInstance()->hasImage(unit.icon));
      expectToFight(unit, _SKELETON_DIRECTION::Front);
      expectToFight(unit, _SKELETON_DIRECTION::Back);
    }
  }
}

// The fights count on these events: a hit that is never fired holds a fight up for good.
TEST_F(FigureTest, EveryAnimationFiresTheEventsThatTheFightsAwait) {
  // Lists the events of an animation in the order they are stored. at() throws for a name that
  // does not exist, so a missing animation fails as well.
  const auto eventsOf = [](const SkeletonData& data, const std::string& name) {
    std::vector<int> values;
    for (const auto& cue : data.animations.at(name).events) values.push_back(cue.value);
    return values;
  };
  // The sound must come first and exactly one launch or hit after it. A second one would count as
  // another blow.
  const auto endsInOneHit = testing::AnyOf(ElementsAre(FrameEvent::SkillSound, FrameEvent::Launch),
                                           ElementsAre(FrameEvent::SkillSound, FrameEvent::Hit));
  for (const auto* table : {&m_config.heroes, &m_config.monsters}) {
    for (const auto& [id, unit] : *table) {
      SCOPED_TRACE(id);
      // Made only to get at its data; it never joins the scene and plays nothing.
      KZHeroSkeleton* figure = KZHeroSkeleton::createWithCache(id, _SKELETON_DIRECTION::Front);
      ASSERT_TRUE(figure);
      const SkeletonData& data = figure->getSkeleton()->getData();
      for (const std::string facing : {"Front", "Back"}) {
        const SkeletonData::Animation& attack = data.animations.at(facing + "_Attack");
        // Records follow each other 0.7 s apart at the closest.
        EXPECT_LT(attack.duration, 0.7f);
        EXPECT_THAT(eventsOf(data, facing + "_Attack"),
                    ElementsAre(FrameEvent::AttackSound, FrameEvent::Hit));
        EXPECT_THAT(eventsOf(data, facing + "_Attacked"), ElementsAre(FrameEvent::Flash));
        EXPECT_THAT(eventsOf(data, facing + "_Skill"), endsInOneHit);
        for (const unsigned skillId : unit.skills) {
          const s_SKILL_CONFIG* skill = findRow(m_config.skills, skillId);
          // A hand of "0" names no animation of its own, so there is nothing further to look up.
          // The plain skill animation was checked above.
          if (!skill || skill->skill_hand_id == "0") continue;
          EXPECT_THAT(eventsOf(data, facing + "_" + skill->skill_hand_id), endsInOneHit);
        }
      }
    }
  }
  for (const auto& [id, skill] : m_config.skills) {
    // A passive skill is never cast and so has nothing that lands.
    if (skill.skill_free_type == s_SKILL_CONFIG::kPassive) continue;
    SCOPED_TRACE(id);
    // The id names both the folder and the file: 7 would give skillskeleton/7/7.
    const std::string path = fmt::format("skillskeleton/{0}/{0}", skill.skill_landing_id);
    auto* landing = SkeletonAnimation::create(path + ".json", path + ".atlas");
    ASSERT_TRUE(landing);
    EXPECT_THAT(eventsOf(landing->getData(), "Skill"),
                ElementsAre(FrameEvent::SkillSound, FrameEvent::Hit));
  }
}

TEST_F(FigureTest, EveryActiveSkillHasItsCardAndLandsOneHit) {
  std::vector<int> skills{-1};  // an unknown one must not hold up the fight either
  for (const auto& [id, skill] : m_config.skills) {
    if (skill.skill_free_type != s_SKILL_CONFIG::kPassive) skills.push_back(id);
  }
  std::vector<int> announced;
  for (const int id : skills) {
    // The id is captured by value because the callback runs during wait(), when this turn of the
    // loop is long over. Odd and even ids put the cards on different sides.
    scene()->addChild(KZSkillAction::create(id, id % 2 == 0, [&, id] { announced.push_back(id); }));
    scene()->addChild(KZSkillSkeleton::create(id))->m_hitCallback = [this](auto* landing) {
      m_hits.push_back(landing->m_hit.skillId);
    };
  }
  int freeSkillCards = 0;
  scene()->addChild(KZSkillAction::createQTE([&] { ++freeSkillCards; }));
  scene()->addChild(KZSkillAction::createQTECard([&] { ++freeSkillCards; }));
  wait(2.5f);
  EXPECT_THAT(announced, testing::UnorderedElementsAreArray(skills));
  // Each skill exactly once, including the unknown -1: a missing hit and a double one both fail.
  EXPECT_THAT(m_hits, testing::UnorderedElementsAreArray(skills));
  EXPECT_EQ(freeSkillCards, 2);
  // Cards and landings must have removed themselves by now, with no call from outside.
  EXPECT_THAT(scene()->getChildren(), IsEmpty());
}

TEST_F(FigureTest, AHandIsChosenForEachCast) {
  KZHeroSkeleton* figure = addFigure(kRowan, _SKELETON_DIRECTION::Back);
  // A skill with a hand of its own plays that animation, here "leap", and one without falls back
  // on the plain skill. The prefix follows the side the figure is seen from.
  for (const auto& [skill, animation] :
       {std::pair{kLeapWithBackOff, "Back_leap"}, {kPlainCast, "Back_Skill"}}) {
    figure->m_hit.skillId = skill;
    figure->onSkillAttack();
    EXPECT_EQ(figure->getSkeleton()->getAnimationName(), animation);
  }
}

TEST_F(FigureTest, AnEndPoseCutsAnAttackAndHolds) {
  KZHeroSkeleton* figure = addFigure(kRowan);
  figure->onNormalAttack();
  // One step starts the attack but does not reach its hit, so the win comes in the middle of it.
  step();
  figure->onWin(false);
  figure->onNormalAttack();
  figure->onSkillAttack();
  figure->onAttacked();
  // Long enough for the cut attack and the ones asked for afterwards to have landed, had they not
  // been dropped.
  wait(3);
  EXPECT_EQ(figure->getState(), State::Win);
  EXPECT_THAT(m_hits, IsEmpty());
}

TEST_F(FigureTest, ReactionsLeaveTheTargetsAndTheScreenAsTheyWere) {
  KZHeroSkeleton* figure = addFigure(kRowan);
  // A size other than 1 shows whether a reaction restores the figure's own scale or simply sets it
  // to 1.
  figure->setScale(0.6f);
  for (const int skill : {kLeapWithBackOff, kFlyAndShake}) {
    // The empty entry ahead of the figure checks that the effect gets past a place where nobody
    // stands.
    KZSkillBase::create(skill)->onShowFightEffect({{{}, {nullptr, figure}}},
                                                  KZSkillBase::kEnemyCamp, nullptr);
    step(3);
    // Taken in mid-air, to make sure that the reaction really began before its end is judged.
    EXPECT_GT(figure->getPositionY(), kHome.y);
    // An attack begun in flight must not leave the figure hanging or move its home.
    if (skill == kLeapWithBackOff) figure->onNormalAttack();
    wait(0.7f);
    EXPECT_LT(figure->getPosition().distance(kHome), 0.01f);
    // The product is compared because the size the player sees is made up of both scales.
    EXPECT_FLOAT_EQ(figure->getScale() * figure->getSkeleton()->getScale(), 0.6f);
    EXPECT_FLOAT_EQ(scene()->getScale(), 1);
  }
}

TEST_F(FigureTest, AFigureTakenFromTheTreeLetsItsSkeletonGoWhileAPausedOneKeepsIt) {
  KZHeroSkeleton* paused = addFigure(kRowan);
  // Leaving the stage alone is only a pause, so the skeleton and the callback have to outlast it.
  paused->onExit();
  EXPECT_TRUE(paused->getSkeleton());
  EXPECT_TRUE(paused->m_hitCallback);
  paused->onEnter();

  // The reference keeps the figure alive after it leaves its parent; with a plain pointer the
  // checks below would read freed memory.
  const RefPtr<KZHeroSkeleton> removed = addFigure(kRowan);
  removed->onNormalAttack();
  const RefPtr<SkeletonAnimation> skeleton = removed->getSkeleton();
  removed->removeFromParent();
  EXPECT_EQ(removed->getSkeleton(), nullptr);
  EXPECT_FALSE(removed->m_hitCallback);
  EXPECT_EQ(skeleton->getParent(), nullptr);
  EXPECT_EQ(skeleton->getAnimationName(), "");
  // Late calls can still reach a removed figure, and they must do nothing instead of reaching for
  // the skeleton.
  removed->onStand();  // nothing left to play
  removed->onNormalAttack();
}

TEST_F(FigureTest, AShakeStepsByWholeHundredthsOfItsRange) {
  // The range is cut to whole hundredths, and the steps run from 0 to one less than their number.
  // So 0.255 gives 25 steps and at most 1.24, 0.2 gives 20 and at most 1.19, a negative range acts
  // like a positive one, and 0.001 gives no step at all.
  for (const auto& [range, largest] :
       {std::pair{0.255f, 1.24f}, {0.2f, 1.19f}, {-0.2f, 1.19f}, {0.001f, 1.0f}}) {
    float low = 2;
    float high = 0;
    // With at most 25 different values, 3000 draws leave next to no chance of missing either end.
    for (int draw = 0; draw < 3000; ++draw) {
      const float scale = fgRangeRand(1, range);
      low = std::min(low, scale);
      high = std::max(high, scale);
    }
    EXPECT_FLOAT_EQ(low, 1) << range;
    EXPECT_NEAR(high, largest, 1e-5) << range;
  }
}

TEST_F(FigureTest, CachedFiguresShareTheirDataAndUnknownIdsHaveNone) {
  SpineCache* cache = SpineCache::getInstance();
  cache->load(std::to_string(kRowan));
  std::vector<Node*> nodes;
  // The same id twice and an unknown one: the results must keep the order of the request, with a
  // null in the unknown one's place. They are read straight after the call, so the callback has to
  // have run by then.
  cache->addSkeletonWithFileAsync({kRowan, kRowan, 1}, [&](auto, auto made) { nodes = made; });
  ASSERT_THAT(nodes, ElementsAre(testing::NotNull(), testing::NotNull(), nullptr));
  EXPECT_NE(nodes[0], nodes[1]);
  // Each figure gets a node of its own, while the loaded data behind them exists once and must
  // outlive both.
  EXPECT_EQ(&static_cast<SkeletonAnimation*>(nodes[0])->getData(),
            &static_cast<SkeletonAnimation*>(nodes[1])->getData());
  EXPECT_EQ(KZHeroSkeleton::createWithCache(1, _SKELETON_DIRECTION::Front), nullptr);
}

}  // namespace
