/*
 * Spreads a flat list of slots over table rows of five. tableCellAtIndex() has an empty cell laid
 * out by createCellChild(), and after that only refills its slots for whichever row it stands for.
 * Slots are found by their place at the end of a cell's children, so an override of
 * createCellChild() has to keep them last.
 */
#include "view/widget/SlotGrid.h"

#include "view/widget/Decorations.h"

namespace {

constexpr float kNarrowestGap = 10;
constexpr int kBehindTheSlots = -1;

// The lines come first among a row's children, and then its slots.
Node* slotOf(const Node* cell, int column) {
  const auto& children = cell->getChildren();
  // Counted from the end, so the number of lines doesn't matter: with 5 lines and 5 slots, column
  // 2 is child 10 - 5 + 2 = 7.
  return children[children.size() - SlotGrid::kColumns + column];
}

}  // namespace

SlotGrid::SlotGrid(Size size, float rowHeight) : SlotGrid(size, rowHeight, RowLayout()) {}

SlotGrid::SlotGrid(Size size, float rowHeight, RowLayout layout)
    : TableView(size), m_rowHeight(rowHeight), m_layout(layout) {
  if (m_layout.tilesHeight <= 0) m_layout.tilesHeight = rowHeight;
}

Node* SlotGrid::slotAtIndex(int index) const {
  // A negative index is caught first, as -1 / 5 is 0 and would pick the first row.
  const Node* cell = index < 0 ? nullptr : cellAtIndex(index / kColumns);
  Node* slot = cell ? slotOf(cell, index % kColumns) : nullptr;
  return slot && slot->isVisible() ? slot : nullptr;
}

// Rounds up: 11 slots need (11 + 4) / 5 = 3 rows, and 0 slots need none.
int SlotGrid::numberOfCellsInTableView() { return (numberOfSlots() + kColumns - 1) / kColumns; }

Size SlotGrid::tableCellSizeForIndex(int) { return {getContentSize().width, m_rowHeight}; }

void SlotGrid::tableCellAtIndex(Node* cell, int row) {
  if (cell->getChildren().empty()) createCellChild(cell, row);
  const int count = numberOfSlots();
  for (int column = 0; column < kColumns; ++column) {
    const int index = row * kColumns + column;
    Node* slot = slotOf(cell, column);
    slot->setTag(index);
    // Hides the places past the end of the list: with 11 slots the third row shows index 10 and
    // hides 11 to 14.
    slot->setVisible(index < count);
    if (index < count) fillSlot(slot, index);
  }
}

// A reused row keeps the names of the row that it was made for.
void SlotGrid::createCellChild(Node* cell, int row) {
  const float width = getContentSize().width;
  // A width of 900 leaves the tiles at 160, with even gaps of 100 / 6 or flush-right gaps of 100 /
  // 5 = 20. A width of 760 shrinks them to (760 - 60) / 5 = 140, with even gaps of 10.
  const float side = std::min(kTileSize.width, (width - (kColumns + 1) * kNarrowestGap) / kColumns);
  const float gap = m_layout.flushRight ? std::trunc((width - kColumns * side) / kColumns)
                                        : (width - kColumns * side) / (kColumns + 1);
  const auto addLine = [cell](const char* image, Vec2 position) {
    return addAt(cell, make<Sprite>(image), position, kAnchorMiddle, kBehindTheSlots);
  };

  const float tilesHeight = m_layout.tilesHeight;
  Sprite* rowLine = addLine("cutOff_icon3.png.png", {width / 2, m_layout.lineY});
  rowLine->setContentSize({width, rowLine->getContentSize().height});
  for (int column = 0; column < kColumns; ++column) {
    const float left = gap + column * (gap + side);
    if (column > 0) {
      addLine("cutOff_icon4.png.png", {left - gap / 2, tilesHeight / 2})
          ->setName(fmt::format("{}cellLine{}", row, column - 1));
    }
    addAt(cell, makeSlot(), {left, (tilesHeight - side) / 2}, kAnchorBottomLeft)
        ->setScale(side / kTileSize.width);
  }
}
