/*
 * Draws small scenes and checks the captured pixels, the number of draw calls and how often a
 * pixel is written. The fixtures write tiny pictures and sheets into the test's own folder, so
 * that a colour tells which file, or which part of it, was drawn. Capturing a pixel draws a frame
 * of its own, which is why some tests call draw directly and others read a colour first. The later
 * tests cover the image cache: which art it picks, and when it lets go of sheets and frames.
 */
#include "engine/render/Renderer.h"
#include "tests/platform/EngineTest.h"

namespace {

constexpr Color3B kBlue{0, 0, 255};

// Adds up the differences of the three channels and allows 6 in all, as blending may round a
// channel either way: (127, 0, 128) is 2 away from (128, 0, 127).
MATCHER_P(IsNear, color, testing::PrintToString(color)) {
  return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) <= 6;
}

class RenderTest : public EngineTest {
 protected:
  // Takes its area by the lower left corner and the size, in design units, and stretches the
  // picture to fill it. The sprite has no parent yet, so it can serve as a child or as a stencil.
  static Sprite* box(const std::string& image, const Rect& area) {
    auto* sprite = make<Sprite>(image);
    sprite->setContentSize(area.size);
    sprite->setPosition(area.center());
    return sprite;
  }

  void SetUp() override {
    // Must come first, since it makes the folder the pictures are written to.
    EngineTest::SetUp();
    writeImage("red.png", 4, 4, kRed);
    writeImage("green.png", 4, 4, kGreen);
    writeImage("faint.png", 4, 4, {kRed, 128});
  }
};

TEST_F(RenderTest, BlendsTintsAndGreys) {
  scene()->addChild(make<ColorLayer>(kBlue));
  scene()->addChild(box("faint.png", {0, 0, 100, 100}));
  scene()->addChild(box("red.png", {100, 0, 100, 100}))->setAdditive(true);
  scene()->addChild(box("green.png", {200, 0, 100, 100}))->setGrey(true);
  scene()->addChild(box("green.png", {300, 0, 100, 100}))->setColor({255, 100, 255});
  Node* faded = scene()->addChild(make<Node>());
  faded->setOpacity(128);
  faded->addChild(box("green.png", {400, 0, 100, 100}));

  // Over the blue layer, red at 128 of 255 leaves 127 of the blue, and additive red keeps all of
  // it. Grey turns pure green into its brightness, about 0.587 * 255 = 150. The tint multiplies,
  // so green 255 becomes 100. The last box has no opacity of its own and takes 128 from its
  // parent.
  EXPECT_THAT(colorAt({50, 50}), IsNear(Color3B{128, 0, 127}));
  EXPECT_THAT(colorAt({150, 50}), IsNear(Color3B{255, 0, 255}));
  EXPECT_THAT(colorAt({250, 50}), IsNear(Color3B{150, 150, 150}));
  EXPECT_THAT(colorAt({350, 50}), IsNear(Color3B{0, 100, 0}));
  EXPECT_THAT(colorAt({450, 50}), IsNear(Color3B{0, 128, 127}));
}

TEST_F(RenderTest, StencilsNestInvertAndHeedTheirThreshold) {
  auto* outer = scene()->addChild(make<ClippingNode>(box("red.png", {0, 0, 300, 300})));
  auto* hole = outer->addChild(make<ClippingNode>(box("faint.png", {0, 0, 100, 100})));
  hole->setInverted(true);
  hole->addChild(make<ColorLayer>(kBlue));

  // The inverted hole cuts the square up to 100 out of the outer square up to 300, so blue shows
  // only between the two.
  EXPECT_EQ(colorAt({50, 50}), kBlack);
  EXPECT_EQ(colorAt({200, 200}), kBlue);
  EXPECT_EQ(colorAt({400, 200}), kBlack);
  // The faint picture's alpha is 128 / 255, about 0.5. Below a threshold of 0.6 it no longer
  // counts as stencil, so the inverted hole cuts nothing away.
  hole->setAlphaThreshold(0.6f);
  EXPECT_EQ(colorAt({50, 50}), kBlue);

  // A stencil can run actions like a node in the scene. After a second it covers 300 to 600
  // across, so the two points change places.
  outer->getStencil()->runAction(act::moveBy(1, {300, 0}));
  wait(1);
  EXPECT_EQ(colorAt({400, 200}), kBlue);
  EXPECT_EQ(colorAt({200, 200}), kBlack);
}

