// The players of a ranking who are not on its podium.
#pragma once

#include <algorithm>

#include "view/mode/KZRankNodeView.h"

class KZRankTableView : public TableView {
 public:
  KZRankTableView(Size size, KZRankDelegate* delegate) : TableView(size), m_delegate(delegate) {}

 private:
  static constexpr Size kCellSize{951, 210};

  int numberOfCellsInTableView() override { return m_delegate->getItemSize(); }
  // No wider than the list, which a narrow window makes narrower than a row.
  Size tableCellSizeForIndex(int) override {
    return {std::min(kCellSize.width, getContentSize().width), kCellSize.height};
  }

  void tableCellAtIndex(Node* cell, int index) override {
    if (cell->getChildren().empty()) cell->addChild(KZRankNodeView::create(cell->getContentSize()));
    for (Node* row : cell->getChildren()) {
      row->setVisible(m_delegate->getRankItem(static_cast<KZRankNodeView*>(row), index));
    }
  }

  KZRankDelegate* m_delegate;
};
