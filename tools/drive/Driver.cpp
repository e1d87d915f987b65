/*
 * Drives the game one frame at a time: a wait runs frames until its condition holds or its
 * patience, counted in frames, is used up. The first call that needs the game creates and launches
 * it. Touches on a node go through aim(), which waits for fades and movement to end, and mostly
 * through press(), which checks who claimed the touch. m_finger remembers the point for the
 * release that follows.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <cmath>

#include "drive/Failure.h"
#include "engine/Prelude.h"
#include "engine/scene/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/SceneFile.h"

namespace drive {
namespace {

// Enough for a request to reach the local server and for its reply to show.
constexpr int kReactionFrames = 6;
constexpr int kDragFrames = 12;
// Some nodes never stop moving.
constexpr float kLongestSettling = 1;

int framesIn(float seconds) { return static_cast<int>(std::lround(seconds / kFrameSeconds)); }

// A node counts as within itself; null is within nothing.
bool isWithin(const Node* node, const Node* ancestor) {
  while (node && node != ancestor) node = node->getParent();
  return node != nullptr;
}

// A caption or an icon stands for the nearest thing round it that can be touched.
const Node* touchableAround(const Node* node) {
  while (node && !node->isTouchEnabled() && !dynamic_cast<const Button*>(node)) {
    node = node->getParent();
  }
  return node;
}

TextReceiver& focusedField() {
  TextReceiver* field = Input::getInstance()->getTextFocus();
  if (!field) throw Failure("no field has the keyboard");
  return *field;
}

}  // namespace

Game& Driver::game() {
  if (!m_game) m_game = std::make_unique<Game>(m_options);
  return *m_game;
}

void Driver::launch() {
  if (!game().isLaunched()) game().launch();
}

void Driver::step(int frames) {
  launch();
  while (frames-- > 0) {
    m_game->step();
    if (m_afterEachFrame) m_afterEachFrame();
  }
}

void Driver::wait(float seconds) { step(framesIn(seconds)); }

bool Driver::waitFor(const std::function<bool()>& condition, float patience) {
  launch();
  // The condition is tried before the first frame and after each one, so a patience of 0 still
  // gives it one chance without a step.
  for (int framesLeft = framesIn(patience); !condition(); step()) {
    if (framesLeft-- <= 0) return false;
  }
  return true;
}

Node& Driver::until(const std::string& path, float patience) {
  if (!waitFor([&] { return shows(path); }, patience)) throw Failure(path + " does not show");
  return *findShown(path).front();
}

void Driver::gone(const std::string& path, float patience) {
  if (!waitFor([&] { return !shows(path); }, patience)) throw Failure(path + " does not go");
}

void Driver::untilText(const std::string& words, float patience) {
  // The scene is looked up on each try, as it can change while frames run.
  const auto isShown = [&] { return textOf(*runningScene()).find(words) != std::string::npos; };
  if (!waitFor(isShown, patience)) throw Failure(fmt::format("no text says {:?}", words));
}

void Driver::untilTrue(const std::function<bool()>& condition, float patience) {
  if (!waitFor(condition, patience)) throw Failure("the condition does not come true");
}

Node& Driver::aim(const std::string& path) {
  untilTrue([] { return !Director::getInstance()->isFading(); });
  // The path is resolved afresh each time, since a frame may replace the node. Two equal boxes a
  // frame apart count as rest; after about a second the node is taken even if it still moves.
  for (int frame = 0; frame < framesIn(kLongestSettling); ++frame) {
    const Rect before = node(path).getWorldBox();
    step();
    if (node(path).getWorldBox() == before) break;
  }
  Node& target = node(path);
  if (!Rect({}, visibleSize()).contains(target.getWorldCenter())) {
    throw Failure(path + " is off the screen");
  }
  return target;
}

void Driver::press(const std::string& path) {
  // Holds the node through the touch, whose handlers may remove it from the scene.
  const RefPtr<Node> target = &aim(path);
  const Node* touchable = touchableAround(target);
  Input* input = Input::getInstance();
  m_finger = target->getWorldCenter();
  input->touchBegan(m_finger);

  const auto& claimers = input->getClaimers();
  // The touchable thing itself may claim, or anything inside the target, so pressing a container
  // works through its children.
  const auto isTarget = [&](Node* claimer) {
    return claimer == touchable || isWithin(claimer, target);
  };
  if (std::ranges::none_of(claimers, isTarget)) {
    const std::string taker = claimers.empty() ? "nothing" : pathOf(*claimers.back());
    // Ends the touch before throwing, so that no finger stays down after the failure.
    input->touchCancelled();
    throw Failure(fmt::format("{} is covered or disabled: {} took the touch", path, taker));
  }
  step();
}

void Driver::release() {
  Input::getInstance()->touchEnded(m_finger);
  step(kReactionFrames);
}

void Driver::tap(const std::string& path) {
  press(path);
  release();
}

void Driver::drag(const std::string& path, Vec2 distance) {
  press(path);
  const Vec2 start = m_finger;
  // Twelve equal moves, one per frame: a drag of 120 goes 10 at a time.
  for (int frame = 1; frame <= kDragFrames; ++frame) moveTo(start + distance * frame / kDragFrames);
  // The finger rests before it lifts, so that a list is not flung.
  for (int frame = 0; frame < kDragFrames; ++frame) moveTo(m_finger);
  release();
}

void Driver::pressAt(Vec2 point) {
  launch();
  m_finger = point;
  Input::getInstance()->touchBegan(point);
  step();
}

void Driver::moveTo(Vec2 point) {
  m_finger = point;
  Input::getInstance()->touchMoved(point);
  step();
}

void Driver::tapAt(Vec2 point) {
  pressAt(point);
  release();
}

// Aims as press() does, but does not ask who takes the touch.
void Driver::tapOver(const std::string& path) { tapAt(aim(path).getWorldCenter()); }

void Driver::type(const std::string& text) {
  focusedField().onTextInput(text);
  step();
}

// The field is looked up for each key, so losing the focus halfway is a Failure. One frame runs,
// after the last key.
void Driver::erase(int characters) {
  while (characters-- > 0) focusedField().onKey(Key::Backspace);
  step();
}

bool Driver::shows(const std::string& path) const { return count(path) > 0; }

int Driver::count(const std::string& path) const {
  return static_cast<int>(findShown(path).size());
}

// Waits for the node, up to kPatience, through node(); shows() and count() look at once.
std::string Driver::text(const std::string& path) { return textOf(node(path)); }

void Driver::expect(const std::string& path, const std::string& wanted) {
  // text() runs frames itself while the node is absent and throws if it stays so; a missing node
  // is thus reported as not showing, not as a wrong text.
  if (waitFor([&] { return text(path) == wanted; }, kPatience)) return;
  throw Failure(fmt::format("{} says {:?}, not {:?}", path, text(path), wanted));
}

std::string Driver::tree() {
  launch();
  return describeTree();
}

void Driver::shot(const std::string& file) {
  launch();
  if (!Director::getInstance()->capture().savePng(file)) {
    throw std::runtime_error("cannot write " + file);
  }
}

Driver::Stats Driver::stats() {
  launch();
  // Reading the frame back waits for it to be drawn. A frame that is only sent, with no window to
  // show it, leaves the software renderer's work queued, and that work holds memory of its own.
  Director::getInstance()->capture();
  return {Director::getInstance()->getDrawCalls(), countNodes(*runningScene()),
          Texture::liveCount(), Ref::liveCount()};
}

void Driver::showScene(const std::string& name) {
  // The game's first frame would replace a scene shown before it.
  step();
  Node* root = loadSceneFile(name);
  if (!root) throw std::runtime_error("cannot load the scene file " + name);
  auto* scene = make<Scene>();
  scene->addChild(root);
  Director::getInstance()->runScene(scene);
  step();
}

}  // namespace drive