TEST_F(RenderTest, NineSlicesKeepTheirBordersAlsoWhenMirrored) {
  Picture picture{40, 40, std::vector<Color4B>(40 * 40, kGreen)};
  // Fills the 10 by 10 pixels at the top left, as the rows of a Picture start at the top.
  for (int i = 0; i < 10 * 10; ++i) picture.pixels[i / 10 * 40 + i % 10] = kRed;
  picture.savePng(m_folder / "corner.png");
  writeFile("corner.plist", R"(<sheet image="corner.png" scale="0.5">
      <frame name="panel" x="0" y="0" w="40" h="40" slice="12 12 12 12"/></sheet>)");
  scene()->useSheet("corner.plist");
  Sprite* panel = scene()->addChild(box("panel", {0, 0, 800, 800}));

  // At a scale of 0.5 the 10 red pixels stand for 20 units, so red is found 10 units in and green
  // at 40. Stretching the whole picture to 800 would make the red 200 units wide and turn the
  // second point red.
  EXPECT_EQ(colorAt({10, 790}), kRed);
  EXPECT_EQ(colorAt({40, 790}), kGreen);
  EXPECT_EQ(colorAt({10, 10}), kGreen);
  panel->setFlippedX(true);
  EXPECT_EQ(colorAt({790, 790}), kRed);
}

TEST_F(RenderTest, ARingClosesClockwiseAndABarFillsFromItsSide) {
  auto* timer = scene()->addChild(make<ProgressTimer>("red.png"));
  timer->setContentSize({200, 200});
  timer->setPosition({100, 100});
  timer->setPercentage(30);
  // 30 percent of a turn is 108 degrees clockwise from the top. Seen from the centre (100, 100),
  // the three points lie at 45, about 96 and 135 degrees, so only the last is still empty.
  EXPECT_EQ(colorAt({150, 150}), kRed);
  EXPECT_EQ(colorAt({190, 90}), kRed);
  EXPECT_EQ(colorAt({150, 50}), kBlack);

  timer->setType(ProgressTimer::Type::FromLeft);
  // 30 percent of 200 units ends at 60, between the two points.
  EXPECT_EQ(colorAt({50, 100}), kRed);
  EXPECT_EQ(colorAt({70, 100}), kBlack);
}

TEST_F(RenderTest, QuadsShareACallUnlessThatWouldChangeThePicture) {
  for (int i = 0; i < 10; ++i) {
    scene()->addChild(box("red.png", {{100 * i, 0}, {90, 90}}));
    scene()->addChild(box("green.png", {{100 * i, 0}, {50, 50}}));
  }
  Director::getInstance()->draw();
  // The boxes are added red, green, red, green, yet no red one overlaps an earlier green one. All
  // the reds can therefore go first in one call and the greens in a second.
  EXPECT_EQ(Director::getInstance()->getDrawCalls(), 2);

  // This one lies on the first green box. Joining the call of the other reds would put it
  // underneath, so it needs a third call.
  scene()->addChild(box("red.png", {0, 0, 20, 20}));
  EXPECT_EQ(colorAt({10, 10}), kRed);
  EXPECT_EQ(Director::getInstance()->getDrawCalls(), 3);
}

