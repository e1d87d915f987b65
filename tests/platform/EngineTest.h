// A running, empty scene in a window without a display, on the virtual clock.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Prelude.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Input.h"

// Gives each test its own scratch folder, a fresh scene and a list of the files reported missing.
// Time moves only when a test calls step or wait.
class EngineTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string folder = std::filesystem::temp_directory_path() / "idle-rpg-XXXXXX";
    // mkdtemp replaces the X's in the string itself, which is why folder is not const.
    m_folder = mkdtemp(folder.data());
    FileUtils::getInstance()->setWritablePath(m_folder);
    // The scratch folder comes first, so a file written by a test wins over one of the same name
    // in res.
    FileUtils::getInstance()->setSearchPaths({m_folder, "res"});
    observeMissing([this](auto, std::string_view name) { m_missing.emplace_back(name); });
    Clock::useVirtualTime(1'800'000'000);

    Director& director = *Director::getInstance();
    // The window is opened by the first test that needs it and then reused by those after it in
    // the same process.
    ASSERT_TRUE(director.getWindow() || director.openWindow({.headless = true}));
    director.setDesignSize({1080, 1920});
    director.runScene(make<Scene>());
    director.step();
  }

  void TearDown() override {
    Director::getInstance()->reset();
    // The observer holds a pointer to this fixture, so it has to go before the fixture does.
    observeMissing({});
    std::filesystem::remove_all(m_folder);
  }

  static Scene* scene() { return runningScene(); }

  static void step(int frames = 1) {
    while (frames-- > 0) Director::getInstance()->step();
  }

  // Rounds to whole frames: at 60 frames a second, 0.4 seconds are 24 steps.
  static void wait(float seconds) { step(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

  static void tap(Vec2 location) {
    Input::getInstance()->touchBegan(location);
    Input::getInstance()->touchEnded(location);
  }

  // Draws the scene, and gives the colour at a point in design units.
  static Color3B colorAt(Vec2 point) {
    const Picture picture = Director::getInstance()->capture();
    const Vec2 pixel = Director::getInstance()->designToPixel(point);
    // Design y runs upwards while the picture's rows run down from the top, so in a picture 1920
    // high a pixel y of 0 is row 1919. The point must lie inside the picture, as nothing checks
    // the index.
    const int row = picture.height - 1 - static_cast<int>(pixel.y);
    return picture.pixels[row * picture.width + static_cast<int>(pixel.x)].rgb();
  }

  // Files written here are found by their names.
  void writeFile(const std::string& name, std::string_view content) const {
    FileUtils::writeFile(m_folder / name, content);
  }

  void writeImage(const std::string& name, int width, int height, Color4B color) const {
    Picture{width, height, std::vector(static_cast<size_t>(width) * height, color)}.savePng(
        m_folder / name);
  }

  std::filesystem::path m_folder;
  std::vector<std::string> m_missing;  // the names reported as missing or malformed
};

namespace engine {

// GoogleTest finds these printers by the namespace of their argument, so they have to stand in
// engine.
inline void PrintTo(const Color3B& color, std::ostream* out) {
  *out << fmt::format("rgb({}, {}, {})", color.r, color.g, color.b);
}

inline void PrintTo(const Vec2& point, std::ostream* out) {
  *out << fmt::format("({}, {})", point.x, point.y);
}

}  // namespace engine
