// The toolbox and the tiles, popups and overlays that every screen shares, on a bare scene.
#include "model/config/ConfigData.h"
#include "other/KZCommon.h"
#include "tests/platform/EngineTest.h"
#include "tests/support/Looks.h"
#include "view/widget/KZAwardShowView.h"
#include "view/widget/KZConfirmationBoxView.h"
#include "view/widget/KZFightScrollView.h"
#include "view/widget/KZFunctionOpenView.h"
#include "view/widget/KZHeroGallerySlotView.h"
#include "view/widget/KZItemInfoSlotView.h"
#include "view/widget/KZItemInfomationView.h"
#include "view/widget/KZKnapsackSlotView.h"
#include "view/widget/KZMarqueeView.h"
#include "view/widget/KZPublicSlotView.h"
#include "view/widget/KZTipView.h"

namespace {

using enum e_QUALITY_TYPE::Enum;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Ids from the tables that SetUp() loads. The names, qualities and stack sizes expected below rest
// on their rows there.
constexpr unsigned kDagger = 31001;
constexpr unsigned kWhetstone = 41001;  // a green prop, 999 to a stack
constexpr unsigned kRowan = 20001;

// What a player sees of a node: the texts and pictures of it and its shown descendants.
void collectShown(Node* node, std::vector<std::string>& texts, std::vector<std::string>& images) {
  // A hidden node ends the walk here, so its descendants are left out even if they are marked
  // visible themselves.
  if (!node->isVisible()) return;
  // Empty texts are skipped, so a label that is present but blank counts as showing nothing.
  if (auto* text = dynamic_cast<TextBlock*>(node); text && !text->getString().empty()) {
    texts.push_back(text->getString());
  }
  if (auto* sprite = dynamic_cast<Sprite*>(node); sprite && !sprite->getImageName().empty()) {
    images.push_back(sprite->getImageName());
  }
  for (Node* child : node->getChildren()) collectShown(child, texts, images);
}

std::vector<std::string> shownTexts(Node* node) {
  std::vector<std::string> texts, images;
  collectShown(node, texts, images);
  return texts;
}

std::vector<std::string> shownImages(Node* node) {
  std::vector<std::string> texts, images;
  collectShown(node, texts, images);
  return images;
}

// The nodes of a tree that pass a test.
std::vector<Node*> nodesWhere(Node* root, const std::function<bool(Node*)>& test) {
  // Walks with a stack instead of recursion and includes hidden nodes. A parent is found before
  // its descendants, but the last child comes off the stack first, so matches among siblings come
  // out in reverse order.
  std::vector<Node*> found;
  std::vector<Node*> pending{root};
  while (!pending.empty()) {
    Node* node = pending.back();
    pending.pop_back();
    if (test(node)) found.push_back(node);
    pending.insert(pending.end(), node->getChildren().begin(), node->getChildren().end());
  }
  return found;
}

// Gives the first match in the order of nodesWhere(), which favours later siblings, and null if
// there is none. Use it where the tree holds a single node of the type.
template <class T>
T* firstOf(Node* root) {
  const auto found = nodesWhere(root, [](Node* node) { return dynamic_cast<T*>(node); });
  return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
}

// Looks for the node by name in the whole subtree, whether it is visible or not.
bool hasFlash(Node* tile) {
  return !nodesWhere(tile, [](Node* node) { return node->getName() == "flashEffect"; }).empty();
}

// Whether a node has left the scene, and perhaps memory too.
bool isGone(const WeakPtr<Node>& node) { return !node || !node->getParent(); }

// Counts hidden nodes too, so only comparing with zero or with an earlier count of the same tree
// tells much.
size_t countGrey(Node* root) {
  return nodesWhere(root, [](Node* node) { return node->isGrey(); }).size();
}

// Runs widgets on a bare scene with the real tables and image sheets, but with no game or server
// behind them. A test changes the shared ConfigData directly where it needs a certain state.
class SharedWidgetsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // An ASSERT, because without the tables every later expectation would fail for the same
    // reason.
    ASSERT_TRUE(config().loadAllTables());
    // The sheets of the loading scene and of the scene files.
    for (const char* sheet :
         {"ui/common.plist", "UiResource/CommonUi.plist", "UiResource/QualityBgUi.plist",
          "UiResource/QualityLevelUi.plist", "UiResource/BagUi.plist", "effect/flash.plist",
          "plist/hero.plist", "plist/equip.plist", "plist/props.plist"}) {
      ASSERT_TRUE(ImageCache::getInstance()->addSheet(sheet)) << sheet;
    }
  }

  void TearDown() override {
    // Checked before the base class takes the engine down; a picture or key that a widget asked
    // for in vain fails the test that asked.
    EXPECT_THAT(m_missing, IsEmpty());
    EngineTest::TearDown();
  }

  static ConfigData& config() { return *ConfigData::getInstance(); }

  // Counts the dispatches of an event while the scene runs.
  int& countEvents(const std::string& name) {
    // A reference into a std::map stays valid while other entries are added, so the listener and
    // the test can both hold on to it even when several events are counted.
    int& count = m_events[name];
    scene()->listen(name, [&count] { ++count; });
    return count;
  }

  std::map<std::string, int> m_events;
};

TEST_F(SharedWidgetsTest, NodesAreFoundDepthFirstOrByAPathOfDirectChildren) {
  Node* root = scene()->addChild(make<Node>());
  root->setName("root");
  Node* first = root->addChild(make<Node>());
  first->setName("box");
  Node* deep = first->addChild(make<Node>());
  deep->setName("deep");
  // A second node of the same name as the deeper one, but nearer to the root. A search level by
  // level would return this one, and a depth-first search the other.
  Node* second = root->addChild(make<Node>());
  second->setName("deep");

  EXPECT_EQ(KZCommon::findNode(root, "root"), root);
  EXPECT_EQ(KZCommon::findNode(root, "deep"), deep) << "pre-order: the first child's subtree first";
  EXPECT_EQ(KZCommon::findNode(nullptr, "root"), nullptr);

  // A path goes down one direct child for each part. "box" is a child of root and not of the
  // scene, so the last lookup finds nothing, although findNode() could reach it.
  EXPECT_EQ(KZCommon::getNode(root, "box/deep"), deep);
  EXPECT_EQ(KZCommon::getNode(root, "box/none"), nullptr);
  EXPECT_EQ(KZCommon::getNode(scene(), "box"), nullptr) << "deeper than one level";
}