// A frame that would draw exactly what the window shows is not sent again, and anything that
// changes a pixel, or may have, sends it.
TEST_F(RenderTest, AFrameThatRepeatsTheOneShownIsNotSentAgain) {
  Director& director = *Director::getInstance();
  Renderer& renderer = *director.getRenderer();
  Sprite* sprite = scene()->addChild(box("red.png", {0, 0, 100, 100}));
  auto* clip = scene()->addChild(make<ClippingNode>(box("faint.png", {200, 0, 100, 100})));
  clip->addChild(make<ColorLayer>(kBlue));
  const std::vector<Color4B> greenPixels(4 * 4, {kGreen, 255});

  // The changes are made in turn on the same scene and add up. Each must cause exactly one new
  // frame, after which the scene is at rest again. By the end the sprite shows green pixels under
  // a tint of 200, hence the (0, 200, 0) below.
  const std::vector<std::pair<const char*, std::function<void()>>> changes{
      {"a move by a tenth of a unit",
       [&] {
         sprite->setPosition(sprite->getPosition() + Vec2{0.1f, 0});
       }},
      {"a tint",
       [&] {
         sprite->setColor({255, 200, 200});
       }},
      {"new pixels in a texture shown",
       [&] {
         ImageCache::getInstance()->getImage("red.png")->getTexture()->update(
             0, 0, 4, 4, &greenPixels.front().r);
       }},
      {"a stencil's threshold", [&] { clip->setAlphaThreshold(0.6f); }},
      {"counting pixels", [&] { renderer.setCountingPixels(true); }},
      {"no longer counting", [&] { renderer.setCountingPixels(false); }},
      {"pixels that the window may have lost", [&] { renderer.redrawNextFrame(); }},
  };
  EXPECT_TRUE(director.draw());
  const int calls = director.getDrawCalls();
  EXPECT_FALSE(director.draw());
  // A frame that is not sent leaves the count of the last one standing.
  EXPECT_EQ(director.getDrawCalls(), calls);
  for (const auto& [change, make] : changes) {
    make();
    EXPECT_TRUE(director.draw()) << change;
    EXPECT_FALSE(director.draw()) << "after " << change;
  }

  // A frame read back is drawn for that, and has not been shown, so the next is sent.
  EXPECT_THAT(colorAt({50, 50}), IsNear(Color3B{0, 200, 0}));
  EXPECT_TRUE(director.draw());
}

// Opaque pictures are written without blending, and what one of them covers is not drawn at all,
// unless something lets it show: translucency, a turn, a clip or a stencil.
class HidingTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    // The sheet declares the whole frame opaque, which lets the renderer treat it as a cover. It
    // reuses green.png, so the base SetUp has to run first.
    writeFile("solid.plist", R"(<sheet image="green.png">
        <frame name="solid" w="4" h="4" opaque="all"/></sheet>)");
    scene()->useSheet("solid.plist");
    scene()->addChild(make<ColorLayer>(kBlue));
  }

  // How often the frame reaches the point: blended in red, written over in green.
  static Color3B countsAt(Vec2 point) {
    Renderer& renderer = *Director::getInstance()->getRenderer();
    // Captured while counting, the colour holds numbers of writes instead of light. Counting is
    // switched off again so that the next colorAt sees real colours.
    renderer.setCountingPixels(true);
    const Color3B counts = colorAt(point);
    renderer.setCountingPixels(false);
    return counts;
  }

  // Spans 200 to 600 both ways.
  static constexpr Rect kCover{200, 200, 400, 400};
  static constexpr Vec2 kInside{300, 300};
};

TEST_F(HidingTest, AnOpaqueCoverHidesOnlyWhatLiesWhollyBeneathIt) {
  scene()->addChild(box("red.png", {250, 250, 100, 100}));
  scene()->addChild(box("red.png", {500, 500, 200, 50}));
  scene()->addChild(box("solid", kCover));

  // The blue layer, which lies partly beneath, is drawn around the cover.
  EXPECT_EQ(countsAt(kInside), (Color3B{0, 1, 0}));
  // The red bar sticks out of the cover to the right, so it is drawn even where the cover hides
  // it: blended once here, with the cover written over it. Further right it lies on the blue
  // layer, which is written once.
  EXPECT_EQ(countsAt({550, 520}), (Color3B{1, 1, 0}));
  EXPECT_EQ(countsAt({650, 520}), (Color3B{1, 1, 0}));
  EXPECT_EQ(countsAt({800, 800}), (Color3B{0, 1, 0}));
  EXPECT_EQ(colorAt(kInside), kGreen);
  EXPECT_EQ(colorAt({650, 520}), kRed);
}

