/*
 * Works out the lengths that elements ask for and places the children of a parent, each by its own
 * attributes or together in a flow. Children are first divided into members of the flow and those
 * that place themselves. The members are measured into lanes, which may give the parent a length
 * it lacked, and only then is anything positioned. One piece of code serves both axes, through the
 * member pointers in Axis.
 */
#include "engine/ui/loader/Placement.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

// The order is that of the words in flowOf, which casts their index.
enum class Flow { Row, Column, Grid };

// The tag decides before the attribute: a "flow" on a row, column or grid is not looked at.
std::optional<Flow> flowOf(const SceneElement& element) {
  if (element.tag() == "row") return Flow::Row;
  if (element.tag() == "column") return Flow::Column;
  if (element.tag() == "grid") return Flow::Grid;
  const auto flow = element.choice("flow", {"row", "column", "grid"});
  return flow ? std::optional(static_cast<Flow>(*flow)) : std::nullopt;
}

// Rotation is left out of account, and a mirrored node has a negative extent.
float extentOf(const Node& node, const Axis& axis) {
  const Vec2 scale(node.getScaleX(), node.getScaleY());
  return node.getContentSize().*axis.extent * scale.*axis.coordinate;
}

// Moves the node on one axis and keeps the other coordinate. With anchor 0 and extent 100, a
// center of 200 gives position 150. Mirrored, the extent is -100 and the position 250, from where
// the node reaches back to 150, so the sign must be kept.
void setCenter(Node& node, const Axis& axis, float center) {
  Vec2 position = node.getPosition();
  const float anchor = node.getAnchorPoint().*axis.coordinate;
  position.*axis.coordinate = center + (anchor - 0.5f) * extentOf(node, axis);
  node.setPosition(position);
}

// An offset from the middle wins, then both edges, then one edge; with none the child is centered.
// In a parent of 400, left 20 and right 60 give 200 + (20 - 60) / 2 = 180, while right 10 alone
// puts a child 100 wide at 400 - 10 - 50 = 340.
void placeOn(const Axis& axis, const BuiltNode& child, Size parent) {
  const SceneElement& element = *child.element;
  const float whole = parent.*axis.extent;
  // The size counts here without its sign, so that a mirrored child also lies inside its edge.
  const float half = std::abs(extentOf(*child.node, axis)) / 2;
  const auto offset = element.length(axis.offset, whole);
  const auto low = element.length(axis.low, whole);
  const auto high = element.length(axis.high, whole);

  float center = whole / 2;
  if (offset) {
    center += *offset;
  } else if (low && high) {
    center += (*low - *high) / 2;
  } else if (low || high) {
    center = low ? *low + half : whole - *high - half;
  }
  setCenter(*child.node, axis, center);
}

void place(const BuiltNode& child, Size parent) {
  placeOn(kAxisX, child, parent);
  placeOn(kAxisY, child, parent);
  // Comes last because it replaces the result of both axes. It sets the position itself, with no
  // correction for the anchor.
  if (const auto position = child.element->pair("pos", parent)) child.node->setPosition(*position);
}

// The columns, or the rows, of a flow.
class Lanes {
 public:
  // Keeps a reference, and put compares its address with that of kAxisY, so pass kAxisX or kAxisY
  // itself and not a copy.
  Lanes(const Axis& axis, size_t count) : m_axis(axis), m_widths(count) {}

  void makeRoom(size_t lane, const Node& node) {
    m_widths[lane] = std::max(m_widths[lane], std::abs(extentOf(node, m_axis)));
  }