TEST_F(SharedWidgetsTest, OneWaitOverlayAtMostAndHidingNoneDoesNothing) {
  // Hiding with nothing on show must be harmless, since a caller may hide without knowing whether
  // a wait was ever shown.
  EXPECT_EQ(KZCommon::onShowWaitView(false), nullptr);
  // Held weakly, so that after the overlay is removed the pointer can still be asked about instead
  // of dangling.
  WeakPtr<Node> shown = KZCommon::onShowWaitView(true);
  ASSERT_NE(shown, nullptr);
  // The second showing returns the same node, and the count below proves that no twin was added to
  // the scene.
  EXPECT_EQ(KZCommon::onShowWaitView(true), shown.get());
  EXPECT_EQ(shown->getLocalZOrder(), 102);
  EXPECT_EQ(
      std::ranges::count_if(scene()->getChildren(), [&](Node* child) { return child == shown; }),
      1);
  EXPECT_EQ(KZCommon::onShowWaitView(false), nullptr);
  EXPECT_TRUE(isGone(shown));
}

TEST_F(SharedWidgetsTest, TheWaitOverlayGoesWhenEachShowingHasRunOutItsPatience) {
  KZCommon::onShowWaitView(true);
  wait(10);
  // Showing again while the overlay is up does not start its clock anew: the seconds stay at about
  // 10. Hiding it does reset them to 0.
  KZCommon::onShowWaitView(true);
  EXPECT_NEAR(KZCommon::getWaitViewSeconds(), 10, 0.1) << "the same wait goes on";
  KZCommon::onShowWaitView(false);
  EXPECT_EQ(KZCommon::getWaitViewSeconds(), 0);

  WeakPtr<Node> shown = KZCommon::onShowWaitView(true);
  // The new showing has its full patience, although the one before had used up 10 seconds. Half a
  // second before the limit it is still there; the next second goes half a second beyond the limit
  // and it is gone.
  wait(KZCommon::kWaitPatience - 0.5f);
  EXPECT_FALSE(isGone(shown));
  wait(1);
  EXPECT_TRUE(isGone(shown));
  EXPECT_EQ(KZCommon::getWaitViewSeconds(), 0);
  EXPECT_EQ(KZCommon::onShowWaitView(false), nullptr);
}

TEST_F(SharedWidgetsTest, RandomNumbersStayBelowTheirBound) {
  // A bound of 1 leaves 0 as the only possible result. For 7 the draws are repeated, as a single
  // one would seldom meet a wrong edge.
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(KZCommon::getRandomNum(1), 0);
    const int drawn = KZCommon::getRandomNum(7);
    EXPECT_TRUE(drawn >= 0 && drawn < 7) << drawn;
  }
}

TEST_F(SharedWidgetsTest, RoleNamesWithAsciiPunctuationOrSpacesAreSpecial) {
  // The literal with the multi-byte letters is split because a hex escape takes all hex digits
  // that follow, and the A of "Ann" would be read as one. The name with the zero byte is given its
  // length of 8, as it would otherwise end at that byte before the check ever saw the space.
  const std::vector<std::tuple<std::string, bool>> cases{
      {"Rowan42", false},
      {"\xe8\x8b\xb1\xe9\x9b\x84"
       "Ann",
       false},  // multi-byte letters never count
      {"", false},
      {"Ann Lee", true},
      {"Ann_Lee", true},
      {"Ann\tLee", true},
      {std::string("Ann\0 Lee", 8), false},  // the name ends at its zero byte
  };
  for (const auto& [name, special] : cases) {
    EXPECT_EQ(KZCommon::onCheckSpecialChar(name), special) << name;
  }
}

TEST_F(SharedWidgetsTest, DailyActivitiesReportEachReadyRewardUntilItIsTaken) {
  auto& activities = config().activities;
  // Two rows of the same kind, each needing 3; the second is marked as taken already, so it must
  // stay silent whatever the progress.
  activities.assign(
      2, EVERYDAYACTIVITY{.task_type = _ACTIVE_TASK_TYPE::Enum{1}, .completion_times = 3});
  activities[1].taken = true;
  int& reported = countEvents("activity_is_new_reward_event");

  // The open row goes to 2 of 3 and nothing is reported. One more makes 3, which sets it ready and
  // reports once. The call for kind 2 touches neither row. The last call makes 4 and reports
  // again, as the reward is still not taken: two reports in all.
  KZCommon::refreshEveryActivityInfo(_ACTIVE_TASK_TYPE::Enum{1}, 2);
  EXPECT_EQ(reported, 0);
  EXPECT_FALSE(activities[0].ready);

  KZCommon::refreshEveryActivityInfo(_ACTIVE_TASK_TYPE::Enum{1}, 1);
  KZCommon::refreshEveryActivityInfo(_ACTIVE_TASK_TYPE::Enum{2}, 5);
  KZCommon::refreshEveryActivityInfo(_ACTIVE_TASK_TYPE::Enum{1}, 1);
  EXPECT_EQ(reported, 2) << "once a call for the open one, never for the taken one";
  EXPECT_TRUE(activities[0].ready);
  EXPECT_FALSE(activities[1].ready);
  EXPECT_EQ(activities[0].progress, 4);
}

