/*
 * Checks text from the decoding of its bytes to the pixels on screen. Layout is tested through
 * line counts and measured sizes, mostly relative to a word measured first, and drawing by
 * counting pixels of one colour in a captured frame. Labels are put in the middle of the screen so
 * that their letters appear in that capture.
 */
#include "engine/ui/text/Utf8.h"
#include "tests/platform/EngineTest.h"

namespace {

constexpr const char* kFont = "res/HKW7.TTF";
constexpr Color3B kBlue{0, 0, 255};

class TextTest : public EngineTest {
 protected:
  static Label* addLabel(const std::string& text, float size = 40) {
    Label* label = scene()->addChild(make<Label>(text, kFont, size));
    label->setPosition(visibleSize().center());
    return label;
  }

  static long pixelsOf(Color3B color) {
    // Matches the colour exactly, alpha aside, so blended pixels at the edge of a letter do not
    // count.
    return std::ranges::count(Director::getInstance()->capture().pixels, color, &Color4B::rgb);
  }
};

// Each broken byte gives one replacement mark, and a lead byte without its followers must not
// swallow the letter after it. No engine is needed, hence the plain TEST.
TEST(Utf8Test, BrokenBytesAreReplacedOneByOne) {
  EXPECT_EQ(decodeUtf8("aé勇😀"), U"aé勇😀");
  EXPECT_EQ(decodeUtf8("a\xE5\x8B"), U"a\uFFFD\uFFFD");          // cut short
  EXPECT_EQ(decodeUtf8("\xE5z\xFF"), U"\uFFFDz\uFFFD");          // strays
  EXPECT_EQ(decodeUtf8("\xC0\xAF"), U"\uFFFD\uFFFD");            // overlong
  EXPECT_EQ(decodeUtf8("\xED\xA0\x80"), U"\uFFFD\uFFFD\uFFFD");  // a surrogate
}

TEST_F(TextTest, LettersAndOutlineHaveTheirColoursAndSmallTextIsSolid) {
  Label* label = addLabel("Hill", 28);
  label->setTextColor(kRed);
  EXPECT_GT(pixelsOf(kRed), 10);

  label->setOutline(kBlue, 4);
  EXPECT_GT(pixelsOf(kRed), 10);
  EXPECT_GT(pixelsOf(kBlue), 10);
}

TEST_F(TextTest, ChineseComesFromTheFallbackFontAndBreaksAnywhere) {
  Label* label = addLabel("一", 200);
  const long oneStroke = pixelsOf(kWhite);
  label->setString("三");
  EXPECT_GT(pixelsOf(kWhite), 2 * oneStroke);

  label->setString("勇者的冒险");
  label->setContentSize({450, 0});
  // Two characters of about 200 fit into 450 and a third does not, so five make three lines with
  // no space to break at. A height of 0 sets no limit.
  EXPECT_EQ(label->getLineCount(), 3);
}

TEST_F(TextTest, TextKeepsToItsBoxAsItsOverflowSays) {
  const float word = addLabel("word")->getContentSize().width;
  Label* label = addLabel("word word word");
  // Two words do not fit side by side at full size, so each gets a line. Three lines of 48 are
  // higher than the box, which the mode a label starts with allows.
  label->setContentSize({word * 1.5f, 60});
  EXPECT_EQ(label->getLineCount(), 3);
  EXPECT_FLOAT_EQ(label->getTextSize().width, word);

  label->setOverflow(Overflow::Shrink);
  EXPECT_EQ(label->getLineCount(), 1);
  EXPECT_LE(label->getTextSize().width, word * 1.5f);

  label->setOverflow(Overflow::WrapAndShrink);
  EXPECT_EQ(label->getLineCount(), 2);
  EXPECT_LE(label->getTextSize().height, 60);

  // Past the smallest size, the end gives way to an ellipsis.
  std::string endless;
  for (int i = 0; i < 40; ++i) endless += "word ";
  label->setString(endless);
  for (const Overflow overflow : {Overflow::Shrink, Overflow::WrapAndShrink}) {
    label->setOverflow(overflow);
    EXPECT_LE(label->getTextSize().width, word * 1.5f);
    EXPECT_LE(label->getTextSize().height, 60);
    EXPECT_GT(label->getTextSize().width, word);
  }
}

TEST_F(TextTest, AllStylesShareOneDrawCallEvenAfterTheAtlasRanFull) {
  Label* giant = addLabel("ABCDEFGH");
  // Twenty sizes of eight huge letters, each drawn in turn so that its glyphs really go into the
  // atlas.
  for (float size = 700; size < 720; ++size) {
    giant->setStyle({kFont, size});
    Director::getInstance()->draw();
  }
  giant->removeFromParent();
  for (int size = 20; size < 60; ++size) addLabel("Sword 剑", size)->setOutline(kBlue, size % 4);
  // The capture comes first, so that the draw calls read next are those of a frame with the new
  // labels.
  EXPECT_GT(pixelsOf(kWhite), 0);
  EXPECT_EQ(Director::getInstance()->getDrawCalls(), 1);
}

TEST_F(TextTest, RichTextWrapsItsNodesWithTheWordsAndCanBeMeasured) {
  writeImage("face.png", 25, 25, kGreen);
  auto* face = make<Sprite>("face.png");
  face->setScale(4);
  RichText* text = scene()->addChild(make<RichText>(Size(150, 400)));
  text->setAnchorPoint(kAnchorBottomLeft);
  text->addText("Hello", {kFont, 40, kRed});
  text->addNode(face);

  // A line at size 40 is 48 high and the face is 25 scaled by 4. Hello leaves less than 100 of the
  // 150, so the face moves to a second line and its bottom lies 148 below the top.
  EXPECT_EQ(text->getTextSize().height, 48 + 100);
  EXPECT_EQ(face->getWorldBox(), Rect(0, 400 - 148, 100, 100));
  EXPECT_GT(pixelsOf(kRed), 0);
}

TEST_F(TextTest, AGlyphLabelPicksItsCellsAndLeavesOtherCharactersBlank) {
  Picture strip{100, 10, std::vector<Color4B>(1000, kRed)};
  for (size_t i = 0; i < strip.pixels.size(); ++i) {
    // Ten cells of 10 by 10 lie side by side, one for each digit. Pixel 275 is in column 75, so in
    // cell 7, and turns green.
    if (i % 100 / 10 == 7) strip.pixels[i] = kGreen;
  }
  strip.savePng(m_folder / "digits.png");
  scene()->addChild(make<GlyphLabel>("7-0", "digits.png"))->setAnchorPoint(kAnchorBottomLeft);

  EXPECT_EQ(colorAt({5, 5}), kGreen);
  EXPECT_EQ(colorAt({15, 5}), kBlack);
  EXPECT_EQ(colorAt({25, 5}), kRed);
}

TEST_F(TextTest, AMissingFontIsReportedAndTheFallbackUsed) {
  scene()->addChild(make<Label>("Hello", "nowhere.ttf", 80))->setPosition({500, 500});
  EXPECT_THAT(m_missing, testing::Contains("nowhere.ttf"));
  EXPECT_GT(pixelsOf(kWhite), 0);
}

}  // namespace
