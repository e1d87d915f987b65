/*
 * Bakes small sources in a temporary folder and checks the files that come out. In the fixture,
 * source() writes the input, run() plans and bakes it with a new Plan, and output() reads a result
 * back. The output and the cache stay between the runs of one test, so a later run can show what
 * is reused or removed. The gradient test needs no files and paints straight into a bitmap.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <map>

#include "bake/Painter.h"
#include "bake/Steps.h"

namespace bake {
namespace {

using testing::HasSubstr;

class Baking : public testing::Test {
 protected:
  // Runs after a failed test too, so the next test in this process finds nothing left under the
  // same folder name.
  ~Baking() override { std::filesystem::remove_all(m_root); }

  void source(const Path& file, std::string_view content) {
    writeFile(m_root / "in" / file, content);
  }
  // Throws for a file that isn't there, which the tests use to show that something was not baked.
  std::string output(const Path& file) { return readFile(m_root / "out" / file); }

  // Plans and bakes in one call, so a test that expects an exception accepts it from either stage.
  void run(const std::function<void(Plan&)>& step) {
    Plan plan(m_root / "in");
    step(plan);
    plan.bake(m_root / "out", m_root / "cache");
  }

  // The process id keeps test processes that run side by side out of each other's files.
  Path m_root = std::filesystem::temp_directory_path() / ("bake-" + std::to_string(getpid()));
};

TEST_F(Baking, MakesARecipeOnceAndDropsFilesThatLeftThePlan) {
  // Counts how often a file is really made. The count becomes the file's content, which thus tells
  // which making it came from.
  int made = 0;
  const auto bakeFile = [&](const char* file, const char* recipe) {
    run([&](Plan& plan) { plan.add(file, recipe, [&] { return std::to_string(++made); }); });
    return output(file);
  };
  EXPECT_EQ(bakeFile("a.png", "first"), "1");
  EXPECT_EQ(bakeFile("a.png", "second"), "2");
  // The recipe is the one from the first run, so its "1" comes back under a new file name; making
  // it again would give "3".
  EXPECT_EQ(bakeFile("b.png", "first"), "1");
  // The last plan held only b.png.
  EXPECT_ANY_THROW(output("a.png"));
}

TEST_F(Baking, MergesLanguageFilesAndKeepsAKeysFirstText) {
  // The first text has an escaped line break and ampersand, which must survive being written and
  // parsed again, and a word in braces that must stay as it is. The second file repeats the key k,
  // so two rows remain and k keeps the text of a.xml.
  source("data/language/a.xml", R"(<l><text key="k" value="one&#10;&amp; {two}"/></l>)");
  source("data/language/b.xml", R"(<l><text key="k" value="late"/><text key="j" value="J"/></l>)");
  run(planLanguage);
  const auto rows = Element::parse(output("data/language_config.xml")).children;
  ASSERT_EQ(rows.size(), 2U);
  EXPECT_EQ(rows[0].get("value"), "one\n& {two}");
}

TEST_F(Baking, PacksFramesApartAndScalesTheirSlices) {
  // Widths go from 20 to 84 and heights from 24 to 68, so the frames don't fall into an even grid.
  // At half scale the slice "8 4" becomes 4 and 2, written out for all four sides.
  source("art/a.xml", R"(<art><sheet file="ui/a.plist" scale="0.5"><for var="i" to="12">
      <frame name="{i}" w="{20+i%5*16}" h="{20+i*4}" slice="8 4"/></for></sheet></art>)");
  run(planArt);
  const Element index = Element::parse(output("ui/a.plist"));
  EXPECT_THAT(output("ui" / Path(index.get("image"))), HasSubstr("PNG"));
  ASSERT_EQ(index.children.size(), 12U);
  // The strict comparison asks for a gap: a frame at x 0 that is 10 wide needs its neighbour at 11
  // or beyond, since at 10 they would touch.
  const auto before = [](const Element& a, const Element& b) {
    return a.number("x") + a.number("w") < b.number("x") ||
           a.number("y") + a.number("h") < b.number("y");
  };
  for (const Element& a : index.children) {
    EXPECT_EQ(a.get("slice"), "4 2 4 2");
    // Being apart may hold in one direction only, so both orders are tried, and a frame is not
    // compared with itself.
    for (const Element& b : index.children) EXPECT_TRUE(&a == &b || before(a, b) || before(b, a));
  }
}

// Filtering reads a pixel beyond the middle of a sliced frame, so that pixel must be opaque too.
TEST_F(Baking, MarksTheFramesAndMiddlesThatHaveNoTransparency) {
  // A slice of 4 leaves a middle from 4 to 12. The drawing in "framed" covers 3 to 13, one pixel
  // more on each side, while "tight" covers just the middle and so gets no mark.
  source("art/a.xml", R"(<art><sheet file="ui/a.plist">
      <frame name="solid" w="16" h="16"><rect width="16" height="16" fill="#f00"/></frame>
      <frame name="framed" w="16" h="16" slice="4"><rect x="3" y="3" width="10" height="10" fill="#f00"/></frame>
      <frame name="tight" w="16" h="16" slice="4"><rect x="4" y="4" width="8" height="8" fill="#f00"/></frame>
      <frame name="clear" w="16" h="16"/></sheet></art>)");
  run(planArt);
  // Sorted by name, so the expected list doesn't depend on the order of the frames in the sheet.
  std::map<std::string, std::string> opacity;
  for (const Element& frame : Element::parse(output("ui/a.plist")).children) {
    opacity[frame.get("name")] = frame.get("opaque", "");
  }
  EXPECT_THAT(opacity,
              testing::ElementsAre(testing::Pair("clear", ""), testing::Pair("framed", "middle"),
                                   testing::Pair("solid", "all"), testing::Pair("tight", "")));
}

// Odd sizes and slices round differently at half scale; the copy must still measure the same.
TEST_F(Baking, BakesFullSizeArtAgainAtHalfScaleKeepingItsDesignSizes) {
  // Half of 33 by 21 rounds up to 17 by 11. The badge keeps 40 * 0.5 * 1.5 = 30 pixels, and the
  // seal would get 60 but stops at the full 40. The icon's slice of 7.3 is 14.6 at scale 2, rounds
  // to 15, and is 7.5 in the copy.
  source("art/a.xml", R"(<art>
      <sheet file="ui/a.plist"><frame name="panel" w="33" h="21" slice="15 5"/>
        <frame name="badge" w="40" h="40" enlarged="1.5"/><frame name="seal" w="40" h="40" enlarged="3"/></sheet>
      <sheet file="ui/fine.plist" scale="2"><frame name="icon" w="33" h="21" slice="7.3"/></sheet>
      <sheet file="ui/glow.plist" scale="0.5"><frame name="glow" w="40" h="40"/></sheet>
      <picture file="image/title.png" w="33" h="21"/>
      <picture file="image/card.png" w="40" h="40" enlarged="2"/>
      <picture file="image/sky.jpg" w="40" h="40" scale="0.5"/></art>)");
  run(planArt);
  // The frames of a copy by name, each as "w h / size / slice".
  const auto halfOf = [&](const char* file) {
    const Element sheet = Element::parse(output(file));
    // A copy has half the scale of its sheet: 2 becomes 1 for the fine one, and 1 becomes 0.5 for
    // the others.
    EXPECT_EQ(sheet.get("scale", "1"), file == std::string("ui/fine.half.plist") ? "1" : "0.5");
    EXPECT_THAT(output(Path(file).parent_path() / sheet.get("image")), HasSubstr("PNG"));
    std::map<std::string, std::string> frames;
    for (const Element& frame : sheet.children) {
      frames[frame.get("name")] = fmt::format("{} {} / {} / {}", frame.get("w"), frame.get("h"),
                                              frame.get("size"), frame.get("slice", ""));
    }
    return frames;
  };

  // A frame that the game draws enlarged keeps more pixels, but not more than the full sheet's.
  EXPECT_THAT(halfOf("ui/a.half.plist"),
              testing::ElementsAre(testing::Pair("badge", "30 30 / 40 40 / "),
                                   testing::Pair("panel", "17 11 / 33 21 / 15 5 15 5"),
                                   testing::Pair("seal", "40 40 / 40 40 / ")));
  // At twice the pixels the full sheet rounds the slice to 15 of them, which the copy keeps.
  EXPECT_THAT(halfOf("ui/fine.half.plist"),
              testing::ElementsAre(testing::Pair("icon", "33 21 / 33 21 / 7.5 7.5 7.5 7.5")));
  // The copy of a single picture is read like a sheet, with one frame named after the picture's
  // file.
  EXPECT_THAT(halfOf("image/title.half.plist"),
              testing::ElementsAre(testing::Pair("title.png", "17 11 / 33 21 / ")));
  // Art already baked at half scale or less, or drawn at twice its size, has no copy.
  for (const char* file : {"ui/glow.half.plist", "image/sky.half.plist", "image/card.half.plist"}) {
    EXPECT_ANY_THROW(output(file)) << file;
  }
}

TEST_F(Baking, AFaultInADrawingNamesItsSource) {
  // The unknown element stands on the first line of its source, hence the 1 in the message.
  source("art/broken.xml", R"(<art><picture file="a.png" w="4" h="4"><pannel/></picture></art>)");
  EXPECT_THAT([&] { run(planArt); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("broken.xml: <pannel>:1")));
}

TEST(Painter, DrawsGradientShorthands) {
  // At half scale the bitmap is 4 by 20, so (3, 19) is its last pixel. Red is solid down to 0.4 of
  // the height; from 0.6, which is row 12, the blue has opacity 0 and the whole pixel is 0, its
  // colour included.
  const Bitmap bitmap = paint(Element::parse(R"xml(<frame w="8" h="40">
      <rect width="8" height="40" fill="down(#f00 0.4, #00f/0 0.6)"/></frame>)xml"),
                              0.5);
  EXPECT_EQ(bitmap.at(0, 0), 0xFFFF0000U);
  EXPECT_EQ(bitmap.at(3, 19), 0U);
}

}  // namespace
}  // namespace bake