  // Settles the gaps; an area without a length on this axis is given that of the lanes.
  void fitInto(const SceneElement& parent, Size& area) {
    // A reference, so that the length set below reaches the caller's area.
    float& whole = area.*m_axis.extent;
    const float count = static_cast<float>(m_widths.size());
    const float filled = std::reduce(m_widths.begin(), m_widths.end());
    const float pack =
        static_cast<float>(parent.choice("pack", {"start", "center", "end"}).value_or(1));
    // An automatic gap is also counted before the first lane and after the last: two lanes of 100
    // in 400 leave 200 / 3, about 66.7. The default pack then leaves the same space at both ends.
    m_gap = parent.text("gap") == "auto"
                ? std::max(0.f, whole - filled) / (count + 1)
                : parent.pair("gap", area).value_or(Vec2()).*m_axis.coordinate;
    const float length = filled + m_gap * (count - 1);
    if (whole == 0) whole = length;
    // Pack is 0, 1 or 2, so the first lane starts after none, half or all of the spare length.
    // Negative spare length with "center" overflows both ends equally.
    m_start = (whole - length) * pack / 2;
    m_whole = whole;
  }

  // Needs the gap and start that fitInto settles. Lanes of 100 and 50 with gap 10 and start 0 put
  // lane 1 at 25 + 110 = 135; as a row in a height of 200 that becomes 65, since y grows upwards
  // and lane 0 is the top one.
  void put(size_t lane, Node& node) const {
    float center = m_start + m_widths[lane] / 2;
    for (size_t before = 0; before < lane; ++before) center += m_widths[before] + m_gap;
    setCenter(node, m_axis, &m_axis == &kAxisY ? m_whole - center : center);
  }

 private:
  const Axis& m_axis;
  std::vector<float> m_widths;
  float m_gap = 0;
  float m_start = 0;
  float m_whole = 0;
};

// A child leaves the flow if it names its place on an axis that the flow governs: x for a row, y
// for a column, either for a grid. A child of a row that gives just y stays a member and keeps
// that y.
bool staysOutOf(Flow flow, const SceneElement& child) {
  return (flow != Flow::Column && child.isPlacedOn(kAxisX)) ||
         (flow != Flow::Row && child.isPlacedOn(kAxisY));
}

size_t columnCount(const SceneElement& parent, Flow flow, size_t members) {
  if (flow != Flow::Grid) return flow == Flow::Row ? members : 1;
  // The lower limit keeps the divisions by the column count valid.
  return static_cast<size_t>(std::clamp(parent.number("columns").value_or(1), 1.f, 1000.f));
}

}  // namespace

std::optional<float> givenLength(const SceneElement& element, const Axis& axis, Size parent) {
  const float whole = parent.*axis.extent;
  const auto length = element.length(axis.length, whole);
  const auto low = element.length(axis.low, whole);
  const auto high = element.length(axis.high, whole);
  // Two edges win over a length, and edges that cross give 0: 60 and 60 in a parent of 100.
  return low && high ? std::max(0.f, whole - *low - *high) : length;
}

bool hasFlow(const SceneElement& element) { return flowOf(element).has_value(); }

Size placeChildren(const SceneElement& parent, Size size, const std::vector<BuiltNode>& children) {
  const auto flow = flowOf(parent);
  std::vector<Node*> members;
  for (const BuiltNode& child : children) {
    if (flow && !staysOutOf(*flow, *child.element)) members.push_back(child.node);
  }
  if (members.empty()) {
    for (const BuiltNode& child : children) place(child, size);
    return size;
  }

  const size_t perRow = columnCount(parent, *flow, members.size());
  // No more columns than members, so unused ones add no gaps.
  Lanes columns(kAxisX, std::min(perRow, members.size()));
  // Rounded up: 7 members at 3 per row need 3 rows.
  Lanes rows(kAxisY, (members.size() + perRow - 1) / perRow);
  for (size_t i = 0; i < members.size(); ++i) {
    columns.makeRoom(i % perRow, *members[i]);
    rows.makeRoom(i / perRow, *members[i]);
  }
  columns.fitInto(parent, size);
  rows.fitInto(parent, size);
  // Waits for the final size, on which edges and percentages depend. Members are placed too, for
  // the axis that the flow leaves alone; the loop below overwrites the governed one.
  for (const BuiltNode& child : children) place(child, size);
  for (size_t i = 0; i < members.size(); ++i) {
    if (flow != Flow::Column) columns.put(i % perRow, *members[i]);
    if (flow != Flow::Row) rows.put(i / perRow, *members[i]);
  }
  return size;
}

}  // namespace engine
