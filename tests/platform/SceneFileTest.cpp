/*
 * Writes small XML scenes to disk, loads them and measures the nodes that come out. The fixture
 * wraps a test's markup in a scene element, loads it for a space 1000 wide and 2000 high and hangs
 * it in the running scene, so the expected boxes can be worked out by hand. Slips that the loader
 * reports collect in m_missing, which load empties first.
 */
#include "EngineTest.h"

namespace {

class SceneFileTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::filesystem::create_directories(m_folder / "scene");
    write("styles", "<styles/>");
  }

  void write(const std::string& name, const std::string& xml) {
    writeFile("scene/" + name + ".xml", xml);
  }

  Node* load(const std::string& body) {
    write("Test", "<scene>" + body + "</scene>");
    m_missing.clear();
    // The loader is asked for a .csb name though write saves .xml. Broken markup gives null, which
    // addChild has to hand on.
    return scene()->addChild(loadSceneFile("Test.csb", {1000, 2000}));
  }
};

TEST_F(SceneFileTest, PlacesBoxesWhateverTheirAnchor) {
  // Edges measure inwards from the parent's sides, x and y from its middle to the box's own
  // middle, so the anchor changes nothing: -10% of 1000 puts the centre at 400 and the left side
  // of a 100-wide box at 350. Right and top go by the scaled size: 1000 - 10 - 200 = 790. An
  // automatic gap shares the spare 400 among four gaps, ends included. In the column, the node
  // with its own top takes no room in the stack.
  const std::pair<const char*, Rect> cases[] = {
      {R"(<image name="it" size="100"/>)", {450, 950, 100, 100}},
      {R"(<image name="it" size="100" anchor="0,1" x="-10%" y="50"/>)", {350, 1000, 100, 100}},
      {R"(<image name="it" size="100" scale="2" right="10" top="20"/>)", {790, 1780, 200, 200}},
      {R"(<panel name="it" left="10" right="30" h="50%-40" bottom="0"/>)", {10, 0, 960, 960}},
      {R"(<panel name="it"/>)", {0, 0, 1000, 2000}},
      {R"(<panel name="it" inset="10" top="100"/>)", {10, 10, 980, 1890}},
      {R"(<node pos="100,200"><image name="it" size="20"/></node>)", {90, 190, 20, 20}},
      {R"(<row gap="10" top="0"><node repeat="2" size="95,40" name="{a|it}"/></row>)",
       {505, 1960, 95, 40}},
      {R"(<row w="100%" gap="auto"><node repeat="3" size="200" name="{it|b|c}"/></row>)",
       {100, 900, 200, 200}},
      {R"(<column size="400" pack="start"><node size="50"/><node top="0" size="90"/>
          <node name="it" size="50" left="0"/></column>)",
       {300, 1100, 50, 50}},
      {R"(<grid columns="2" gap="20,40"><node repeat="3" size="100" name="{a|b|it}"/></grid>)",
       {390, 880, 100, 100}},
      {R"(<list size="200" gap="10" align="end"><node repeat="2" size="50" name="{a|it}"/></list>)",
       {550, 990, 50, 50}},
      {R"(<scroll inner="100%,3000"><node name="it" size="10" top="0"/></scroll>)",
       {495, 1990, 10, 10}},
      {R"(<style name="s" size="10" top="5"/><node name="it" style="s" w="20" bottom="0"/>)",
       {490, 0, 20, 10}},
      {R"(<style name="s" inset="10"/><node name="it" style="s" w="20"/>)", {490, 10, 20, 1980}},
  };
  for (const auto& [xml, box] : cases) {
    const Rect actual = load(xml)->find("it")->getWorldBox();
    EXPECT_EQ(actual, box) << xml << fmt::format(" lies at {}, {}", actual.minX(), actual.minY());
    EXPECT_EQ(m_missing, std::vector<std::string>()) << xml;
  }
}

