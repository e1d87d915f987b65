// The scrolling list of the pieces that a hero could wear.
#pragma once

#include "view/equip/KZChangeEquipItemView.h"

// Holds no pieces itself but asks the delegate for the number, size and view of its rows, so the
// delegate must outlive it.
class KZChangeEquipList : public TableView {
 public:
  KZChangeEquipList(Size size, KZChangeEquipViewDelegate* delegate)
      : TableView(size), m_delegate(delegate) {}

 private:
  int numberOfCellsInTableView() override { return m_delegate->getItemCount(); }
  Size tableCellSizeForIndex(int index) override { return m_delegate->getEquipItemSize(index); }
  void tableCellAtIndex(Node* cell, int index) override {
    // A reused cell still holds its former row.
    cell->removeAllChildren();
    cell->addChild(m_delegate->getEquipItem(index))->setTag(index);
  }

  KZChangeEquipViewDelegate* m_delegate;
};
