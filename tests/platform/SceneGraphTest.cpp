/*
 * Pins down how the scene graph delivers touches, events, timers and actions, and what happens
 * when nodes leave or pause in the middle of it. Handlers write into a local trace or counter, and
 * the order found there is the result. Several tests call onEnter and onExit directly to pause and
 * resume a node that stays in the tree. Where a node must outlive its removal, a RefPtr holds it.
 */
#include "tests/platform/EngineTest.h"

namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

// Writes down what happens to it.
class Probe : public Layer {
 public:
  // What claims says is the answer to a touch; a probe that declines hears no more of that touch.
  Probe(Trace& trace, std::string name, bool claims = true) : m_trace(trace), m_claims(claims) {
    setName(std::move(name));
    setTouchEnabled(true);
  }

  bool onTouchBegan(const Touch&) override {
    m_trace.push_back(getName() + " began");
    return m_claims;
  }
  void onTouchEnded(const Touch&) override { m_trace.push_back(getName() + " ended"); }

 private:
  Trace& m_trace;
  bool m_claims;
};

using SceneGraphTest = EngineTest;

TEST_F(SceneGraphTest, TouchesGoFrontFirstAndEndOnlyAtClaimers) {
  Trace trace;
  scene()->addChild(make<Probe>(trace, "covered"));
  scene()->addChild(make<Probe>(trace, "hidden"), 9)->setVisible(false);
  scene()->addChild(make<Probe>(trace, "uninterested", false), 3);
  Node* wall = scene()->addChild(make<Probe>(trace, "wall"));
  wall->addChild(make<Probe>(trace, "behind wall"), -1);
  wall->addChild(make<Probe>(trace, "sharing"))->setSwallowTouches(false);

  tap({10, 10});

  // Wall was added after covered at the same z, so it lies in front and swallows the touch. Its
  // child with a negative z lies behind it and hears nothing either. Sharing claims the touch but
  // lets it travel on.
  EXPECT_THAT(trace, ElementsAre("uninterested began", "sharing began", "wall began",
                                 "sharing ended", "wall ended"));
}

TEST_F(SceneGraphTest, EventsReachRunningNodesFrontFirstAndMayNest) {
  Trace trace;
  const auto listener = [&](const char* name) {
    Node* node = make<Node>();
    node->listen("ping", [&trace, name] { trace.emplace_back(name); });
    return node;
  };
  Node* front = scene()->addChild(listener("front"), 2);
  Node* parent = scene()->addChild(listener("parent"));
  parent->addChild(listener("child"));
  Node* doomed = parent->addChild(listener("doomed"), -1);
  const RefPtr<Node> detached = listener("detached");
  front->listen("ping", [&](const Event& event) {
    // The payload is typed: asked for a string when an int was sent, it gives null.
    EXPECT_EQ(event.data<std::string>(), nullptr);
    trace.push_back(std::to_string(*event.data<int>()));
    dispatchEvent("nested");
  });
  // Removes doomed while ping is still on its way there, so ping must pass it over. The detached
  // node stays silent because it is outside the running scene.
  parent->listen("nested", [&] { doomed->removeFromParent(); });

  dispatchEvent("ping", 7);

  EXPECT_THAT(trace, ElementsAre("front", "7", "child", "parent"));
}

TEST_F(SceneGraphTest, AClosingScreenDeafensItselfAloneAndAListenerMayRemoveItsNode) {
  Trace trace;
  const auto listener = [&](const char* name, int z) {
    Node* node = scene()->addChild(make<Node>(), z);
    node->listen("refresh", [&trace, name] { trace.emplace_back(name); });
    return node;
  };
  Node* closing = listener("closing", 1);
  listener("beneath", 0);
  Node* leaving = scene()->addChild(make<Node>(), 2);
  leaving->listen("refresh", [&trace, leaving] {
    // The trace is written after the removal, so the listener and its captures must live until it
    // returns.
    leaving->removeFromParent();
    trace.emplace_back("leaving");
  });

  closing->stopListening("refresh");
  dispatchEvent("refresh");
  dispatchEvent("refresh");
  EXPECT_THAT(trace, ElementsAre("leaving", "beneath", "beneath"));

  events().removeByName("refresh");
  dispatchEvent("refresh");
  EXPECT_EQ(trace.size(), 3u);
}

TEST_F(SceneGraphTest, ANodeMayRemoveItsParentInATimerAndTakesAllItOwnedAlong) {
  // Counted before the nodes are made, so that anything left over at the end shows as a
  // difference.
  const int objects = Ref::liveCount();
  const int listeners = events().listenerCount() + notifications().listenerCount();
  int calls = 0;
  Node* child = scene()->addChild(make<Node>())->addChild(make<Node>());
  const WeakPtr<Node> watcher = child;
  child->listen("ping", [&] { ++calls; });
  child->observe("ping", [&] { ++calls; });
  // Both timers are due in the first frame. Once this one has removed the parent, neither the
  // notification nor the later timer may reach the child, yet the child must survive until the
  // callback returns.
  child->schedule("leave", 0, [child](float) {
    child->getParent()->removeFromParent();
    postNotification("ping");
    child->setName("still here");
  });
  child->schedule("later", 0, [&](float) { ++calls; });

  step(2);

  EXPECT_EQ(calls, 0);
  EXPECT_EQ(watcher.get(), nullptr);
  EXPECT_EQ(Ref::liveCount(), objects);
  EXPECT_EQ(events().listenerCount() + notifications().listenerCount(), listeners);
}

