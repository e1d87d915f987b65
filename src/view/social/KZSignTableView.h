// The days of the month, five to a row.
#pragma once

#include "view/social/KZSignSlotView.h"
#include "view/social/KZSignViewDelegate.h"
#include "view/widget/SlotGrid.h"

class KZSignTableView : public SlotGrid {
 public:
  static constexpr float kRowHeight = 220;

  KZSignTableView(KZSignViewDelegate& delegate, Size size)
      : SlotGrid(size, kRowHeight), m_delegate(delegate) {}

 protected:
  int numberOfSlots() override { return static_cast<int>(m_delegate.getMonth().days.size()); }

  Node* makeSlot() override {
    auto* slot = make<KZSignSlotView>();
    slot->onRelease([this, slot] { m_delegate.onButtonGetReward(slot->getTag()); });
    return slot;
  }

  void fillSlot(Node* slot, int index) override {
    static_cast<KZSignSlotView*>(slot)->showDay(m_delegate.getMonth().days[index]);
  }

  // Each day stands at the left of its fifth of the row, high enough for its label below.
  void createCellChild(Node* cell, int row) override;

 private:
  KZSignViewDelegate& m_delegate;
};
