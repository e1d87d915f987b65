// The scrolling list of chapters.
#pragma once

#include "view/battle/KZStageViewDelegate.h"

// Asks its delegate for the number of rows and for the rows themselves, so the delegate, which is
// not owned, must be set before any cell is loaded.
class KZStageTableView : public TableView {
 public:
  using TableView::TableView;

  KZStageViewDelegate* getStageViewDelegate() const { return m_delegate; }
  void setStageViewDelegate(KZStageViewDelegate* delegate) { m_delegate = delegate; }

 private:
  int numberOfCellsInTableView() override { return getStageViewDelegate()->getItemCount(); }
  Size tableCellSizeForIndex(int index) override;
  void tableCellAtIndex(Node* cell, int index) override;

  KZStageViewDelegate* m_delegate = nullptr;
};