TEST_F(SceneFileTest, StylesCombineAndActAsTemplates) {
  // The button's own tag 3 beats its styles, the later style's z 2 beats the 1 that card takes
  // from base, and opacity 10 comes from base alone.
  write("styles", R"(<styles><color name="sun" value="#ffcc00"/>
    <style name="base" tag="1" z="1" opacity="10"/><style name="bright" z="2" tint="sun"/>
    <style name="card" style="base"><text name="{name}_Label" key="{key}" text="{text}"/></style>
  </styles>)");
  write("Part", R"(<scene size="10"><node name="{name}_Inner"/></scene>)");
  setSceneTextLookup([](const std::string& key) { return "text of " + key; });
  // A range starts where it says and a plain count at 1; i is the outer repeat and j the inner,
  // giving P01, P02, P11 and P12.
  Node* root = load(R"(<button name="A" style="card bright" tag="3" key="buy"/>
    <node repeat="0..1"><include repeat="2" file="Part" name="P{i}{j}"/></node>)");
  // The lookup is global and would otherwise answer in later tests too.
  setSceneTextLookup({});

  const Button* button = root->find<Button>("A");
  EXPECT_EQ(button->getTag(), 3);
  EXPECT_EQ(button->getLocalZOrder(), 2);
  EXPECT_EQ(button->getOpacity(), 10);
  EXPECT_EQ(button->getColor(), (Color3B{255, 204, 0}));
  EXPECT_EQ(root->find<Text>("A_Label")->getString(), "text of buy");
  EXPECT_TRUE(root->findByName("P02_Inner") && root->findByName("P11_Inner"));
  EXPECT_EQ(m_missing, std::vector<std::string>());
}

TEST_F(SceneFileTest, ReportsEachSlipOnceAndGoesOn) {
  // Three of these refer to themselves: the include of Test and both styles called s. The loader
  // must break the cycle, report it once and still return a root.
  for (const char* xml :
       {"<imgae/>", R"(<node widht="3"/>)", R"(<node style="none"/>)", R"(<node x="3px"/>)",
        R"(<panel fill="#12"/>)", R"(<node name="a{i}"/>)", R"(<node repeat="many"/>)",
        R"(<include file="Test"/>)", R"(<include file="Absent"/>)",
        R"(<style name="s" style="s"/><node style="s"/>)",
        R"(<style name="s"><node style="s"/></style><node style="s"/>)"}) {
    EXPECT_TRUE(load(xml)) << xml;
    EXPECT_EQ(m_missing.size(), 1u) << xml;
  }
  EXPECT_FALSE(load("<unclosed>"));
  EXPECT_FALSE(loadSceneFile("Absent.csb"));
}

TEST_F(SceneFileTest, TextsGrowAwayFromTheirEdgeOrStayInTheirBox) {
  Node* root = load(R"(<text name="free" right="10" fontSize="40"/>
    <text name="wrapped" w="200" top="0" wrap="1" fontSize="40"/>
    <text name="boxed" size="200,50" fontSize="40" color="#ffffff"/>)");
  const std::string words = "many words that cannot fit on one line";
  for (const char* name : {"free", "wrapped"}) root->find<Text>(name)->setString(words);
  EXPECT_NEAR(root->find("free")->getWorldBox().maxX(), 990, 0.1);
  const Rect wrapped = root->find("wrapped")->getWorldBox();
  EXPECT_NEAR(wrapped.maxY(), 2000, 0.1);
  EXPECT_GT(wrapped.size.height, 120);

  Text* boxed = root->find<Text>("boxed");
  boxed->setString(words);
  EXPECT_EQ(boxed->getContentSize(), Size(200, 50));
  EXPECT_NEAR(boxed->getTextSize().width, 200, 10);
}

TEST_F(SceneFileTest, ATimelineLoopsFromWhereItsNodeStands) {
  Node* root = load(R"(<node name="it"/><track node="it" of="x" keys="0:0 10:100"/>)");
  playTimeline(root, "Test.csb", 0, 10);
  // Two rounds of ten frames and half of a third put the node about 50 past its resting 500; the
  // tolerance allows for one frame's step of 10.
  step(25);
  EXPECT_NEAR(root->find("it")->getPositionX(), 550, 11);
  // Nothing has stopped the timeline, so it must bear the loss of the node it moves.
  root->removeAllChildren();
  step(2);
}

}  // namespace
