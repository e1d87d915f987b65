/*
 * Plays a tiny two-bone skeleton and judges it by the colour on screen and by the order of its
 * callbacks. The fixture writes the image, atlas and skeleton files, puts one skeleton in the
 * scene and records event values and completions in m_heard. Tests then play an animation, let
 * time pass and look for the red square at an offset from kOrigin.
 */
#include "tests/platform/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A red square on a hand, 100 to the right of the origin.
constexpr std::string_view kSkeleton = R"({
  "images": [{"name": "square", "area": [-20, -20, 40, 40]}],
  "bones": [{"name": "arm"}, {"name": "hand", "parent": "arm", "x": 100}],
  "slots": [{"name": "hand", "bone": "hand", "image": "square"}],
  "animations": [
    {"name": "swing", "duration": 1, "events": [[0, 2], [0.5, 11], [1, 3]], "timelines": [
      {"target": "arm", "property": "rotation", "keys": [[0, 0], [1, 180, "linear"]]}]},
    {"name": "reach", "duration": 1, "events": [], "timelines": [
      {"target": "hand", "property": "x", "keys": [[0, 0], [0.5, 200]]},
      {"target": "hand", "property": "image", "keys": [[0, "square"], [0.9, ""]]}]}]})";

constexpr Vec2 kOrigin{500, 900};
// Differs from the event values in the skeleton, so that events and completions can share one list
// and keep their order.
constexpr int kCompleted = -1;

class SkeletonTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    writeImage("rig.png", 4, 4, kRed);
    writeFile("rig.atlas",
              R"(<sheet image="rig.png"><frame name="square" x="0" y="0" w="4" h="4"/></sheet>)");
    writeFile("rig.json", kSkeleton);
    m_skeleton = scene()->addChild(SkeletonAnimation::create("rig.json", "rig.atlas"));
    ASSERT_TRUE(m_skeleton);
    m_skeleton->setPosition(kOrigin);
    m_skeleton->setEventListener([this](int value) { m_heard.push_back(value); });
    m_skeleton->setCompleteListener([this] { m_heard.push_back(kCompleted); });
  }

  static bool showsSquareAt(Vec2 offset) { return colorAt(kOrigin + offset) == kRed; }

  SkeletonAnimation* m_skeleton = nullptr;
  std::vector<int> m_heard;
};

TEST_F(SkeletonTest, PosesFromTheSetupPoseOfTheCurrentAnimationAlone) {
  m_skeleton->play("swing");
  wait(0.5f);
  // Halfway through swing the arm has turned 90 degrees clockwise, so the hand points straight
  // down.
  EXPECT_TRUE(showsSquareAt({0, -100}));
  EXPECT_FALSE(showsSquareAt({100, 0}));

  m_skeleton->play("reach");
  wait(0.6f);
  // The key's 200 is added to the hand's 100 in the setup pose, and nothing is left of the turn
  // that swing gave the arm.
  EXPECT_TRUE(showsSquareAt({300, 0}));
  wait(1);
  EXPECT_FALSE(showsSquareAt({300, 0}));

  m_skeleton->stop();
  EXPECT_TRUE(showsSquareAt({100, 0}));
}

TEST_F(SkeletonTest, FiresEachEventOnceARoundAtItsTimeScale) {
  m_skeleton->play("swing");
  wait(3);
  EXPECT_THAT(m_heard, ElementsAre(2, 11, 3, kCompleted));

  m_heard.clear();
  m_skeleton->setTimeScale(4);
  m_skeleton->play("swing", true);
  wait(0.45f);
  // 0.45 seconds at fourfold speed make 1.8 rounds: one whole, then the events at 0 and 0.5 of the
  // next but not the one at 1.
  EXPECT_THAT(m_heard, ElementsAre(2, 11, 3, kCompleted, 2, 11));
}

TEST_F(SkeletonTest, AListenerMaySwitchTheAnimationOrRemoveTheSkeleton) {
  m_skeleton->setEventListener([this](int value) {
    m_heard.push_back(value);
    m_skeleton->play("reach");
  });
  m_skeleton->play("swing");
  // A single update leaps past the end of swing. Its events at 0.5 and 1 must not fire once the
  // first has switched to reach.
  m_skeleton->update(2);
  EXPECT_THAT(m_heard, ElementsAre(2));

  m_heard.clear();
  m_skeleton->setEventListener([this](int) { m_skeleton->removeFromParent(); });
  m_skeleton->setTimeScale(100);
  m_skeleton->play("swing");
  step(2);
  // Only the complete listener could still write here, so an empty list shows that nothing more
  // fired after the removal.
  EXPECT_THAT(m_heard, IsEmpty());
}

TEST_F(SkeletonTest, ReportsMalformedFilesAndUnknownAnimations) {
  // The damage in turn: text cut short, a bone that is its own parent, an image the slot cannot
  // find, no duration, no keys, keys out of order, and a word for a number.
  const std::pair<std::string_view, std::string_view> kDamage[] = {
      {"]}]}]}", ""},
      {R"("parent": "arm")", R"("parent": "hand")"},
      {R"("name": "square")", R"("name": "circle")"},
      {R"("duration": 1)", R"("duration": 0)"},
      {R"([[0, 0], [0.5, 200]])", "[]"},
      {R"([[0, 0], [0.5, 200]])", "[[1, 0], [0.5, 200]]"},
      {R"("x": 100)", R"("x": "far")"},
  };
  for (const auto& [sound, damaged] : kDamage) {
    std::string json(kSkeleton);
    // The last match is replaced. A first half that does not occur in kSkeleton would make replace
    // throw.
    writeFile("bad.json", json.replace(json.rfind(sound), sound.size(), damaged));
    EXPECT_EQ(SkeletonAnimation::create("bad.json", "rig.atlas"), nullptr) << damaged;
    EXPECT_THAT(std::exchange(m_missing, {}), ElementsAre("bad.json"));
  }
  EXPECT_EQ(SkeletonAnimation::create("rig.json", "none.atlas"), nullptr);
  EXPECT_FALSE(m_skeleton->play("dance"));
  EXPECT_THAT(m_missing, ElementsAre("none.atlas", "dance"));
}

}  // namespace
