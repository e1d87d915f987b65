/*
 * Drives widgets as a finger, wheel or keyboard would and checks what they report, where they
 * scroll and what they show. Input goes in through m_input; buttons made by makeButton note their
 * touches in m_heard, which stroke hands back and empties, so each call speaks of one gesture.
 * NumberTable does the same for table cells. Expected offsets and hits follow from the box sizes,
 * as lists and tables begin at their top or left end.
 */
#include <set>

#include "EngineTest.h"

namespace {

// Shows the index of each cell as its tag, and remembers what it was asked.
class NumberTable : public TableView {
 public:
  using TableView::TableView;

  int count = 100;
  std::set<Node*> cells;
  std::vector<int> touched;

 protected:
  int numberOfCellsInTableView() override { return count; }
  // Two neighbours take 200 together, both in width and in height, so the same numbers serve
  // either direction.
  Size tableCellSizeForIndex(int index) override { return Size(1, 1) * (index % 2 ? 150 : 50); }
  void tableCellAtIndex(Node* cell, int index) override {
    // The count may shrink between reloads, and even then the table must not ask for an index
    // beyond it.
    EXPECT_LT(index, count);
    cell->setTag(index);
    cells.insert(cell);
  }
  void tableCellTouched(int index) override { touched.push_back(index); }
};

class WidgetTest : public EngineTest {
 protected:
  // Its touches are noted in m_heard: the name, then B, E or C.
  Button* makeButton(const std::string& name, Rect box) {
    auto* button = make<Button>();
    button->setContentSize(box.size);
    button->setPosition(box.center());
    // The letter is picked by the enum's value, so this relies on the order began, moved, ended,
    // cancelled. M only fills its place.
    button->onTouch([this, name](Widget*, TouchEventType type) {
      if (type != TouchEventType::Moved) m_heard += name + "BMEC"[static_cast<int>(type)] + " ";
    });
    return button;
  }

  // What was heard of a finger that comes down, moves, rests and lifts.
  std::string stroke(Vec2 from, Vec2 to) {
    m_input.touchBegan(from);
    for (int i = 1; i <= 10 && from != to; ++i) m_input.touchMoved(from + (to - from) * i / 10);
    // The finger rests before it lifts, so that a drag does not end in a fling and the offset
    // stays where it was put.
    step(60);
    m_input.touchEnded(to);
    return std::exchange(m_heard, "");
  }
  std::string touch(Vec2 point) { return stroke(point, point); }

