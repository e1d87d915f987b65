// The rows of the day's tasks.
#pragma once

#include "view/social/KZActivitySlotView.h"
#include "view/social/KZActivityViewDelegate.h"

// Builds one row for each entry of config()->activities, read anew at each call, so the table must
// be reloaded when that list changes. The delegate is held by reference and has to outlive the
// table.
class KZActiTableView : public TableView {
 public:
  KZActiTableView(KZActivityViewDelegate& delegate, Size size)
      : TableView(size), m_delegate(delegate) {}

 protected:
  int numberOfCellsInTableView() override { return static_cast<int>(config()->activities.size()); }
  Size tableCellSizeForIndex(int) override {
    return {getContentSize().width, getContentSize().height / kRowsInSight};
  }

  void tableCellAtIndex(Node* cell, int index) override {
    cell->removeAllChildren();
    // The button reports the row's index, not the task itself.
    cell->addChild(
        makeAndInit<KZActivitySlotView>(config()->activities[index], cell->getContentSize(),
                                        [this, index] { m_delegate.onButtonGetReward(index); }));
  }

 private:
  // The fraction leaves part of a fourth row in sight.
  static constexpr float kRowsInSight = 3.3f;

  KZActivityViewDelegate& m_delegate;
};
