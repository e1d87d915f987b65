// The cards of the adventure screen, side by side; three fill it.
#pragma once

#include "view/mode/KZAdventureNodeView.h"

class KZAdventureDelegate {
 public:
  virtual ~KZAdventureDelegate() = default;

  virtual int getAdventureItemSize() = 0;
  // A new card; null past the last.
  virtual KZAdventureNodeView* getAdventureItem(int index, Size size) = 0;
};

class KZAdventureList : public TableView {
 public:
  explicit KZAdventureList(Size size) : TableView(size, Direction::Horizontal) {}

  void setAdvViewDelegate(KZAdventureDelegate* delegate) { m_delegate = delegate; }

 private:
  static constexpr float kCardsInSight = 3;

  int numberOfCellsInTableView() override { return m_delegate->getAdventureItemSize(); }

  Size tableCellSizeForIndex(int) override {
    return {getContentSize().width / kCardsInSight, getContentSize().height};
  }

  void tableCellAtIndex(Node* cell, int index) override {
    cell->removeAllChildren();
    cell->addChild(m_delegate->getAdventureItem(index, cell->getContentSize()));
  }

  KZAdventureDelegate* m_delegate = nullptr;
};
