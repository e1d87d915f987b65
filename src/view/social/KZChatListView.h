// The lines of the chat's current tab, the oldest at the top.
#pragma once

#include "view/social/KZChatItemView.h"
#include "view/social/KZChatViewDelegate.h"

class KZChatListView : public TableView {
 public:
  KZChatListView(KZChatViewDelegate& delegate, Size size) : TableView(size), m_delegate(delegate) {}

  // Asks for the lines afresh and shows the newest.
  void showLines();
  // Builds only the line that the delegate has just added, after dropping those it no longer
  // keeps, and shows the newest.
  void showNewLine();

 protected:
  int numberOfCellsInTableView() override { return static_cast<int>(m_lines.size()); }
  Size tableCellSizeForIndex(int index) override;
  void tableCellAtIndex(Node* cell, int index) override;
  void tableCellTouched(int index) override;

 private:
  KZChatViewDelegate& m_delegate;
  // A line's height is known only once it is built, and there are few enough to keep them all.
  std::vector<RefPtr<KZChatItemView>> m_lines;
};