// The hub's fight goes on beneath the screens that cover it, and should not make them drawn again.
TEST_F(HidingTest, WhatMovesWhollyBeneathACoverLeavesTheFrameRepeated) {
  Sprite* hidden = scene()->addChild(box("red.png", {250, 250, 100, 100}));
  scene()->addChild(box("solid", kCover));
  Director& director = *Director::getInstance();
  director.draw();
  // The box moves to 280 to 380 across and 270 to 370 up, still wholly inside the cover, so
  // neither the move nor the tint can change a pixel.
  hidden->setPosition(hidden->getPosition() + Vec2{30, 20});
  hidden->setColor({255, 100, 100});
  EXPECT_FALSE(director.draw());
  hidden->setPosition({150, 150});  // now partly beside the cover
  EXPECT_TRUE(director.draw());
}

// A picture partly beneath the cover is drawn only around it, each pixel once and as before.
TEST_F(HidingTest, OfAPicturePartlyBeneathACoverOnlyWhatLiesAroundItIsDrawn) {
  // Half a turn leaves the box on the same area, 100 to 700, but reverses its own axes, so the
  // parts to draw must be worked out with the turn in mind.
  scene()->addChild(box("red.png", {100, 100, 600, 600}))->setRotation(180);
  scene()->addChild(box("solid", kCover));

  // The points go round the cover, at the four corners and the middles of the four sides. A red
  // count of 2 would mean that the parts overlap, and 0 that they leave a gap.
  for (const Vec2 point : {Vec2(150, 150), Vec2(650, 650), Vec2(150, 650), Vec2(650, 150),
                           Vec2(400, 150), Vec2(150, 400), Vec2(400, 650), Vec2(650, 400)}) {
    EXPECT_EQ(countsAt(point), (Color3B{1, 1, 0})) << testing::PrintToString(point);
    EXPECT_EQ(colorAt(point), kRed);
  }
  EXPECT_EQ(countsAt(kInside), (Color3B{0, 1, 0}));
  EXPECT_EQ(countsAt({800, 800}), (Color3B{0, 1, 0}));
}

TEST_F(HidingTest, WhatLetsTheLayerBeneathShowKeepsItDrawn) {
  // The default parent is looked up at each call, so it is the scene that runs at that time.
  const auto cover = [](Node* parent = scene()) { return parent->addChild(box("solid", kCover)); };
  const std::vector<std::pair<const char*, std::function<void()>>> cases{
      {"faded", [&] { cover()->setOpacity(128); }},
      {"additive", [&] { cover()->setAdditive(true); }},
      {"turned", [&] { cover()->setRotation(10); }},
      {"clipped",
       [&] {
         auto* clip = scene()->addChild(make<Layout>());
         clip->setClipping(true);
         clip->setAnchorPoint({});
         // Reaches up to y = 300, so the clip cuts through the cover.
         clip->setContentSize({1080, 300});
         cover(clip);
       }},
      {"stencilled",
       [&] {
         cover(scene()->addChild(make<ClippingNode>(box("red.png", {0, 0, 1080, 1920}))));
       }},
  };
  for (const auto& [name, addCover] : cases) {
    SCOPED_TRACE(name);
    // Takes away the blue layer from SetUp as well, so that only the red box and the cover are
    // left to count.
    scene()->removeAllChildren();
    scene()->addChild(box("red.png", {250, 250, 100, 100}));
    addCover();
    // The point (300, 270) lies inside the red box and below the clip's edge at 300. A cover may
    // be blended or written depending on the case, so only the sum is fixed: one for the box and
    // one for the cover.
    const Color3B counts = countsAt(kInside - Vec2(0, 30));
    EXPECT_EQ(counts.r + counts.g, 2);
  }
}

