/*
 * Runs short text scripts of player commands against a scene made for the purpose, and checks both
 * what they do and how they fail. The fixture writes the scene into the game's data folder before
 * showing it. run() then turns a script into one string, either the printed output or the error's
 * message, and the tests compare that string. Taps and drags are also checked on the nodes
 * themselves.
 */
#include <sstream>

#include "drive/Script.h"
#include "engine/io/FileUtils.h"
#include "tests/scenario/ScenarioTest.h"

namespace {

using testing::HasSubstr;

class DriverTest : public ScenarioTest {
 protected:
  DriverTest() {
    options().withServer = false;
    std::filesystem::create_directory(game().dataDir() / "scene");
    FileUtils::writeFile(game().dataDir() / "scene/Form.xml", R"(<scene>
      <button repeat="2" name="Choice" size="200" y="{300|600}"><text text="{one|two}"/></button>
      <button name="Buried" size="200"/>
      <panel name="Lid" size="300" touch="1"/>
      <button name="Away" size="200" x="2000"/>
      <button name="Hidden" size="200" visible="0"/>
      <field name="Name" size="400,80" y="-400"/>
      <list name="List" size="400,200" y="-700"><text repeat="20" name="Row" text="row {i}"/></list>
    </scene>)");
    showScene("Form");
  }

  // What the script printed, or else why it failed.
  std::string run(const std::string& commands) {
    std::istringstream script(commands);
    std::ostringstream out;
    try {
      drive::runScript(*this, script, out);
    } catch (const std::exception& error) {
      // Whatever was printed before the failure is dropped, so a caller gets only the reason.
      return error.what();
    }
    return out.str();
  }
};

TEST_F(DriverTest, TapsTypesDragsAndReads) {
  int taps = 0;
  dynamic_cast<Widget&>(node("Choice[1]")).onRelease([&] { ++taps; });
  // Read before the script runs, since the drag at its end is measured against it.
  const float rowHeight = node("Row").getWorldCenter().y;

  // Only the text command prints here, so the single line also proves that each expect passed.
  // Erasing 2 from "Sir Robin" leaves "Sir Rob".
  EXPECT_EQ(run(R"(# The caption stands for its button.
                   tap Choice[1]/Text
                   text Choice
                   tap Name
                   type Sir Robin
                   erase 2
                   expect Name Sir Rob
                   drag List 0 150)"),
            "one\n");
  EXPECT_EQ(taps, 1);
  EXPECT_NEAR(node("Row").getWorldCenter().y, rowHeight + 150, 40);
}

TEST_F(DriverTest, WhatAPlayerCouldNotDoFailsAndSaysWhy) {
  const std::pair<const char*, const char*> cases[] = {
      {"tap Buried", "Lid took the touch"},
      {"tap Away", "off the screen"},
      {"tap Hidden", "does not show"},
      {"tap Choice[2]", "does not show"},
      {"tap Row[5]", "covered or disabled"},
      {"gone Lid 1", "Lid (Layout) 390,810 300x300 touch"},
      {"expect Choice two", R"(says "one", not "two")"},
      {"type words", "no field has the keyboard"},
      {"\nwait soon", R"(line 2, "wait soon": a number is missing)"},
      {"dance", "no such command"},
  };
  for (const auto& [command, reason] : cases) EXPECT_THAT(run(command), HasSubstr(reason));
}

TEST_F(DriverTest, MissingResourcesAreNotedUnlessAllowed) {
  make<Sprite>("nowhere.png");
  EXPECT_THAT(game().missing(), testing::Contains("nowhere.png"));
  run("allow nowhere.png");
}

}  // namespace
