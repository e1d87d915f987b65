/*
 * Builds a scene depth first from its parsed elements. Each node is made, sized against the room
 * that its parent offers and filled with its own children; only then are the siblings placed
 * together and attached, since a flow needs their final sizes. Sizes thus travel down as room and
 * come back up from flows. One text lookup serves all nodes.
 */
#include "engine/ui/SceneFile.h"

#include "engine/ui/GlyphLabel.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/loader/NodeFactory.h"
#include "engine/ui/loader/Placement.h"
#include "engine/ui/loader/SceneReader.h"

namespace engine {
namespace {

// Local to the function, so that it exists by the first use, even one during static
// initialisation.
TextLookup& textLookup() {
  static TextLookup lookup;
  return lookup;
}

// A container with a flow takes its open lengths from its children instead. A scroll view still
// fills its parent, because its flow settles the content and not the view.
bool fillsParent(const SceneElement& element, const Node& node) {
  const bool isContainer = element.tag() == "scene" || dynamic_cast<const Layout*>(&node);
  const bool fitsContent = hasFlow(element) && !dynamic_cast<const ScrollView*>(&node);
  return isContainer && !fitsContent;
}

// A text without a length grows away from the edge that it was placed by.
void anchorText(const SceneElement& element, Node& text, Size given) {
  Vec2 anchor = text.getAnchorPoint();
  if (const auto align = element.choice("align", {"left", "center", "right"});
      align && given.width == 0) {
    // The choice counts from 0, so left, center and right give 0, 0.5 and 1.
    anchor.x = static_cast<float>(*align) / 2;
  }
  // Runs after `align`, so an edge overrides it. With both edges given, the high one wins.
  for (const Axis& axis : {kAxisX, kAxisY}) {
    if (given.*axis.extent != 0) continue;
    if (element.has(axis.low)) anchor.*axis.coordinate = 0;
    if (element.has(axis.high)) anchor.*axis.coordinate = 1;
  }
  text.setAnchorPoint(anchor);
}

void applySize(const SceneElement& element, Node& node, Size parent) {
  const bool isText = dynamic_cast<Text*>(&node);
  // A text starts from zero, not from its measured size, so that zero marks an axis without a
  // length.
  Size size = isText ? Size() : node.getContentSize();
  bool isGiven = false;
  for (const Axis& axis : {kAxisX, kAxisY}) {
    auto length = givenLength(element, axis, parent);
    if (!length && size.*axis.extent == 0 && fillsParent(element, node))
      length = parent.*axis.extent;
    if (length) size.*axis.extent = *length;
    isGiven |= length.has_value();
  }
  // Without any length the node keeps the size that it gave itself.
  if (isGiven) node.setContentSize(size);
  if (isText) anchorText(element, node, size);
  // The empty size makes both axes count as open, whatever lengths the element has.
  if (dynamic_cast<GlyphLabel*>(&node)) anchorText(element, node, {});
  // Last, so that an explicit anchor beats the derived one.
  if (const auto anchor = element.pair("anchor")) node.setAnchorPoint(*anchor);
}

void addChildren(const SceneElement& element, Node& node, Size parent);

// `room` is what percentages refer to.
std::vector<BuiltNode> buildChildren(const SceneElement& element, Size room) {
  std::vector<BuiltNode> children;
  for (const SceneElement& child : element.children()) {
    // Tracks are no nodes; playTimeline reads them.
    if (child.tag() == "track") continue;
    Node* node = makeNode(child, textLookup());
    // The element's whole subtree is skipped with it.
    if (!node) continue;
    applySize(child, *node, room);
    addChildren(child, *node, room);
    children.push_back({&child, node});
  }
  return children;
}

// Returns the size of `holder`, which a flow may have settled.
Size fill(const SceneElement& element, Node& holder, Size size, Size parent) {
  // An axis still open in a flow lends the parent's length to percentages: with a parent 800 high,
  // a child of 50% gets 400, while `size` stays 0 for the flow to settle.
  Size room = size;
  for (const Axis& axis : {kAxisX, kAxisY}) {
    if (room.*axis.extent == 0 && hasFlow(element)) room.*axis.extent = parent.*axis.extent;
  }
  const auto children = buildChildren(element, room);
  size = placeChildren(element, size, children);
  for (const BuiltNode& child : children) {
    holder.addChild(child.node);
    child.element->reportUnreadAttributes();
  }
  return size;
}

void addChildren(const SceneElement& element, Node& node, Size parent) {
  const Size size = node.getContentSize();
  if (auto* list = dynamic_cast<ListView*>(&node)) {
    fill(element, *list->getContent(), size, size);
    list->arrangeItems();
  } else if (auto* scroll = dynamic_cast<ScrollView*>(&node)) {
    Size inner = size;
    // The scrolling axis is left open, so that the children decide how long the content gets.
    // Direction::Both opens the height.
    if (hasFlow(element))
      (scroll->getDirection() == Direction::Horizontal ? inner.width : inner.height) = 0;
    // An explicit inner size replaces this, with percentages of the view.
    if (const auto given = element.pair("inner", size)) inner = {given->x, given->y};
    scroll->setInnerSize(fill(element, *scroll->getContent(), inner, size));
  } else if (const Size filled = fill(element, node, size, parent); filled != size) {
    node.setContentSize(filled);
  }
}

}  // namespace

Node* loadSceneFile(const std::string& name, Size area) {
  const auto element = SceneReader::read(name);
  if (!element) return nullptr;
  if (element->tag() != "scene") {
    element->report("the root is no <scene>");
    return nullptr;
  }
  Node* root = makeNode(*element, textLookup());
  for (const std::string& sheet : splitWords(element->text("sheets"))) root->useSheet(sheet);
  applySize(*element, *root, area);
  addChildren(*element, *root, area);
  element->text("fps");  // the timeline's business, so not to be reported
  element->reportUnreadAttributes();
  return root;
}

// To be set before loadSceneFile, which hands the lookup to makeNode.
void setSceneTextLookup(TextLookup lookup) { textLookup() = std::move(lookup); }

}  // namespace engine