TEST_F(HidingTest, TheOpaqueMiddleOfASlicedPictureIsWrittenAndItsBordersBlended) {
  Picture picture{40, 40, std::vector<Color4B>(40 * 40, kGreen)};
  // Makes the top row of pixels transparent, so the borders cannot be taken as opaque and only the
  // middle is declared so.
  for (int i = 0; i < 40; ++i) picture.pixels[i] = {kGreen, 0};
  picture.savePng(m_folder / "panel.png");
  writeFile("panel.plist", R"(<sheet image="panel.png">
      <frame name="panel" w="40" h="40" slice="10 10 10 10" opaque="middle"/></sheet>)");
  scene()->useSheet("panel.plist");
  scene()->addChild(box("panel", {0, 0, 800, 800}));

  // In the middle the panel is written and hides the blue layer. In the top border it is blended,
  // and the blue beneath is drawn too.
  EXPECT_EQ(countsAt({400, 400}), (Color3B{0, 1, 0}));
  EXPECT_EQ(countsAt({400, 790}), (Color3B{1, 1, 0}));
  EXPECT_EQ(colorAt({400, 400}), kGreen);
}

// A copy has fewer pixels than its full art, and rounding them must not change a design size.
TEST_F(RenderTest, HalfScaleArtKeepsTheDesignSizesAndYieldsToAnEarlierFolder) {
  ImageCache& cache = *ImageCache::getInstance();
  cache.useHalfSet(true);
  writeImage("panel.png", 40, 40, kRed);
  writeFile("panel.plist", R"(<sheet image="panel.png">
      <frame name="panel" w="40" h="40" slice="15 15 15 15"/></sheet>)");
  // Full art is red and its half-scale copy green, so the colour on screen tells which of the two
  // was loaded.
  writeImage("panel.half.png", 20, 20, kGreen);
  writeFile("panel.half.plist", R"(<sheet image="panel.half.png" scale="0.5">
      <frame name="panel" w="20" h="20" size="40 40" slice="15 15 15 15"/></sheet>)");
  for (const char* name : {"title", "badge"}) {
    writeImage(fmt::format("{}.png", name), 33, 21, kRed);
    // Half of 33 by 21 is 16.5 by 10.5, rounded up to 17 by 11. Doubling that would give 34 by 22,
    // so the sheet states the design size itself.
    writeImage(fmt::format("{}.half.png", name), 17, 11, kGreen);
    writeFile(fmt::format("{}.half.plist", name),
              fmt::format(R"(<sheet image="{0}.half.png" scale="0.5">
                  <frame name="{0}.png" w="17" h="11" size="33 21"/></sheet>)",
                          name));
  }
  // An update unpacks full art only, and what it brings hides the shipped copy.
  std::filesystem::create_directory(m_folder / "update");
  writeImage("update/badge.png", 33, 21, kBlue);
  // The update folder comes first. Its full badge.png has to win over the half-scale copy in the
  // later folder, which is why the badge shows blue.
  FileUtils::getInstance()->setSearchPaths({m_folder / "update", m_folder});

  scene()->useSheet("panel.plist");
  const SpriteFrame* panel = cache.getImage("panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getSize(), Size(40, 40));
  EXPECT_EQ(panel->getSlice().left, 15);
  for (const char* name : {"title.png", "badge.png"}) {
    ASSERT_NE(cache.getImage(name), nullptr);
    EXPECT_EQ(cache.getImage(name)->getSize(), Size(33, 21));
  }
  scene()->addChild(box("panel", {0, 0, 100, 100}));
  scene()->addChild(box("title.png", {100, 0, 100, 100}));
  scene()->addChild(box("badge.png", {200, 0, 100, 100}));
  EXPECT_EQ(colorAt({50, 50}), kGreen);
  EXPECT_EQ(colorAt({150, 50}), kGreen);
  EXPECT_EQ(colorAt({250, 50}), kBlue);
}

