/*
 * Walks the running scene depth first, a parent before its children, and passes over a hidden node
 * with all that lies below it. The path search narrows such a list step by step: matching()
 * filters it by name or class, and shownBelow() gathers the candidates for the next step from the
 * subtrees of what is left. The tree listing makes its own walk by the same rule of visibility.
 * The pointers handed out lead into the live scene and own nothing, so they hold only as long as
 * the nodes do.
 */
#include "drive/Nodes.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <charconv>
#include <map>
#include <optional>
#include <typeindex>

#include "engine/scene/Director.h"
#include "engine/ui/GlyphLabel.h"
#include "engine/ui/text/TextBlock.h"

namespace drive {

using engine::Node;

namespace {

// Each type is demangled once and then kept. No entry is ever erased, so the returned reference
// stays valid.
const std::string& classOf(const Node& node) {
  static std::map<std::type_index, std::string> names;
  const auto [entry, isNew] = names.try_emplace(typeid(node));
  if (isNew) {
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view name = demangled.get();
    // "engine::TextBlock" becomes "TextBlock". Without a colon rfind() gives npos, and npos + 1
    // wraps to 0, which keeps the whole name.
    entry->second = name.substr(name.rfind(':') + 1);
  }
  return entry->second;
}

void collectShown(Node& node, std::vector<Node*>& nodes) {
  if (!node.isVisible()) return;
  nodes.push_back(&node);
  for (const auto& child : node.getChildren()) collectShown(*child, nodes);
}

std::vector<Node*> shownBelow(const std::vector<Node*>& parents) {
  std::vector<Node*> nodes;
  for (const Node* parent : parents) {
    for (const auto& child : parent->getChildren()) collectShown(*child, nodes);
  }
  return nodes;
}

std::vector<Node*> matching(std::vector<Node*> nodes, std::string_view step) {
  const size_t bracket = step.find('[');
  const std::string_view name = step.substr(0, bracket);
  std::erase_if(nodes,
                [&](Node* node) { return node->getName() != name && classOf(*node) != name; });
  if (bracket == std::string_view::npos) return nodes;

  // from_chars leaves the index alone when it finds no usable number, so it stays at the size and
  // nothing matches. In "Slot[2]" it reads the 2 and stops at the bracket.
  size_t index = nodes.size();
  std::from_chars(step.data() + bracket + 1, step.data() + step.size(), index);
  return index < nodes.size() ? std::vector{nodes[index]} : std::vector<Node*>();
}

std::string ownText(const Node& node) {
  if (const auto* text = dynamic_cast<const engine::TextBlock*>(&node)) return text->getString();
  if (const auto* digits = dynamic_cast<const engine::GlyphLabel*>(&node)) {
    return digits->getString();
  }
  return {};
}

// Nameless decoration would only bury what a script can use.
void describe(const Node& node, int depth, std::string& out) {
  if (!node.isVisible()) return;
  const std::string text = ownText(node);
  const bool isPlain = classOf(node) == "Node" || node.getChildren().empty();
  if (!node.getName().empty() || !text.empty() || node.isTouchEnabled() || !isPlain) {
    const engine::Rect box = node.getWorldBox();
    // The depth grows only with a printed line, so the children of an omitted node are indented as
    // if they stood in its place.
    out += fmt::format("{:{}}{}", "", 2 * depth++, nameOf(node));
    if (!node.getName().empty()) out += fmt::format(" ({})", classOf(node));
    out += fmt::format(" {:.0f},{:.0f} {:.0f}x{:.0f}", box.minX(), box.minY(), box.size.width,
                       box.size.height);
    if (!text.empty()) out += fmt::format(" {:?}", text);
    out += node.isTouchEnabled() ? " touch\n" : "\n";
  }
  for (const auto& child : node.getChildren()) describe(*child, depth, out);
}

}  // namespace

std::vector<Node*> shownNodes() {
  std::vector<Node*> nodes;
  if (Node* scene = engine::runningScene()) collectShown(*scene, nodes);
  return nodes;
}

std::vector<Node*> findShown(std::string_view path) {
  std::vector<Node*> nodes = shownNodes();
  // For "Shop/Slot[2]" the loop handles "Shop" and descends; the last step is matched below
  // without descending, so its own nodes are the result.
  for (size_t slash; (slash = path.find('/')) != std::string_view::npos;) {
    nodes = shownBelow(matching(std::move(nodes), path.substr(0, slash)));
    path.remove_prefix(slash + 1);
  }
  return matching(std::move(nodes), path);
}

// A node that is itself hidden gives an empty string, even if its children have text.
std::string textOf(Node& node) {
  std::vector<Node*> nodes;
  collectShown(node, nodes);
  std::string joined;
  for (const Node* shown : nodes) {
    const std::string text = ownText(*shown);
    if (!text.empty()) joined += joined.empty() ? text : " " + text;
  }
  return joined;
}

std::string nameOf(const Node& node) {
  return node.getName().empty() ? classOf(node) : node.getName();
}

std::string pathOf(const Node& node) {
  return node.getParent() ? pathOf(*node.getParent()) + "/" + nameOf(node) : nameOf(node);
}

std::string describeTree() {
  std::string out;
  if (const Node* scene = engine::runningScene()) describe(*scene, 0, out);
  return out;
}

// Counts the root and, unlike the searches, hidden nodes too.
int countNodes(const Node& root) {
  int count = 1;
  for (const auto& child : root.getChildren()) count += countNodes(*child);
  return count;
}

}  // namespace drive