TEST_F(SceneGraphTest, TimersWaitForEnterPauseOnExitAndAreNeverDoubled) {
  int calls = 0;
  const RefPtr<Node> parent = make<Node>();
  Node* child = parent->addChild(make<Node>());
  child->setVisible(false);
  for (int i = 0; i < 2; ++i) child->schedule("count", 1, [&](float) { ++calls; });
  wait(2);
  EXPECT_EQ(calls, 0);

  scene()->addChild(parent.get());
  wait(2.5f);
  EXPECT_EQ(calls, 2);

  child->onExit();
  wait(2);
  scene()->onEnter();
  scene()->onEnter();
  // Half a second had already run when the node paused, and it is kept, so another half makes the
  // third call. A second onEnter must not make time run twice as fast.
  wait(0.5f);
  EXPECT_EQ(calls, 3);
}

// So that a node can tell being taken away from being paused.
TEST_F(SceneGraphTest, ARemovedNodeHearsItLeaveWithNoParentAndAPausedOneWithItsOwn) {
  struct Leaver : Node {
    void onExit() override {
      Node::onExit();
      parents.push_back(getParent());
    }
    std::vector<Node*> parents;
  };
  const RefPtr<Leaver> leaver = scene()->addChild(make<Leaver>());
  // A direct onExit is a pause and leaves the parent set; removal has cleared it by the time
  // onExit looks.
  leaver->onExit();
  leaver->onEnter();
  leaver->removeFromParent();
  EXPECT_THAT(leaver->parents, ElementsAre(scene(), nullptr));
}

TEST_F(SceneGraphTest, ActionsWaitForEnterRunWhileHiddenAndPauseWithTheirSubtree) {
  const RefPtr<Node> parent = make<Node>();
  Node* child = parent->addChild(make<Node>());
  child->setVisible(false);
  child->runAction(act::moveBy(2, {120, 0}));
  wait(1);
  EXPECT_EQ(child->getPositionX(), 0);

  scene()->addChild(parent.get());
  wait(1);
  EXPECT_NEAR(child->getPositionX(), 60, 0.01);

  parent->onExit();
  wait(1);
  EXPECT_NEAR(child->getPositionX(), 60, 0.01);
  parent->onEnter();
  parent->onEnter();
  // Half a second of a two-second move by 120 adds 30. An action resumed twice would already be at
  // 120.
  wait(0.5f);
  EXPECT_NEAR(child->getPositionX(), 90, 0.01);
  wait(0.5f);
  EXPECT_EQ(child->getPositionX(), 120);
}

TEST_F(SceneGraphTest, ANodeMovedAfterCleanUpStillTakesTouches) {
  Trace trace;
  const RefPtr<Node> probe = scene()->addChild(make<Probe>(trace, "probe"));
  probe->removeFromParent();
  // The frame in between gives the engine time to clean up after the removal, which must not leave
  // the node deaf under its new parent.
  step();
  scene()->addChild(make<Node>())->addChild(probe.get());
  tap({10, 10});
  EXPECT_THAT(trace, ElementsAre("probe began", "probe ended"));
}

TEST_F(SceneGraphTest, ScenesChangeAtTheFramesEndWithOrWithoutAFade) {
  struct Next : Scene {
    void onEnter() override {
      Scene::onEnter();
      wasRunningInEnter = runningScene() == this;
    }
    void onEnterTransitionDidFinish() override { ++finished; }
    bool wasRunningInEnter = false;
    int finished = 0;
  };
  for (const float fade : {0.f, 0.3f}) {
    const RefPtr<Next> next = make<Next>();
    Director::getInstance()->runScene(next, fade);
    EXPECT_NE(scene(), next.get());
    wait(fade + 0.1f);
    EXPECT_TRUE(next->wasRunningInEnter);
    EXPECT_EQ(next->finished, 1);
  }
}

TEST_F(SceneGraphTest, LayersArePlacedByTheirCornerAndOtherNodesByTheirAnchor) {
  Node* layer = scene()->addChild(make<Layer>());
  layer->setPosition({100, 200});
  Node* node = layer->addChild(make<Node>());
  node->setContentSize({40, 20});
  node->setAnchorPoint(kAnchorMiddle);
  node->setScale(2);
  EXPECT_EQ(node->getWorldBox(), Rect(60, 180, 80, 40));

  node->setRotation(90);
  // Rotation is clockwise: the middle of the right side, 40 from the anchor once scaled, now lies
  // 40 below it. The turned box is 40 wide and 80 high, so a point 35 up is inside and one 35 to
  // the right is not.
  EXPECT_LT(node->convertToWorldSpace({40, 10}).distance({100, 160}), 0.01f);
  EXPECT_TRUE(node->containsWorldPoint({100, 235}));
  EXPECT_FALSE(node->containsWorldPoint({135, 200}));
}

}  // namespace
