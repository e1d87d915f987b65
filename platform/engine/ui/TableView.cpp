/*
 * Keeps the running end of each cell in a sorted list and finds the cells in sight by binary
 * search. Whenever the offset or a size changes, moveContent puts cells that left the view on a
 * spare pile and fills new ones from it. A reload measures all cells first, since the sizes settle
 * the content's length and each cell's place.
 */
#include "engine/ui/TableView.h"

#include <algorithm>

namespace engine {
namespace {

// A cell that only meets the view's edge, give or take rounding, is out of sight.
constexpr float kEdge = 0.01f;

}  // namespace

TableView::TableView(Size size, Direction direction) : ScrollView(size, direction) {
  setIgnoreAnchorForPosition(true);
  setSwallowTouches(false);
}

void TableView::onEnter() {
  // Asked before the base class runs, so that entering again while already running does not
  // reload.
  const bool wasRunning = isRunning();
  ScrollView::onEnter();
  if (!wasRunning) reloadInPlace();
}

void TableView::reloadData() {
  // Without ends, the scrolling that follows fills no cells from the old measurements.
  m_ends.clear();
  scrollToPercent(0);
  reloadInPlace();
}

void TableView::reloadInPlace() {
  // All cells go, so that each one in sight is filled afresh.
  for (auto cell = m_shown.begin(); cell != m_shown.end();) cell = putAside(cell);
  m_ends.clear();
  float length = 0;
  for (int index = 0, count = numberOfCellsInTableView(); index < count; ++index) {
    const Size size = tableCellSizeForIndex(index);
    // Cells of 50, 80 and 50 give the ends 50, 130 and 180.
    m_ends.push_back(length += isHorizontal() ? size.width : size.height);
  }
  const Size view = getContentSize();
  // Ends in moveContent, which shows the cells, so the ends must be complete by now.
  setInnerSize(isHorizontal() ? Size(length, view.height) : Size(view.width, length));
}

Node* TableView::cellAtIndex(int index) const {
  const auto cell = m_shown.find(index);
  return cell == m_shown.end() ? nullptr : cell->second.get();
}

void TableView::moveContent(Vec2 offset) {
  ScrollView::moveContent(offset);
  showCellsInSight();
}

void TableView::report(TouchEventType type) {
  ScrollView::report(type);
  // The base class may have run a handler that took the table out of the scene.
  if (type != TouchEventType::Ended || !isRunning()) return;
  const int index = indexAt(distanceFromStart(convertToNodeSpace(getTouch().location)));
  // Also rules out the index past the last cell, for a tap below a short table.
  if (m_shown.contains(index)) tableCellTouched(index);
}

Rect TableView::areaOf(int index) const {
  const Size inner = getContent()->getContentSize();
  const float start = index == 0 ? 0 : m_ends[index - 1];
  const float length = m_ends[index] - start;
  // Rows count from the top but y grows upwards: with the ends 50, 130 and 180, row 1 starts at y
  // 50 and is 80 high.
  return isHorizontal() ? Rect(start, 0, length, inner.height)
                        : Rect(0, inner.height - m_ends[index], inner.width, length);
}

// Of a point in the view.
float TableView::distanceFromStart(Vec2 point) const {
  const Vec2 inContent = point - getContentOffset();
  return isHorizontal() ? inContent.x : getContent()->getContentSize().height - inContent.y;
}

// The number of cells, for a distance beyond the last.
int TableView::indexAt(float distance) const {
  // A distance exactly on an end belongs to the next cell: 50 gives index 1.
  return static_cast<int>(std::ranges::upper_bound(m_ends, distance) - m_ends.begin());
}

void TableView::showCellsInSight() {
  const Size view = getContentSize();
  const int first = indexAt(distanceFromStart(view.at(kAnchorTopLeft)) + kEdge);
  const int last = indexAt(distanceFromStart(view.at(kAnchorBottomRight)) - kEdge);
  // Cells are put aside before others are shown, so that the loop below can reuse them.
  for (auto cell = m_shown.begin(); cell != m_shown.end();) {
    cell = cell->first < first || cell->first > last ? putAside(cell) : std::next(cell);
  }
  if (m_ends.empty()) return;

  // The data may have shrunk since the last reload.
  const int count = std::min(static_cast<int>(m_ends.size()), numberOfCellsInTableView());
  for (int index = first; index <= last && index < count; ++index) {
    if (!m_shown.contains(index)) showCell(index);
  }
}

void TableView::showCell(int index) {
  if (m_spare.empty()) m_spare.emplace_back(make<Node>());
  // The map takes its reference before the pile gives up its own.
  Node* cell = m_shown[index] = m_spare.back();
  m_spare.pop_back();
  const Rect area = areaOf(index);
  cell->setContentSize(area.size);
  cell->setPosition(area.origin);
  tableCellAtIndex(cell, index);
  // The index is also the order among siblings, so later cells lie over earlier ones.
  getContent()->addChild(cell, index);
}

TableView::Cells::iterator TableView::putAside(Cells::iterator cell) {
  cell->second->removeFromParent(false);
  // Stored before the erase, which could otherwise drop the last reference.
  m_spare.push_back(cell->second);
  return m_shown.erase(cell);
}

}  // namespace engine