TEST_F(SharedWidgetsTest, AmountsAndHundredthsAreShownShort) {
  const std::string tenThousand = config().getLanguage("num_ten_thousand");
  const std::string hundredMillion = config().getLanguage("num_hundred_million");
  ASSERT_FALSE(tenThousand.empty());
  // With a unit of 10 the short form begins at 100,000: 99,999 is still written out. The quotient
  // is cut and not rounded, so 250,000,000 shows 2 hundred millions and not 3. A negative amount
  // is shortened by its size and keeps its sign.
  const std::vector<std::tuple<int, int, std::string>> money{
      {99'999, 10, "99999"},
      {100'000, 10, "10" + tenThousand},
      {250'000'000, 1, "2" + hundredMillion},
      {-100'000, 10, "-10" + tenThousand},
      {0, 10, "0"},
  };
  for (const auto& [amount, unit, shown] : money) {
    EXPECT_EQ(KZCommon::moneyNumberTransformation(amount, unit), shown) << amount;
  }

  // With the flag set the value is read as hundredths and loses its trailing zeros: 1230 is 12.30
  // and shows as 12.3, and 1200 shows as 12. Without the flag the number is shown as it is.
  const std::vector<std::tuple<int, bool, std::string>> numbers{
      {1234, true, "12.34"}, {1230, true, "12.3"}, {1200, true, "12"}, {5, false, "5"}};
  for (const auto& [value, hundredths, shown] : numbers) {
    std::string out;
    KZCommon::setNumToDiffentShow(value, hundredths, out);
    EXPECT_EQ(out, shown) << value;
  }

  // The text put in beforehand shows whether the function writes at all: an attribute it does not
  // know must leave it untouched. Critical chance is held in hundredths of a percent, so 1500
  // reads 15%, while an attack value of 1500 is a plain number.
  std::string out = "kept";
  KZCommon::getAttributeToDiffentString(s_ATTRIBUTE_ITEM_TYPE::Enum(13), 50, out);
  EXPECT_EQ(out, "kept");
  KZCommon::getAttributeToDiffentString(s_ATTRIBUTE_ITEM_TYPE::Crit, 1500, out);
  EXPECT_EQ(out, "15%");
  KZCommon::getAttributeToDiffentString(s_ATTRIBUTE_ITEM_TYPE::PhyAtk, 1500, out);
  EXPECT_EQ(out, "1500");
}

TEST_F(SharedWidgetsTest, ColourTagsAndBracketsLeaveOnlyTheirWords) {
  // The colour is read in pairs of digits, and a pair that is missing or unreadable counts as FF.
  // "12" has only its red; in "a0zz10" the middle pair fails, and the third is still read.
  EXPECT_EQ(KZCommon::getColorWithHexString("12"), Color3B(0x12, 0xFF, 0xFF));
  EXPECT_EQ(KZCommon::getColorWithHexString("a0zz10"), Color3B(0xA0, 0xFF, 0x10));

  // A colour tag works only if the same tag comes again to close it. A lone one, or one followed
  // by a different tag, stays in the text as typed.
  const std::vector<std::tuple<std::string, std::string>> tagged{
      {"a [FF0000]red[FF0000] b", "a red b"},
      {"[FF0000]open", "[FF0000]open"},  // no twin: plain text
      {"[FF0000]x[00FF00]y", "[FF0000]x[00FF00]y"},
  };
  for (const auto& [text, shown] : tagged) {
    EXPECT_EQ(KZCommon::getStringToRichtext(Size(600, 0), text, kWhite, 30)->getString(), shown)
        << text;
  }
  // This form takes a second colour, for the words in brackets. A closed pair of brackets vanishes
  // and leaves its content, and a bracket that is never closed is ordinary text.
  EXPECT_EQ(KZCommon::getStringToRichtext(Size(600, 0), "Win [3] gems [now", kWhite, kWhite, 30)
                ->getString(),
            "Win 3 gems [now");
}

TEST_F(SharedWidgetsTest, RewardsOfAnUnknownKindShowGoldAndNoName) {
  const auto unknown = s_ITEM_MAIN_TYPE::Enum(9);
  // The last argument chooses what is returned: false the picture, true the name. An unknown kind
  // falls back to the gold picture but gets no name.
  EXPECT_EQ(KZCommon::getSlotNameIconWithType(unknown, 1, false), "drop_gold.png");
  EXPECT_EQ(KZCommon::getSlotNameIconWithType(unknown, 1, true), "");
  EXPECT_EQ(KZCommon::getSlotNameIconWithType(s_ITEM_MAIN_TYPE::Currency, 504, false),
            "diamond_icon.png");
  EXPECT_EQ(KZCommon::getSlotNameIconWithType(s_ITEM_MAIN_TYPE::Equip, kDagger, true),
            "Rusty Dagger");
}

TEST_F(SharedWidgetsTest, APublicSlotShowsStrengthAndStackCountsOnlyWhenTheyTell) {
  KZPublicSlotView* slot = scene()->addChild(KZPublicSlotView::create());
  s_EQUIP_INFO dagger{.id = 7, .config_id = kDagger, .level = 4, .quality = Blue};
  // At strength 0 there is no "+0", so the level is the one text shown. Once the strength is 3,
  // the same slot has to add it.
  slot->initWithEquip(dagger, false);
  EXPECT_THAT(shownTexts(slot), ElementsAre("Lv4"));
  dagger.strength = 3;
  dagger.lock_status = true;
  slot->initWithEquip(dagger, true);
  EXPECT_THAT(shownTexts(slot), UnorderedElementsAre("Lv4", "+3"));
  EXPECT_THAT(shownImages(slot), testing::IsSupersetOf({"blue.png", "lock_equip.png", "new.png"}));

  // 2500 whetstones fill two stacks of 999 and leave 502 for the third.
  const s_PROP_INFO whetstones{.id = kWhetstone, .slot_count = 3, .count = 2500};
  const std::vector<std::tuple<int, std::vector<std::string>>> stacks{
      {1, {"999"}}, {2, {"999"}}, {3, {"502"}}};
  // The same slot goes from a locked piece to a prop, so the lock mark of the piece must be taken
  // away and not just left unset.
  for (const auto& [stack, texts] : stacks) {
    slot->initWithProp(whetstones, stack, false);
    EXPECT_EQ(shownTexts(slot), texts) << stack;
    EXPECT_THAT(shownImages(slot), testing::Not(testing::Contains("lock_equip.png")));
  }
  // A stack of one shows no number.
  slot->initWithProp({.id = kWhetstone, .slot_count = 1, .count = 1}, 1, false);
  EXPECT_THAT(shownTexts(slot), IsEmpty());

  // Setting the quality again has to undo the one before: leaving Flash takes its glow away as
  // well as changing the frame.
  slot->setSlotQuality(Flash, true);
  EXPECT_TRUE(hasFlash(slot));
  slot->setSlotQuality(Purple, true);
  EXPECT_FALSE(hasFlash(slot));
  EXPECT_THAT(shownImages(slot), testing::Contains("purple.png"));
}

TEST_F(SharedWidgetsTest, TheTilesPicturesAndTextsStandWhereTheyBelong) {
  KZPublicSlotView* slot = scene()->addChild(KZPublicSlotView::create());
  slot->initWithEquip({.id = 7,
                       .config_id = kDagger,
                       .level = 4,
                       .strength = 3,
                       .quality = Blue,
                       .lock_status = true},
                      true);
  slot->setSlotDownName("Dagger");
  // This tile is given a number but no item, so the pictures expected of it below are the ones it
  // is created with.
  KZItemInfoSlotView* tile = scene()->addChild(KZItemInfoSlotView::create());
  tile->setItemSlotNum(5);

  // Each entry names a node, one property and the value expected. The result lists those that
  // differ, so one run shows all the misplaced parts instead of the first. An index such as
  // Sprite[2] depends on the order in which the slot adds its children.
  EXPECT_THAT(tests::departures({
                  {"KZPublicSlotView", "size", "160, 160"},
                  {"KZPublicSlotView/Sprite[0]", "picture", "frame.png"},
                  {"KZPublicSlotView/Sprite[0]", "anchor", "0, 0"},
                  {"KZPublicSlotView/Sprite[0]", "position", "0, 0"},
                  {"KZPublicSlotView/Sprite[0]", "size", "160, 160"},
                  {"KZPublicSlotView/Sprite[1]", "position", "80, 80"},
                  {"KZPublicSlotView/Sprite[1]", "size", "160, 160"},
                  {"KZPublicSlotView/Sprite[2]", "picture", "blue.png"},
                  {"KZPublicSlotView/Sprite[2]", "position", "80, 80"},
                  {"KZPublicSlotView/Sprite[2]", "size", "160, 160"},
                  {"KZPublicSlotView/Sprite[3]", "picture", "bg_small3.png"},
                  {"KZPublicSlotView/Sprite[3]", "position", "80, 140"},
                  {"KZPublicSlotView/Sprite[3]/Label", "text", "Lv4"},
                  {"KZPublicSlotView/Sprite[3]/Label", "font size", "36"},
                  {"KZPublicSlotView/Sprite[3]/Label", "outline", "0, 0, 0 / 2"},
                  {"KZPublicSlotView/Sprite[3]/Label", "spacing", "-5"},
                  {"KZPublicSlotView/Sprite[3]/Label", "anchor", "0, 0"},
                  {"KZPublicSlotView/Sprite[3]/Label", "position", "0, -5"},
                  {"KZPublicSlotView/Label[1]", "text", "+3"},
                  {"KZPublicSlotView/Label[1]", "font size", "42"},
                  {"KZPublicSlotView/Label[1]", "outline", "0, 0, 0 / 3"},
                  {"KZPublicSlotView/Label[1]", "spacing", "-5"},
                  {"KZPublicSlotView/Label[1]", "box", "130, 36"},
                  {"KZPublicSlotView/Label[1]", "align", "center center"},
                  {"KZPublicSlotView/Label[1]", "anchor", "0.5, 0"},
                  {"KZPublicSlotView/Label[1]", "position", "80, 35"},
                  {"LockMark", "picture", "lock_equip.png"},
                  {"LockMark", "size", "40, 41"},
                  {"LockMark", "position", "130, 130"},
                  {"NewMark", "picture", "new.png"},
                  {"NewMark", "anchor", "0, 1"},
                  {"NewMark", "z", "1"},
                  {"NameBelow", "font size", "28"},
                  {"NameBelow", "text color", "255, 255, 255"},
                  {"NameBelow", "position", "80, -25"},
                  {"KZItemInfoSlotView", "size", "160, 160"},
                  {"KZItemInfoSlotView/Sprite[0]", "picture", "frame.png"},
                  {"KZItemInfoSlotView/Sprite[0]", "position", "80, 80"},
                  {"KZItemInfoSlotView/Sprite[1]", "picture", "diamond_icon.png"},
                  {"KZItemInfoSlotView/Sprite[2]", "picture", "blue.png"},
                  {"KZItemInfoSlotView/Label", "text", "5"},
                  {"KZItemInfoSlotView/Label", "font size", "42"},
                  {"KZItemInfoSlotView/Label", "text color", "255, 255, 255"},
                  {"KZItemInfoSlotView/Label", "outline", "0, 0, 0 / 3"},
                  {"KZItemInfoSlotView/Label", "anchor", "1, 0"},
                  {"KZItemInfoSlotView/Label", "position", "145, 15"},
              }),
              IsEmpty());

  // Done after the first list is checked, because it replaces the default pictures that the list
  // expects. The click then opens the explanation, which gets a frame before its looks are read.
  tile->setItemSlotIcon(s_ITEM_MAIN_TYPE::Equip, kDagger, Flash);
  tile->click();
  step();
  EXPECT_THAT(tests::departures({
                  {"view_item_information_kz", "z", "106"},
                  {"ItemInfo_title", "picture", "image/item_info_equip.png"},
                  {"ItemInfo_quality", "picture", "flash.png"},
                  {"ItemInfo_Icon/flashEffect", "size", "80, 80"},
                  {"ItemInfo_desc1", "font size", "40"},
                  {"ItemInfo_desc1", "text color", "217, 198, 152"},
                  {"ItemInfo_desc1", "align", "left top"},
                  {"ItemInfo_desc1", "box", "500, 160"},
                  {"ItemInfo_desc2", "text color", "255, 162, 0"},
                  {"ItemInfo_desc3", "text color", "255, 162, 0"},
              }),
              IsEmpty());
}

TEST_F(SharedWidgetsTest, TheOverlaysPicturesAndTextsStandWhereTheyBelong) {
  const Award coins{s_ITEM_MAIN_TYPE::Currency, 500, 40, Orange};
  // Four awards, so that the last one has to begin a second row.
  KZAwardShowView* panel = KZAwardShowView::create(AwardList(4, coins), 0);
  KZFightScrollView::create(100, 110);
  KZTipView::getInstance()->setTipsText("Not yet");
  KZConfirmationBoxView::create("Title", "Sure?", {});
  KZFunctionOpenView::getInstance()->setFunctionOpen(11001);
  KZMarqueeView::getInstance()->setMarqueeText("Server restart at noon", 1);
  // Long enough for the title of the opened feature, which drops in after 0.4 seconds, and short
  // enough for the tip, which stays for 1.5.
  wait(0.5f);

  const Node* background = panel->findByName("Image_GetAwardBg");
  // The columns keep 30 clear of each side, so that long names below stay inside the frame.
  const float column = (background->getContentSize().width - 60) / 3;
  const float firstRow = panel->findByName("Sprite_GetAwardCutLine")->getPositionY() - 210;
  const Vec2 center = visibleSize().center();
  EXPECT_THAT(
      tests::departures({
          {"view_award_show_kz", "z", "104"},
          {"view_award_show_kz", "position", tests::lookPair(540, 1152)},
          {"0cellItem", "anchor", "0.5, -0.2"},
          {"0cellItem", "position", tests::lookPair(30 + column / 2, firstRow)},
          {"2cellItem", "position", tests::lookPair(30 + column * 2.5f, firstRow)},
          {"3cellItem", "position", tests::lookPair(30 + column / 2, firstRow - 210)},
          {"3cellItem/Label", "text", "40"},
          {"3cellItem/Label", "align", "right center"},
          {"view_fight_scroll_kz", "z", "108"},
          {"view_fight_scroll_kz/Sprite[0]", "picture", "effect/light.png"},
          {"view_fight_scroll_kz/Sprite[0]", "position", tests::lookPair(center.x, center.y)},
          {"view_fight_scroll_kz/Sprite[1]", "scale", "5"},
          {"view_fight_scroll_kz/Sprite[2]", "picture", "image/fightingKey_font.png"},
          {"view_fight_scroll_kz/Sprite[2]", "scale", "1.5"},
          {"view_fight_scroll_kz/Sprite[2]", "anchor", "1, 0.5"},
          {"view_fight_scroll_kz/Sprite[2]", "position", tests::lookPair(center.x - 10, center.y)},
          {"view_fight_scroll_kz/GlyphLabel", "scale", "1.5"},
          {"view_fight_scroll_kz/GlyphLabel", "anchor", "0, 0.5"},
          {"view_fight_scroll_kz/GlyphLabel", "position", tests::lookPair(center.x + 5, center.y)},
          {"view_fight_scroll_kz/Label", "font size", "52"},
          {"view_fight_scroll_kz/Label", "text color", "0, 255, 0"},
          {"view_fight_scroll_kz/Label", "outline", "0, 0, 0 / 2"},
          {"view_fight_scroll_kz/Label", "anchor", "1, 0"},
          {"view_tip_kz", "z", "107"},
          {"view_tip_kz/Sprite", "picture", "image/bg_gameTip.png"},
          {"view_tip_kz/Sprite", "position", tests::lookPair(540, 1920 * 0.55f)},
          {"view_tip_kz/Sprite/Label", "font size", "45"},
          {"view_tip_kz/Sprite/Label", "text color", "255, 236, 180"},
          {"view_tip_kz/Sprite/Label", "z", "1"},
          {"ConfirmationView", "z", "108"},
          {"BoxMessage_Label", "font size", "55"},
          {"BoxMessage_Label", "text color", "255, 238, 215"},
          {"view_function_open_kz", "z", "109"},
          {"view_function_open_kz/Node/Sprite[0]", "picture", "functionOpen/bg_spark.png"},
          {"view_function_open_kz/Node/Sprite[0]", "anchor", "0.5, 0"},
          {"view_function_open_kz/Node/Sprite[0]", "z", "0"},
          {"view_function_open_kz/Node/Sprite[1]", "anchor", "0.5, 0"},
          {"view_function_open_kz/Node/Sprite[1]", "z", "1"},
          {"view_function_open_kz/Node/Sprite[2]", "picture", "functionOpen/bg_TxtTitle.png"},
          {"view_function_open_kz/Node/Sprite[2]", "z", "3"},
          {"view_function_open_kz/Node/Label", "font size", "78"},
          {"view_function_open_kz/Node/Label", "outline", "0, 69, 172 / 2"},
          {"view_function_open_kz/Node/Label", "z", "4"},
      }),
      IsEmpty());
}

TEST_F(SharedWidgetsTest, ABagSlotNeedsItsKindAndQualityBeforeTextsAndGlow) {
  KZKnapsackSlotView* slot = scene()->addChild(KZKnapsackSlotView::create());
  ASSERT_NE(slot, nullptr);
  // The slot has no kind or quality yet, so these three calls must leave nothing visible. A caller
  // therefore has to set the kind before the texts.
  slot->SetSlotItemLevelOrName("12");
  slot->setSlotStrengOrOverlayNum(5);
  slot->setSlotItemIsOpenQualityEffect(true);
  EXPECT_THAT(shownTexts(slot), IsEmpty());
  EXPECT_FALSE(slot->m_glow->isVisible());

  slot->setSlotItemType(e_ITEM_TYPE::Equip);
  // Strength 0 hides the number instead of showing "+0". The level has to be set again below,
  // because the earlier call came before the kind and was not kept.
  slot->setSlotStrengOrOverlayNum(0);
  EXPECT_FALSE(slot->m_numberText->isVisible());
  slot->SetSlotItemLevelOrName("12");
  slot->setSlotStrengOrOverlayNum(2);
  EXPECT_THAT(shownTexts(slot), UnorderedElementsAre("LV.12", "+2"));
  EXPECT_FALSE(slot->m_numberBackground->isVisible());

  // The bag has no frame of its own for Flash: it uses the orange one and marks the difference
  // with the glow.
  slot->setSlotItemQuality(Flash);
  EXPECT_EQ(slot->m_qualityFrame->getImageName(), "orange.png");
  EXPECT_EQ(slot->m_glow->getImageName(), "draw_effect_orange.png");
  EXPECT_TRUE(slot->m_glow->isVisible());
}

TEST_F(SharedWidgetsTest, TheRewardPanelGrowsARowForEveryThreeAndIsOneOfItsKind) {
  // An empty list makes no panel, so a caller must be ready for null.
  EXPECT_EQ(KZAwardShowView::create({}, 0), nullptr);
  const Award coins{s_ITEM_MAIN_TYPE::Currency, 500, 40, Orange};
  WeakPtr<KZAwardShowView> three = KZAwardShowView::create(AwardList(3, coins), 0);
  ASSERT_TRUE(three);
  const float threeHigh = three->getContentSize().height;
  EXPECT_EQ(KZAwardShowView::create({}, 0), nullptr);
  EXPECT_EQ(three->getParent(), scene()) << "an empty list leaves the panel on show";

  WeakPtr<KZAwardShowView> four = KZAwardShowView::create(AwardList(4, coins), 0);
  EXPECT_TRUE(isGone(three.get())) << "a new panel replaces the old";
  // Three awards fill one row and the fourth needs another, which makes the panel taller by one
  // row of 210. The fourth tile stands exactly below the first.
  EXPECT_FLOAT_EQ(four->getContentSize().height, threeHigh + 210);
  const Node* first = four->findByName("0cellItem");
  const Node* fourth = four->findByName("3cellItem");
  ASSERT_TRUE(first && fourth);
  EXPECT_FLOAT_EQ(fourth->getPositionX(), first->getPositionX());
  EXPECT_FLOAT_EQ(fourth->getPositionY(), first->getPositionY() - 210);
  EXPECT_THAT(shownTexts(four->findByName("3cellItem")), testing::Contains("40"));

  // The panel needs no tap: it has left by itself after these 3.5 seconds.
  wait(0.3f + 3 + 0.1f + 0.1f);
  EXPECT_TRUE(isGone(four.get()));
}

TEST_F(SharedWidgetsTest, FightPowerRollsOnlyUpAndInAboutFiftyFrames) {
  // An unchanged value has nothing to roll, so no overlay is made, the same as for a fall.
  EXPECT_EQ(KZFightScrollView::create(100, 100), nullptr);
  WeakPtr<Node> shown = KZFightScrollView::create(100, 110);
  ASSERT_TRUE(shown);
  EXPECT_EQ(KZFightScrollView::create(100, 90), nullptr);
  EXPECT_TRUE(isGone(shown)) << "a fall ends the overlay on show";

  // A rise of 1001 goes in steps of 20: its last rolling value is 1020 above the old one.
  WeakPtr<KZFightScrollView> overlay = KZFightScrollView::create(0, 1001);
  const auto digits = [&] { return firstOf<GlyphLabel>(overlay)->getString(); };
  std::vector<std::string> rolled;
  // The limit of 60 frames makes a roll that never reaches its end fail the checks below instead
  // of running forever.
  for (int frame = 0; frame < 60 && std::ranges::count(rolled, "1001") == 0; ++frame) {
    step();
    rolled.push_back(digits());
  }
  // Without at least this many entries the look at the last but one below would reach outside the
  // vector.
  ASSERT_GE(rolled.size(), 3u);
  EXPECT_EQ(rolled[0], "20");
  EXPECT_EQ(rolled.back(), "1001");
  EXPECT_EQ(rolled[rolled.size() - 2], "1020");
  // 1001 / 50 is 20 in whole numbers. Fifty steps reach 1000, still short of the goal, the 51st
  // shows 1020, and the 52nd frame sets the true 1001.
  EXPECT_EQ(rolled.size(), 52u);
  EXPECT_THAT(shownTexts(overlay), testing::Contains("+1001"));

  wait(0.9f);
  EXPECT_TRUE(isGone(overlay.get()));
}

TEST_F(SharedWidgetsTest, ARiseWhileTheFlashIsOnShowRollsAgainInIt) {
  WeakPtr<KZFightScrollView> first = KZFightScrollView::create(0, 1000);
  // A rise of 1000 also goes in steps of 20 and takes about fifty frames, so after 60 the roll is
  // over and the gain is on show.
  step(60);
  ASSERT_THAT(shownTexts(first), testing::Contains("+1000"));

  // The running overlay is used again and returned, with the numbers of the new call: it starts
  // from 500 and not from the 1000 it had reached. A rise of 100 goes in steps of 2, hence 502
  // after one frame.
  EXPECT_EQ(KZFightScrollView::create(500, 600), first.get());
  const auto labels = nodesWhere(first, [](Node* node) { return dynamic_cast<GlyphLabel*>(node); });
  ASSERT_EQ(labels.size(), 1u) << "the old pictures go";
  EXPECT_THAT(shownTexts(first), testing::Not(testing::Contains("+1000")));
  step();
  EXPECT_EQ(firstOf<GlyphLabel>(first)->getString(), "502");
  // A flash whose roll is done goes within 0.9 seconds. If the end planned for the first roll were
  // still pending, it would take the overlay away during this second.
  wait(1);
  EXPECT_FALSE(isGone(first.get())) << "the first flash's end does not end the second";
  EXPECT_THAT(shownTexts(first), testing::Contains("+100"));
  wait(0.9f);
  EXPECT_TRUE(isGone(first.get()));
}

TEST_F(SharedWidgetsTest, AHeroSlotShowsAnotherPlayersHeroAndGreysWhatCannotPlay) {
  auto* slot = scene()->addChild(makeAndInit<KZHeroGallerySlotView>());
  ASSERT_NE(slot, nullptr);
  slot->setLevel(30);
  // Level and team mark are set before there is a hero, and must be ignored: the empty frame is
  // all that is drawn.
  slot->setIsBattle(true, true);
  EXPECT_THAT(shownTexts(slot), IsEmpty()) << "an empty slot owns no hero";
  EXPECT_THAT(shownImages(slot), ElementsAre("frame.png"));

  // Hero id 0 stands for no hero, so the slot stays empty.
  slot->initSlot(_HERO_INFO{.config_id = 0});
  EXPECT_EQ(slot->getHeroId(), 0u);

  slot->initSlot(_HERO_INFO{.config_id = kRowan, .level = 0, .quality = Flash, .star = 2});
  EXPECT_TRUE(slot->isOwned());
  EXPECT_THAT(shownImages(slot), testing::IsSupersetOf({"flash.png", "Star_2.png"}));
  EXPECT_THAT(shownImages(slot), testing::Not(testing::Contains("bg_small3.png")))
      << "no level badge for level 0";
  EXPECT_TRUE(hasFlash(slot));
  // The glow belongs to Flash alone and has to go when the quality is set to another.
  slot->setQuality(Orange);
  EXPECT_FALSE(hasFlash(slot));

  // At value 0 the hero cannot play and is greyed; a higher value has to take the grey back
  // completely and show the number.
  slot->setPlayValue(0);
  EXPECT_GT(countGrey(slot), 0u);
  slot->setPlayValue(3);
  EXPECT_EQ(countGrey(slot), 0u);
  EXPECT_THAT(shownTexts(slot), testing::Contains("3"));

  slot->setSlotLock(true);
  const size_t greyWhenLocked = countGrey(slot);
  // Locking twice must change nothing: the same nodes are grey and there is a single lock picture,
  // so one unlocking clears it all.
  slot->setSlotLock(true);
  EXPECT_EQ(countGrey(slot), greyWhenLocked);
  EXPECT_EQ(std::ranges::count(shownImages(slot), "lock_function.png"), 1);
  slot->setSlotLock(false);
  EXPECT_EQ(countGrey(slot), 0u);
}

TEST_F(SharedWidgetsTest, AHeroSlotsPicturesStandWhereTheyBelong) {
  const _HERO_INFO rowan{.config_id = kRowan, .level = 30, .quality = Flash, .star = 2};
  // The marks are spread over two slots holding the same hero. The names below are looked up in
  // the whole scene, so a mark is found on whichever slot carries it.
  auto* marked = scene()->addChild(makeAndInit<KZHeroGallerySlotView>());
  marked->initSlot(rowan);
  marked->setIsBattle(true, true);
  marked->setIsShowEditor(true, e_HERO_TYPE::InTeam);
  marked->setPlayValue(3);
  marked->setSlotLock(true);
  auto* leader = scene()->addChild(makeAndInit<KZHeroGallerySlotView>());
  leader->initSlot(rowan);
  leader->setIsLeader(true);
  leader->setShowEmbattleCorrelation(true);

  // The z values keep the layers apart: the head at the bottom, then the badge and the frame, and
  // the lock at the top with the flash effect. A new mark needs a value that fits between these.
  const std::vector<tests::Look> looks{
      {"CreateHeroGallerySlot", "size", "160, 160"},
      {"CreateHeroGallerySlot/ImageView", "picture", "frame.png"},
      {"CreateHeroGallerySlot/ImageView", "anchor", "0, 0"},
      {"CreateHeroGallerySlot/ImageView", "size", "160, 160"},
      {"HeroHead", "position", "80, 80"},
      {"HeroHead", "size", "160, 160"},
      {"HeroHead", "z", "0"},
      {"HeroLevelBadge", "picture", "bg_small3.png"},
      {"HeroLevelBadge", "position", "80, 140"},
      {"HeroLevelBadge", "z", "1"},
      {"HeroQualityFrame", "picture", "flash.png"},
      {"HeroQualityFrame", "position", "80, 80"},
      {"HeroQualityFrame", "size", "160, 160"},
      {"HeroQualityFrame", "z", "2"},
      {"HeroLeaderMark", "picture", "leader_icon.png"},
      {"HeroLeaderMark", "position", "-25, 70"},
      {"HeroLeaderMark", "z", "3"},
      {"HeroOccupation", "picture", "Attack.png"},
      {"HeroOccupation", "position", "145, 145"},
      {"HeroOccupation", "z", "4"},
      {"LevelText", "text", "Lv30"},
      {"LevelText", "font", "res/HKW7.TTF"},
      {"LevelText", "font size", "32"},
      {"LevelText", "text color", "255, 255, 255"},
      {"LevelText", "outline", "0, 0, 0 / 1"},
      {"LevelText", "spacing", "-5"},
      {"LevelText", "align", "center center"},
      {"LevelText", "box", "76, 0"},
      {"LevelText", "anchor", "0, 0.5"},
      {"LevelText", "position", "48, 140"},
      {"LevelText", "z", "5"},
      {"HeroValueBadge", "picture", "res/image/bg_ExpeditionVal.png"},
      {"HeroValueBadge", "anchor", "0, 0"},
      {"HeroValueBadge", "position", "10, 30"},
      {"HeroValueBadge", "z", "5"},
      {"HeroValueBadge/Label", "text", "3"},
      {"HeroValueBadge/Label", "font size", "42"},
      {"HeroValueBadge/Label", "spacing", "-5"},
      {"HeroValueBadge/Label", "outline", "none"},
      {"HeroStars", "picture", "Star_2.png"},
      {"HeroStars", "scale", "0.6"},
      {"HeroStars", "position", "80, 15"},
      {"HeroStars", "z", "8"},
      {"HeroSeal", "picture", "image/hero_seal_icon.png"},
      {"HeroSeal", "position", "80, 80"},
      {"HeroSeal", "z", "9"},
      {"HeroQualityLevel", "picture", "qualityLevel_bg.png"},
      {"HeroQualityLevel", "position", "25, 140"},
      {"HeroQualityLevel", "z", "9"},
      {"flashEffect", "z", "10"},
      {"HeroLeaveMark", "picture", "hero_downEmbattle.png"},
      {"HeroLeaveMark", "position", "25, 135"},
      {"HeroLeaveMark", "z", "10"},
      {"HeroLock", "picture", "lock_function.png"},
      {"HeroLock", "position", "80, 80"},
      {"HeroLock", "z", "10"},
  };
  EXPECT_THAT(tests::departures(looks), IsEmpty());
}

TEST_F(SharedWidgetsTest, AnItemTileCountsCostsAndOpensItsExplanation) {
  KZItemInfoSlotView* tile = scene()->addChild(KZItemInfoSlotView::create());
  tile->setItemSlotIcon(s_ITEM_MAIN_TYPE::Currency, 504, None);
  EXPECT_THAT(shownImages(tile), testing::IsSupersetOf({"diamond_icon.png", "orange.png"}))
      << "no quality counts as orange";
  EXPECT_EQ(tile->getItemName(), config().getLanguage("diamond"));

  // Kind 9 is unknown to the tile. It keeps the diamond picture from the call before, where the
  // public helper would have fallen back to gold.
  tile->setItemSlotIcon(s_ITEM_MAIN_TYPE::Enum(9), 1, Blue);
  EXPECT_THAT(shownImages(tile), testing::Contains("diamond_icon.png"))
      << "a kind without a picture keeps the one there";

  // A count of 1 is not written, since the picture already says as much.
  tile->setItemSlotNum(1);
  EXPECT_THAT(shownTexts(tile), IsEmpty());
  tile->setItemSlotNum(5);
  EXPECT_THAT(shownTexts(tile), ElementsAre("5"));

  // The text has the need first and then what the player has: 5/3 is short and red, 5/6 is enough
  // and green.
  const std::vector<std::tuple<int, int, Color4B>> costs{{5, 3, kRed}, {5, 6, kGreen}};
  for (const auto& [need, have, color] : costs) {
    tile->setItemSlotNum(need, have);
    EXPECT_THAT(shownTexts(tile), ElementsAre(fmt::format("{}/{}", need, have)));
    EXPECT_EQ(firstOf<Label>(tile)->getStyle().color, color) << have;
  }

  // The tile is told Flash, but the popup looks the prop's quality up by itself and shows green.
  tile->setItemSlotIcon(s_ITEM_MAIN_TYPE::Prop, kWhetstone, Flash);
  tile->click();
  auto* popup =
      dynamic_cast<KZItemInfomationView*>(scene()->findByName("view_item_information_kz"));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->getLocalZOrder(), 106);
  EXPECT_THAT(shownImages(popup->findByName("ItemInfo_quality")), ElementsAre("green.png"))
      << "a prop is shown in its own quality";
}

TEST_F(SharedWidgetsTest, APackageLaysOutUpToFourInARowAndTheRestBelow) {
  const Award whetstone{s_ITEM_MAIN_TYPE::Prop, kWhetstone, 2, Green};
  // Builds a popup for so many awards, measures it and takes it away again, so that the popups do
  // not pile up in the scene. Returns the places of the tiles in the order they were added; the
  // other three results go out through the references.
  const auto places = [&](int count, float& width, bool& divider, float& boxHeight) {
    KZItemInfomationView* popup = KZItemInfomationView::createFor(AwardList(count, whetstone));
    scene()->addChild(popup);
    Node* area = popup->findByName("ItemPack_package");
    width = area->getContentSize().width;
    divider = popup->findByName("ItemPack_cutline")->isVisible();
    boxHeight = popup->findByName("ItemPack_bg1")->getContentSize().height;
    std::vector<Vec2> tiles;
    for (Node* tile : area->getChildren()) tiles.push_back(tile->getPosition());
    popup->removeFromParent();
    return tiles;
  };

  float width = 0, fullHeight = 0, height = 0;
  bool divider = false;
  const std::vector<Vec2> six = places(6, width, divider, fullHeight);
  // The width of this first popup serves for the later ones too, so the expectations below also
  // hold the area to one width whatever the count.
  const float w = width;
  // A row of n tiles divides the width into n + 1 equal parts. At a width of 600 four tiles stand
  // at 120, 240, 360 and 480, and the two left over at 200 and 400 in the row below.
  EXPECT_THAT(six, ElementsAre(Vec2(w / 5, 180), Vec2(2 * w / 5, 180), Vec2(3 * w / 5, 180),
                               Vec2(4 * w / 5, 180), Vec2(w / 3, 0), Vec2(2 * w / 3, 0)));
  EXPECT_TRUE(divider);

  EXPECT_THAT(
      places(4, width, divider, height),
      ElementsAre(Vec2(w / 5, 0), Vec2(2 * w / 5, 0), Vec2(3 * w / 5, 0), Vec2(4 * w / 5, 0)));
  EXPECT_TRUE(divider);
  EXPECT_FLOAT_EQ(height, fullHeight);

  // With two tiles the popup turns to its small form, without the divider and at 0.7 of the
  // height. They are spaced by thirds, like the second row of the six.
  EXPECT_THAT(places(2, width, divider, height), ElementsAre(Vec2(w / 3, 0), Vec2(2 * w / 3, 0)));
  EXPECT_FALSE(divider);
  EXPECT_FLOAT_EQ(height, fullHeight * 0.7f);
}

TEST_F(SharedWidgetsTest, ASecondToastReplacesTheFirstAndStaysItsOwnTime) {
  WeakPtr<KZTipView> tip = KZTipView::getInstance();
  tip->setTipsText("first");
  wait(1);
  tip->setTipsText("second");
  EXPECT_THAT(shownTexts(tip), ElementsAre("second"));
  // Two seconds after the first text and one after the second. Had the first kept its own end at
  // 1.5 seconds, the toast would be gone by now.
  wait(1);
  EXPECT_FALSE(isGone(tip.get())) << "1.5 s from the second call, not the first";
  // Now 1.6 seconds after the second text, just beyond its time.
  wait(0.6f);
  EXPECT_TRUE(isGone(tip.get()));
}

TEST_F(SharedWidgetsTest, AConfirmBoxAnswersOnceAndGoes) {
  std::vector<bool> answers;
  // One box for each button. The box must be gone as soon as the click returns, without a frame in
  // between, and the two recorded answers show that each box called back exactly once.
  for (const char* button : {"BoxOK_Button", "BoxCancel_Button"}) {
    WeakPtr<KZConfirmationBoxView> box = KZConfirmationBoxView::create(
        "Title", "Sure?", [&](bool accepted, Node*) { answers.push_back(accepted); });
    ASSERT_TRUE(box);
    EXPECT_EQ(box->getLocalZOrder(), 108);
    EXPECT_THAT(shownTexts(box), testing::IsSupersetOf({"Title", "Sure?"}));
    dynamic_cast<Widget*>(box->findByName(button))->click();
    EXPECT_TRUE(isGone(box.get())) << button;
  }
  EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_F(SharedWidgetsTest, OpenedFeaturesAreAnnouncedAndTheTitledOnesPresentedOneATap) {
  std::vector<int> opened;
  scene()->listen("function_open_event", [&](const Event& event) {
    // The payload is asked for as an int and gives null if it holds something else, so such an
    // event is skipped.
    if (const int* id = event.data<int>()) opened.push_back(*id);
  });

  WeakPtr<KZFunctionOpenView> empty = KZFunctionOpenView::getInstance();
  // With nothing to present, the popup removes itself within the call. The variable is weak so
  // that this can be checked afterwards.
  empty->setFunctionOpen(99);
  EXPECT_TRUE(isGone(empty.get())) << "a stage that opens nothing";

  // The first stage opens the mail unannounced and the fight with a title.
  WeakPtr<KZFunctionOpenView> popup = KZFunctionOpenView::getInstance();
  popup->setFunctionOpen(11001);
  // Feature 2, which has no title, is announced at once. Feature 12 has one and is announced only
  // when its presentation is tapped away.
  EXPECT_THAT(opened, ElementsAre(2)) << "in the order of their ids";
  EXPECT_EQ(popup->getLocalZOrder(), 109);
  EXPECT_THAT(shownTexts(popup), IsEmpty()) << "the title drops in after 0.4 s";
  wait(0.5f);
  EXPECT_THAT(shownTexts(popup), ElementsAre("Battle"));

  // The backdrop is found as the first child, so the popup has to add it before anything else.
  auto* backdrop = dynamic_cast<Widget*>(popup->getChildren().front().get());
  backdrop->click();
  EXPECT_FALSE(isGone(popup.get())) << "no tap within 1.5 s";
  // Together with the 0.5 seconds before, this makes 1.6, just past the time in which taps are
  // ignored.
  wait(1.1f);
  backdrop->click();
  EXPECT_THAT(opened, ElementsAre(2, 12));
  EXPECT_TRUE(isGone(popup.get())) << "nothing titled is left";
}

TEST_F(SharedWidgetsTest, NoticesScrollOneAfterAnotherAndTheStripGoesWithTheLast) {
  WeakPtr<KZMarqueeView> strip = KZMarqueeView::getInstance();
  // The number is how often a text runs: once for the first and three times for the second, four
  // crossings in all.
  strip->setMarqueeText("Server restart at noon", 1);
  strip->setMarqueeText("New mail", 3);
  EXPECT_EQ(strip->getLocalZOrder(), 127);

  // Each text takes at least six seconds to cross; the copies follow the running one.
  std::vector<std::string> first;
  size_t mostAtOnce = 0;
  int seconds = 0;
  // Looks once a second until the strip has gone. The limit of 60 ends the loop if it never goes,
  // and the check after it then fails.
  for (; seconds < 60 && !isGone(strip.get()); ++seconds) {
    const std::vector<std::string> texts = shownTexts(strip);
    // Keeps the first sample that shows something, which tells which notice ran first.
    if (first.empty()) first = texts;
    mostAtOnce = std::max(mostAtOnce, texts.size());
    wait(1);
  }
  EXPECT_TRUE(isGone(strip.get()));
  EXPECT_THAT(first, ElementsAre("Server restart at noon"));
  EXPECT_EQ(mostAtOnce, 1u);
  // At six seconds or more for each crossing, four in a row need at least 24 seconds. Notices
  // running side by side would finish sooner. The upper bound allows 12 seconds each, so long gaps
  // between them fail too.
  EXPECT_GE(seconds, 4 * 6) << "four texts, one after another";
  EXPECT_LT(seconds, 4 * 12);
}

}  // namespace
