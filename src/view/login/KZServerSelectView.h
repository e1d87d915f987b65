// The scrolling list of servers in the login scene's server panel.
#pragma once

#include "model/reply/KZLoginModel.h"
#include "view/login/KZLoginViewDelegate.h"

class KZServerSelectView : public TableView {
 public:
  KZServerSelectView(Size size, KZLoginViewDelegate* delegate);

  // The button of the server at that index; null for a server that is not listed.
  static Button* makeButton(const s_SERVER_INFO& server, int index);

 protected:
  int numberOfCellsInTableView() override;
  Size tableCellSizeForIndex(int index) override;
  void tableCellAtIndex(Node* cell, int index) override;
  void tableCellTouched(int index) override;

 private:
  KZLoginViewDelegate* m_delegate;
};
