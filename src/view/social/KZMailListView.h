// The rows of the mailbox. A tap on one takes its attachments.
#pragma once

#include "view/social/KZMailItemView.h"
#include "view/social/KZMailViewDelegate.h"

// Builds each row from the delegate's mail vector when the table asks for it. The row number is
// also the index into that vector, and a tap sends it back, so the table must be reloaded after
// the vector changes, or a tap may name another mail.
class KZMailListView : public TableView {
 public:
  KZMailListView(KZMailViewDelegate& delegate, Size size) : TableView(size), m_delegate(delegate) {}

 protected:
  int numberOfCellsInTableView() override {
    return static_cast<int>(m_delegate.getPlayerMailInfo().size());
  }

  Size tableCellSizeForIndex(int) override { return {getContentSize().width, kRowHeight}; }

  void tableCellAtIndex(Node* cell, int index) override {
    cell->removeAllChildren();
    cell->addChild(
        makeAndInit<KZMailItemView>(m_delegate.getPlayerMailInfo()[index], cell->getContentSize()));
  }

  void tableCellTouched(int index) override { m_delegate.sendInfomationToServer(index); }

 private:
  static constexpr float kRowHeight = 415;

  KZMailViewDelegate& m_delegate;
};