  Input& m_input = *Input::getInstance();
  std::string m_heard;
};

TEST_F(WidgetTest, AReleaseOutsideCancelsUnlessTheButtonOnlyShrank) {
  Button* button = scene()->addChild(makeButton("a", {0, 0, 100, 100}));
  EXPECT_EQ(stroke({50, 50}, {90, 90}), "aB aE ");
  EXPECT_EQ(stroke({50, 50}, {150, 50}), "aB aC ");
  EXPECT_EQ(stroke({150, 50}, {50, 50}), "");

  // At 0.8 the button spans 10 to 90, so a finger at 95 is outside it without having moved. That
  // must still count as a click.
  m_input.touchBegan({95, 50});
  button->setScale(0.8f);
  m_input.touchEnded({95, 50});
  EXPECT_EQ(m_heard, "aB aE ");
}

TEST_F(WidgetTest, OnlyAShownEnabledSwallowingWidgetKeepsATouch) {
  scene()->addChild(makeButton("under", {0, 0, 100, 100}));
  Layout* cover = scene()->addChild(make<Layout>(Size(200, 200)));
  EXPECT_EQ(touch({50, 50}), "underB underE ");
  cover->setTouchEnabled(true);
  EXPECT_EQ(touch({50, 50}), "");
  cover->setVisible(false);
  EXPECT_EQ(touch({50, 50}), "underB underE ");
  cover->setVisible(true);

  Button* over = cover->addChild(makeButton("over", {0, 0, 100, 100}));
  // This changes the looks alone; the button still takes touches, until its parent is disabled.
  over->setBright(false);
  EXPECT_EQ(touch({50, 50}), "overB overE ");
  cover->setEnabled(false);
  EXPECT_EQ(touch({50, 50}), "underB underE ");
}

TEST_F(WidgetTest, AClickNeedsNoPressAndItsHandlerMayRemoveAndRebind) {
  Layout* panel = scene()->addChild(make<Layout>());
  Button* button = panel->addChild(makeButton("a", {0, 0, 100, 100}));
  button->click();
  EXPECT_EQ(std::exchange(m_heard, ""), "aE ");

  // The handler replaces itself, removes its own panel and only then reads its capture. Forty
  // letters usually need storage outside the string object, so a handler destroyed too early would
  // read freed memory.
  button->onRelease([&, word = std::string(40, 'x')] {
    button->onRelease([] {});
    panel->removeFromParent();
    m_heard = word;
  });
  EXPECT_EQ(touch({50, 50}), std::string(40, 'x'));
}

TEST_F(WidgetTest, AListScrollsFromAnItemCancelsItsPressAndClipsTouches) {
  ListView* list = scene()->addChild(make<ListView>(Size(200, 250)));
  for (const char* name : {"a", "b", "c", "d"}) list->addItem(makeButton(name, {0, 0, 200, 100}));
  list->setPositionY(500);
  // The view spans 500 to 750, with a at 650 to 750 and b below it. Part of c hangs out under the
  // view, where the touch at 480 must not reach it.
  EXPECT_EQ(stroke({50, 700}, {50, 710}), "aB aE ");
  EXPECT_EQ(touch({50, 480}), "");

  EXPECT_EQ(stroke({50, 560}, {50, 660}), "bB bC ");
  // Four items of 100 in a view of 250 start at 250 - 400 = -150. Dragging up by 100 gives -50,
  // and 0 is the far end.
  EXPECT_NEAR(list->getContentOffset().y, -50, 0.1);
  EXPECT_EQ(touch({50, 700}), "bB bE ");
  stroke({50, 510}, {50, 1500});
  EXPECT_EQ(list->getContentOffset(), Vec2());

  m_input.wheel({50, 600}, 10);
  step(60);
  EXPECT_EQ(touch({50, 700}), "aB aE ");
  list->setEnabled(false);
  stroke({50, 560}, {50, 660});
  EXPECT_EQ(list->getContentOffset().y, -150);
}

TEST_F(WidgetTest, AFlingGoesOnAfterTheFingerLiftsAndComesToRest) {
  ScrollView* view = scene()->addChild(make<ScrollView>(Size(500, 500), Direction::Horizontal));
  view->setInnerSize({9000, 500});
  m_input.touchBegan({400, 100});
  for (int i = 1; i <= 5; ++i) {
    m_input.touchMoved({400 - 40 * i, 100});
    step(1);
  }
  m_input.touchEnded({200, 100});
  step(180);
  const Vec2 rest = view->getContentOffset();
  // The finger itself moved only 200; whatever lies beyond came from the fling.
  EXPECT_LT(rest.x, -500);
  step(10);
  EXPECT_EQ(view->getContentOffset(), rest);
}

TEST_F(WidgetTest, ATableReusesCellsAndReportsTapsButNotDrags) {
  for (const Direction direction : {Direction::Vertical, Direction::Horizontal}) {
    auto* table = scene()->addChild(make<NumberTable>(Size(400, 400), direction));
    table->setAnchorPoint(kAnchorMiddle);  // which a table ignores, as a layer does
    // Cells of 50, 150, 50 and 150 fill the 400 exactly, so cell 4 is just out of view.
    EXPECT_TRUE(table->cellAtIndex(3));
    EXPECT_FALSE(table->cellAtIndex(4));
    // The points suit both directions: (60, 340) is 60 from the start, in cell 1. The diagonal
    // drag scrolls by 200 along either axis, after which (10, 390) is 210 from the start, in cell
    // 2.
    touch({60, 340});
    stroke({300, 100}, {100, 300});
    touch({10, 390});
    EXPECT_EQ(table->touched, (std::vector{1, 2}));

    for (int percent = 0; percent <= 120; ++percent) table->scrollToPercent(percent);
    EXPECT_EQ(table->cellAtIndex(99)->getTag(), 99);
    // At most five cells can cross the view at once, so six nodes leave one to spare.
    EXPECT_LE(table->cells.size(), 6u);
    table->removeFromParent();
  }
}

TEST_F(WidgetTest, ATableReloadsAtItsStartOrInPlaceAndSurvivesShrinkingData) {
  auto* table = scene()->addChild(make<NumberTable>(Size(400, 400)));
  // Five pairs of cells make 1000, which brings cell 10 to the top. Reloading in place must keep
  // it there although the content has doubled.
  table->setContentOffset(table->getContentOffset() + Vec2(0, 1000));
  table->count = 200;
  table->reloadInPlace();
  EXPECT_EQ(table->cellAtIndex(10)->getWorldBox().maxY(), 400);
  table->reloadData();
  EXPECT_EQ(table->cellAtIndex(0)->getWorldBox().maxY(), 400);

  table->count = 1;
  // The data is already down to one cell here, but the table has not been told yet.
  table->scrollToPercent(50);
  table->reloadInPlace();
  table->setContentOffset({});
  // A single cell of 50 is shorter than the view and must stay at its top whatever offset is set.
  // The touch at (10, 10) then meets empty space.
  EXPECT_EQ(table->cellAtIndex(0)->getWorldBox().maxY(), 400);
  touch({10, 10});
  EXPECT_TRUE(table->touched.empty());
}

TEST_F(WidgetTest, AButtonShowsItsStateAndABarItsShare) {
  writeImage("red.png", 100, 100, kRed);
  writeImage("green.png", 8, 8, kGreen);
  const Vec2 middle = visibleSize().center();
  Button* button = scene()->addCentered(make<Button>("red.png", "green.png"));
  m_input.touchBegan(middle);
  // The pressed image is only 8 by 8, so green this far from the middle shows that it is stretched
  // to the button's size.
  EXPECT_EQ(colorAt(middle + Vec2(40, 40)), kGreen);
  m_input.touchMoved({});
  EXPECT_EQ(colorAt(middle), kRed);
  button->setBright(false);
  EXPECT_EQ(colorAt(middle).r, colorAt(middle).g);
  button->removeFromParent();

  scene()->addCentered(make<LoadingBar>("red.png"))->setPercent(30);
  // The bar is 100 wide and fills from the left, so 30 percent ends 20 to the left of the middle.
  EXPECT_EQ(colorAt(middle - Vec2(25, 0)), kRed);
  EXPECT_EQ(colorAt(middle - Vec2(15, 0)), kBlack);
}

TEST_F(WidgetTest, AFieldCountsCharactersAndGivesUpTheKeyboardWhenHidden) {
  TextField* field = scene()->addCentered(make<TextField>(Size(400, 80)));
  field->setMaxLength(3);
  touch(field->getWorldCenter());
  TextReceiver* keyboard = m_input.getTextFocus();
  ASSERT_TRUE(keyboard);
  // The newline is dropped, and the composition is no part of the string while it is being typed.
  // The limit counts characters, not bytes, so of the next two only the first fits.
  keyboard->onTextInput("a\n勇");
  keyboard->onTextComposition("zhe");
  EXPECT_EQ(field->getString(), "a勇");
  keyboard->onTextInput("者们");
  EXPECT_EQ(field->getString(), "a勇者");
  keyboard->onKey(Key::Backspace);
  EXPECT_EQ(field->getString(), "a勇");
  field->setPassword(true);
  const Node& window = *field->getChildren().front();
  EXPECT_EQ(dynamic_cast<const Label&>(*window.getChildren().front()).getString(), "**");

  field->setVisible(false);
  step(1);
  EXPECT_FALSE(m_input.getTextFocus());
}

TEST_F(WidgetTest, AFieldKeepsTheSizeOfALongTextAndShowsTheEndBeingTyped) {
  TextField* field = scene()->addCentered(make<TextField>(Size(400, 80)));
  const Node& window = *field->getChildren().front();
  const auto& label = dynamic_cast<const Label&>(*window.getChildren().front());
  const Rect room = window.getWorldBox();
  touch(field->getWorldCenter());
  m_input.getTextFocus()->onTextInput("ab");
  EXPECT_NEAR(label.getWorldBox().minX(), room.minX(), 0.5) << "a short text where it starts";

  m_input.getTextFocus()->onTextInput(std::string(60, 'w'));
  // Measured on a label without a box, where nothing can shrink or cut the text.
  const float natural = make<Label>(field->getString(), label.getStyle())->getTextSize().width;
  ASSERT_GT(natural, room.size.width);
  EXPECT_NEAR(label.getTextSize().width, natural, 0.5) << "it keeps its size";
  EXPECT_NEAR(label.getWorldBox().maxX(), room.maxX(), 0.5) << "its end is in sight";

  touch(field->getWorldBox().origin - Vec2(10, 10));
  ASSERT_FALSE(m_input.getTextFocus());
  EXPECT_NEAR(label.getWorldBox().minX(), room.minX(), 0.5) << "once typed, its beginning";
}

// A name a little longer than the box gets smaller and stays whole, typed or not, with the caret
// just after its last letter.
TEST_F(WidgetTest, AFieldShrinksATextThatNearlyFitsAndTheCaretFollowsIt) {
  TextField* field = scene()->addCentered(make<TextField>(Size(400, 80)));
  field->setAlignment(HAlign::Center);
  field->setTextStyle({.size = 48, .color = {kRed.r, kRed.g, kRed.b, 255}});
  const Node& window = *field->getChildren().front();
  const auto& label = dynamic_cast<const Label&>(*window.getChildren().front());
  const Rect room = window.getWorldBox();
  touch(field->getWorldCenter());
  m_input.getTextFocus()->onTextInput("MwangiWamwangiW");
  const float natural = make<Label>(field->getString(), label.getStyle())->getTextSize().width;
  ASSERT_GT(natural, room.size.width);

  const auto expectWhole = [&](const char* when) {
    EXPECT_GE(label.getWorldBox().minX(), room.minX() - 0.5) << when;
    EXPECT_LE(label.getWorldBox().maxX(), room.maxX() + 0.5) << when;
  };
  expectWhole("while typed");
  // Centred text ends at half the sum of the two widths: in a room of 380, a text of 360 ends at
  // 370. The label's scale is included, since the text may be made smaller through it.
  const float end =
      room.minX() + (room.size.width + label.getTextSize().width * label.getScale()) / 2;
  const float middle = room.minY() + room.size.height / 2;
  EXPECT_EQ(colorAt({end + 2, middle}), kRed) << "the caret";
  EXPECT_NE(colorAt({end + 12, middle}), kRed);

  touch(field->getWorldBox().origin - Vec2(10, 10));
  ASSERT_FALSE(m_input.getTextFocus());
  expectWhole("once typed");
}

}  // namespace