// Windows that show the design at up to about half its height, as they are bound by their height
// or by their width, take the half-scale art.
TEST(ArtSet, FitsTheWindowsSize) {
  // A window narrower than 9:20 shows the design smaller than its height alone would.
  const std::pair<Size, bool> kCases[] = {{{540, 960}, true},   {{756, 1344}, true},
                                          {{810, 1440}, false}, {{1080, 1920}, false},
                                          {{560, 1600}, true},  {{1200, 1200}, true}};
  // 756 by 1344 is 0.7 of the design and still takes the half-scale art, while 810 by 1440 is 0.75
  // and does not. The square window is wide enough, but its height is only 0.625 of the design's.
  for (const auto& [window, half] : kCases) {
    EXPECT_EQ(Director::drawsArtAtHalfScale(window, {1080, 1920}), half)
        << window.width << "x" << window.height;
  }
}

TEST_F(RenderTest, SheetsAreCountedAndSpritesOutliveThem) {
  writeFile("a.plist", R"(<sheet image="red.png"><frame name="a" w="4" h="4"/></sheet>)");
  ImageCache& cache = *ImageCache::getInstance();
  cache.addSheet("a.plist");
  // Added twice, so the first removal leaves the sheet loaded and the box can still find its
  // frame. The second one drops it.
  cache.addSheet("a.plist");
  cache.removeSheet("a.plist");
  scene()->addChild(box("a", {0, 0, 100, 100}));
  cache.removeSheet("a.plist");
  // Removing a sheet that was not loaded must do no harm.
  cache.removeSheet("never loaded.plist");
  step();

  EXPECT_FALSE(cache.hasImage("a"));
  // The name is gone from the cache, but the sprite keeps its frame and texture and goes on
  // drawing.
  EXPECT_EQ(colorAt({50, 50}), kRed);
}

TEST_F(RenderTest, PurgingSparesWhatIsShownOrWasJustLoaded) {
  ImageCache& cache = *ImageCache::getInstance();
  // Weak pointers watch the frames without keeping them in use, which would spoil the test.
  const WeakPtr<SpriteFrame> unused = cache.getImage("red.png");
  const WeakPtr<SpriteFrame> shown = scene()->addChild(make<Sprite>("green.png"))->getSpriteFrame();
  step();
  // Loaded after the last step and not shown yet. It must be spared all the same, or art loaded
  // ahead of its use would be lost at once.
  const WeakPtr<SpriteFrame> fresh = cache.getImage("faint.png");
  cache.removeUnused();
  step();

  EXPECT_EQ(unused.get(), nullptr);
  // The same frame as before, so the one on screen was neither dropped nor loaded anew.
  EXPECT_EQ(cache.getImage("green.png"), shown.get());
  EXPECT_NE(fresh.get(), nullptr);
}

TEST_F(RenderTest, BadFilesAreReportedAndShowNothing) {
  writeFile("broken.png", "not a picture");
  writeFile("broken.plist", "<sheet");
  // This sheet is well formed, but its picture does not exist, so the report names gone.png and
  // not the sheet.
  writeFile("empty.plist", R"(<sheet image="gone.png"/>)");
  scene()->addChild(box("broken.png", {0, 0, 100, 100}));
  EXPECT_FALSE(ImageCache::getInstance()->addSheet("broken.plist"));
  EXPECT_FALSE(ImageCache::getInstance()->addSheet("empty.plist"));

  EXPECT_EQ(colorAt({50, 50}), kBlack);
  // The names come in the order in which the files were asked for, each reported once.
  EXPECT_THAT(m_missing, testing::ElementsAre("broken.png", "broken.plist", "gone.png"));
}

}  // namespace
