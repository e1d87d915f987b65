// Plays the game as a player does, through touches and typing. What goes wrong throws a Failure.
// Nodes are given by the paths of Nodes.h; where several match, the first is meant.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "drive/Game.h"
#include "engine/scene/Node.h"

namespace drive {

class Driver {
 public:
  // In virtual seconds: how long a node may take to appear, and how long until() and gone() wait.
  static constexpr float kPatience = 5;
  static constexpr float kLongPatience = 60;

  explicit Driver(Options options = {}) : m_options(std::move(options)) {}

  // These count until the game is first used.
  Options& options() { return m_options; }
  // The game is launched with the first frame, so its server can be prepared before that.
  Game& game();

  // --- Time ---

  void step(int frames = 1);
  // Runs after every frame, such as a check that throws when the game has gone wrong. Empty ends
  // it.
  void afterEachFrame(std::function<void()> check) { m_afterEachFrame = std::move(check); }
  void wait(float seconds);
  engine::Node& until(const std::string& path, float patience = kLongPatience);
  void gone(const std::string& path, float patience = kLongPatience);
  // Until any text on the screen contains these words.
  void untilText(const std::string& words, float patience = kLongPatience);
  void untilTrue(const std::function<bool()>& condition, float patience = kLongPatience);

  // --- The finger --- It aims at a node's centre once the node shows and has come to rest.

  // Fails when the touch does not reach the node or, for a mere caption, what that lies on.
  void press(const std::string& path);
  void release();
  void tap(const std::string& path);
  void drag(const std::string& path, engine::Vec2 distance);

  // These touch whatever is there, such as a disabled button or the guide over its target.
  void pressAt(engine::Vec2 point);
  void moveTo(engine::Vec2 point);
  void tapAt(engine::Vec2 point);
  void tapOver(const std::string& path);

  // --- The keyboard --- It goes to the field that was tapped.

  void type(const std::string& text);
  void erase(int characters);

  // --- The screen ---

  bool shows(const std::string& path) const;
  int count(const std::string& path) const;
  engine::Node& node(const std::string& path) { return until(path, kPatience); }
  std::string text(const std::string& path);
  void expect(const std::string& path, const std::string& wanted);
  std::string tree();
  void shot(const std::string& file);

  struct Stats {
    int drawCalls;
    int nodes;
    int textures;
    int objects;
  };
  Stats stats();

  // --- Short cuts ---

  // Replaces the game's scene by one scene file.
  void showScene(const std::string& name);
  // Plays from the splash to the idle hub: makes a role if need be, and closes the popups.
  void login();
  // Its two halves. The first ends on the hub's first frame, before any reply to it.
  void enterHub();
  void closeStartUpPopups();
  // On the new role's panel: creates the role with the name drawn, drawing another while the one
  // drawn is taken.
  void createRoleOfDrawnName();
  // Closes the game and has the player come back that much later, to the splash.
  void comeBackAfter(float hours);

 private:
  void launch();
  bool waitFor(const std::function<bool()>& condition, float patience);
  engine::Node& aim(const std::string& path);

  Options m_options;
  std::unique_ptr<Game> m_game;
  engine::Vec2 m_finger;
  std::function<void()> m_afterEachFrame;
};

}  // namespace drive
