// A scrolling table of tiles, five to a row. Only the rows in sight exist, and they are refilled.
#pragma once

#include "engine/Prelude.h"

class SlotGrid : public TableView {
 public:
  static constexpr int kColumns = 5;

  // How a row lays out its tiles, when not on its own height and with its line at its foot.
  struct RowLayout {
    float tilesHeight = 0;  // the height that the tiles and the lines between them are centred on
    float lineY = 0;        // the line under the row
    // Whole-number gaps before each tile and none after the last, in place of even gaps on both
    // sides.
    bool flushRight = false;
  };

  // Rows too narrow for five tiles shrink them. The grid fills itself on entering the scene.
  SlotGrid(Size size, float rowHeight);
  SlotGrid(Size size, float rowHeight, RowLayout layout);

  // Null while that tile is out of sight.
  Node* slotAtIndex(int index) const;

 protected:
  virtual int numberOfSlots() = 0;
  // An empty 160 x 160 tile.
  virtual Node* makeSlot() = 0;
  // The tile, whose tag is the index by now, may have shown something else before.
  virtual void fillSlot(Node* slot, int index) = 0;
  // Lays out a new row: its lines first, then its five tiles from makeSlot().
  virtual void createCellChild(Node* cell, int row);

  float getRowHeight() const { return m_rowHeight; }

 private:
  int numberOfCellsInTableView() override;
  Size tableCellSizeForIndex(int row) override;
  void tableCellAtIndex(Node* cell, int row) override;

  float m_rowHeight;
  RowLayout m_layout;
};
