/*
 * Plays a script one line at a time. A line becomes a Command, its first word picks a handler from
 * the table, and the handler draws its arguments from the same stream and passes them to the
 * driver. Reading uses the words up, so the order of the reads is the order of the arguments in
 * the script. Whatever throws on the way ends the script, and runScript() puts the line's number
 * and text before the reason.
 */
#include "drive/Script.h"

#include <fmt/format.h>

#include <map>
#include <sstream>

#include "server/GameServer.h"

namespace drive {
namespace {

// One line of a script, from which a command takes its arguments in turn.
class Command {
 public:
  Command(const std::string& line, Driver& driver, std::ostream& out)
      : driver(driver), out(out), m_words(line) {}

  // Blanks are skipped first, so spaces at the end of a line do not count as another argument.
  bool hasMore() { return !(m_words >> std::ws).eof(); }
  std::string word() { return next<std::string>("a name"); }
  float number() { return next<float>("a number"); }
  // Braces evaluate from left to right, so x is read before y; the arguments of an ordinary call
  // have no such order.
  engine::Vec2 point() { return {number(), number()}; }
  float patience() { return hasMore() ? number() : Driver::kLongPatience; }

  // Takes all up to the end of the line, inner spaces included. Unlike word(), it gives an empty
  // string when nothing is left instead of throwing.
  std::string rest() {
    std::string text;
    std::getline(m_words >> std::ws, text);
    return text;
  }

  Driver& driver;
  std::ostream& out;

 private:
  template <class T>
  T next(const std::string& what) {
    T value;
    // What does not parse counts as missing too: "wait soon" fails with "a number is missing".
    if (!(m_words >> value)) throw std::runtime_error(what + " is missing");
    return value;
  }

  std::istringstream m_words;
};

// A command whose first argument is a node, and has to be read before the others.
template <class Run>
auto onNode(Run run) {
  // The name is read before the body of run starts. In a call such as drag(c.word(), c.point())
  // the point might be read first.
  return [run](Command& command) { run(command, command.word()); };
}

// For what the script cannot count beforehand, such as the heroes that a draw brought or the
// touches until a skill is charged. What lies over the node for a moment takes those touches.
void tapWhileShown(Command& command, const std::string& node) {
  constexpr float kBetweenTouches = 1;
  // A node that is not shown to begin with gets no touch, and that is no error.
  while (command.driver.shows(node)) {
    command.driver.tapOver(node);
    command.driver.wait(kBetweenTouches);
  }
}

void printStats(Command& command) {
  const Driver::Stats stats = command.driver.stats();
  command.out << fmt::format("{} draw calls, {} nodes, {} textures, {} counted objects\n",
                             stats.drawCalls, stats.nodes, stats.textures, stats.objects);
}

const std::map<std::string, std::function<void(Command&)>> kCommands{
    {"tap", [](Command& c) { c.driver.tap(c.word()); }},
    {"tap-at", [](Command& c) { c.driver.tapAt(c.point()); }},
    {"tap-over", [](Command& c) { c.driver.tapOver(c.word()); }},
    {"tap-while", onNode(tapWhileShown)},
    {"press", [](Command& c) { c.driver.press(c.word()); }},
    {"release", [](Command& c) { c.driver.release(); }},
    {"drag", onNode([](Command& c, auto node) { c.driver.drag(node, c.point()); })},
    {"type", [](Command& c) { c.driver.type(c.rest()); }},
    {"erase", [](Command& c) { c.driver.erase(static_cast<int>(c.number())); }},
    {"wait", [](Command& c) { c.driver.wait(c.number()); }},
    {"until", onNode([](Command& c, auto node) { c.driver.until(node, c.patience()); })},
    {"gone", onNode([](Command& c, auto node) { c.driver.gone(node, c.patience()); })},
    {"text", [](Command& c) { c.out << c.driver.text(c.word()) << '\n'; }},
    {"expect", onNode([](Command& c, auto node) { c.driver.expect(node, c.rest()); })},
    {"tree", [](Command& c) { c.out << c.driver.tree(); }},
    {"shot", [](Command& c) { c.driver.shot(c.rest()); }},
    {"stats", printStats},
    {"allow", [](Command& c) { c.driver.game().allowMissing(c.rest()); }},
    {"scene", [](Command& c) { c.driver.showScene(c.word()); }},
    {"login", [](Command& c) { c.driver.login(); }},
    {"away", [](Command& c) { c.driver.comeBackAfter(c.number()); }},
    {"slow", [](Command& c) { c.driver.game().server().gateway().setReplyDelay(c.number()); }},
    {"cut", [](Command& c) { c.driver.game().stopServer(); }},
};

void run(Command command) {
  if (!command.hasMore()) return;
  const std::string name = command.word();
  // Only the first word is looked at, so a # further along is part of an argument.
  if (name.starts_with('#')) return;
  const auto known = kCommands.find(name);
  if (known == kCommands.end()) throw std::runtime_error("there is no such command");
  known->second(command);
  // Checked once the command has run, since only its handler knows how many words it takes: "wait
  // 1 2" waits first and then fails.
  if (command.hasMore()) throw std::runtime_error("it has too many arguments");
}

}  // namespace

void runScript(Driver& driver, std::istream& script, std::ostream& out) {
  std::string line;
  // Blank lines and remarks count as well, so the number is the line's place in the script.
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      run(Command(line, driver, out));
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("line {}, \"{}\": {}", number, line, error.what()));
    }
    out.flush();
  }
}

}  // namespace drive
