// The rows of the friends, or of those who ask to be.
#pragma once

#include "view/social/KZFriendSystemDelegate.h"

// Keeps no copy of the list: the number of rows and the content of each are asked of the delegate
// whenever the table needs them. The delegate must therefore outlive the table.
class KZFriendTableView : public TableView {
 public:
  KZFriendTableView(KZFriendSystemDelegate& delegate, Size size)
      : TableView(size), m_delegate(delegate) {}

 protected:
  int numberOfCellsInTableView() override { return m_delegate.getItemSize(); }
  Size tableCellSizeForIndex(int) override { return {getContentSize().width, kRowHeight}; }

  void tableCellAtIndex(Node* cell, int index) override {
    // Otherwise the row that the cell held before would stay beneath the new one.
    cell->removeAllChildren();
    cell->addChild(m_delegate.getFriendItem(index, cell->getContentSize()));
  }

 private:
  static constexpr float kRowHeight = 210;

  KZFriendSystemDelegate& m_delegate;
};
