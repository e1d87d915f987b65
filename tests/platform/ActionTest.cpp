/*
 * Runs actions on nodes in a live scene, frame by frame on the virtual clock, and checks
 * positions, visibility, colours and lifetimes at exact moments. Most tests add a node, start an
 * action, step or wait, and then look at the node or at a captured pixel. The cases lean on the
 * awkward moments: steps shorter than a frame, callbacks that stop or remove their own node, and
 * curves that overshoot.
 */
#include "tests/platform/EngineTest.h"

namespace {

using testing::ElementsAre;

class ActionTest : public EngineTest {
 protected:
  Node* addNode() { return scene()->addChild(make<Node>()); }
};

TEST_F(ActionTest, PathsPassTheirMiddleAndEndExactlyOnTime) {
  const struct {
    RefPtr<IntervalAction> action;
    Vec2 middle;
    Vec2 end;
  } cases[] = {
      {act::moveTo(1, {300.3f, 0}), {200.15f, 50}, {300.3f, 0}},
      {act::moveBy(1, {40, 0})->reverse(), {80, 100}, {60, 100}},
      {act::jumpBy(1, {}, 500), {100, 600}, {100, 100}},
      {act::jumpTo(1, {200, 100}, 50), {150, 150}, {200, 100}},
      {act::bezierTo(1, {100, 500}, {500, 500}, {500, 100}), {300, 400}, {500, 100}},
      {act::easeIn(act::moveBy(1, {100, 0}), 2), {125, 100}, {200, 100}},
      {act::easeBackOut(act::moveBy(1, {100, 0})), {208.77f, 100}, {200, 100}},
      {act::easeBounceOut(act::moveBy(1, {100, 0})), {176.56f, 100}, {200, 100}},
      {act::spawn({act::moveBy(1, {64, 0}), act::moveBy(0, {0, 8})}), {132, 108}, {164, 108}},
  };
  // Each node starts at (100, 100) and each path lasts a second, so 30 frames reach its middle and
  // 60 its end. Easing in with a rate of 2 gives 0.5 * 0.5 = 0.25 at the middle, hence 125. The
  // middle may be off by a rounding error, but the end must be hit exactly.
  for (const auto& [action, middle, end] : cases) {
    Node* node = addNode();
    node->setPosition({100, 100});
    node->runAction(action);
    step(30);
    EXPECT_LT(node->getPosition().distance(middle), 0.1f) << middle.x;
    step(30);
    EXPECT_EQ(node->getPosition(), end);
    EXPECT_FALSE(node->hasActions());
  }
}

TEST_F(ActionTest, StepsShorterThanAFrameAreNeitherSkippedNorLate) {
  int laps = 0;
  Node* node = addNode();
  // A frame of a 60th of a second holds more than three laps of 0.005 seconds, so time left over
  // from one step has to flow into the next. 200 laps last one second: still unfinished after 59
  // frames, done with the 60th.
  IntervalAction* lap = act::sequence({act::delay(0.005f), act::call([&] { ++laps; })});
  node->runAction(act::sequence({act::repeat(lap, 200), act::hide()}));
  step(59);
  EXPECT_TRUE(node->isVisible());
  step();
  EXPECT_EQ(laps, 200);
  EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionTest, AnEndlessRepeatMayEndASequenceAndStartsEachLapAfresh) {
  Node* node = addNode();
  node->runAction(act::sequence({act::delay(1), act::repeatForever(act::moveBy(0.5f, {10, 0}))}));
  // One second of delay leaves 600 seconds, which is 1200 laps of 10 units each. A lap that lost
  // its leftover time, or went back to the start, would miss 12,000.
  wait(601);
  EXPECT_NEAR(node->getPositionX(), 12'000, 1);
}

TEST_F(ActionTest, ACallbackThatStopsItsNodeKeepsTheNextStepsFromChangingIt) {
  Node* node = addNode();
  const auto halt = [node] {
    // Called from inside the sequence it stops. The scale of 5 must survive, although scaling to 2
    // and hiding come next.
    node->stopAllActions();
    node->setScale(5);
  };
  node->runAction(act::repeatForever(act::sequence(
      {act::moveBy(0.11f, {9, 0}), act::call(halt), act::scaleTo(0.01f, 2), act::hide()})));
  wait(1);
  EXPECT_EQ(node->getScale(), 5);
  EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionTest, ACallbackMayRemoveItsParentAndThoseRightAfterItStillRun) {
  Node* parent = addNode();
  // Held weakly, so that the test itself does not keep the child alive and can see it go.
  const WeakPtr<Node> child = parent->addChild(make<Node>());
  bool told = false;
  child->runAction(act::sequence(
      {act::call([parent] { parent->removeFromParent(); }), act::call([&] { told = true; })}));
  step(2);
  EXPECT_TRUE(told);
  EXPECT_EQ(child.get(), nullptr);
}

TEST_F(ActionTest, OvershootingOpacityDoesNotWrapRound) {
  Node* node = addNode();
  node->runAction(act::easeBackOut(act::fadeOut(1)));
  // The curve passes 1 before it settles, reaching about 1.1 here, so the opacity works out near
  // -25. Kept in a byte without a clamp, that would be 231.
  wait(0.6f);
  EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(ActionTest, AnimationShowsEachFrameInTurnAndKeepsTheLast) {
  auto* texture = make<Texture>(1, 1);
  const std::vector frames{make<SpriteFrame>(texture), make<SpriteFrame>(texture)};
  Sprite* sprite = scene()->addChild(make<Sprite>());
  sprite->runAction(act::animate(frames, 0.5f));
  std::vector<SpriteFrame*> shown;
  // The looks fall at 0.4, 0.8 and 1.2 seconds: in the first frame, in the second, and after the
  // end at 1.0.
  for (int look = 0; look < 3; ++look) {
    wait(0.4f);
    shown.push_back(sprite->getSpriteFrame());
  }
  EXPECT_THAT(shown, ElementsAre(frames[0], frames[1], frames[1]));
}

TEST_F(ActionTest, ParticlesShowThenRemoveThemselvesAndABadFileIsReported) {
  writeImage("dot.png", 4, 4, kWhite);
  writeFile("puff.plist", R"(<particles>
    <emitter image="dot.png" burst="3" life="1" size="200" colors="#ff0000"/></particles>)");
  writeFile("bad.plist", R"(<particles><emitter image="dot.png" life="long"/></particles>)");
  const WeakPtr<ParticleSystem> puff = scene()->addChild(make<ParticleSystem>("puff.plist"));
  puff->setPosition({500, 500});
  puff->setRemoveWhenFinished(true);
  scene()->addChild(make<ParticleSystem>("bad.plist"));

  wait(0.3f);
  // Particles already born stay where they were, so the red is still found at the old place.
  puff->setPosition({900, 900});
  EXPECT_EQ(colorAt({500, 500}), kRed);
  wait(1);
  EXPECT_EQ(puff.get(), nullptr);
  EXPECT_THAT(m_missing, ElementsAre("bad.plist"));
}

TEST_F(ActionTest, AStreakFollowsItsNodeAndFades) {
  writeImage("line.png", 4, 4, kWhite);
  Node* streak = scene()->addChild(make<MotionStreak>(0.8f, 3, 28, "line.png"));
  streak->setPosition({100, 500});
  streak->setPosition({900, 500});
  // The streak is 28 wide around y = 500, so 510 lies within its half width of 14 and 520 outside.
  EXPECT_EQ(colorAt({500, 510}), kWhite);
  EXPECT_EQ(colorAt({500, 520}), kBlack);
  wait(1);
  EXPECT_EQ(colorAt({500, 510}), kBlack);
}

}  // namespace
