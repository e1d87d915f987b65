// The tiles of the bag's page on show.
#pragma once

#include "view/bag/KZKnapsackViewDelegate.h"
#include "view/widget/KZPublicSlotView.h"
#include "view/widget/SlotGrid.h"

// Stores no items: the count and the contents both come from the delegate, which must answer for
// the same page in both.
class KZKnapsackItemList : public SlotGrid {
 public:
  KZKnapsackItemList(Size size, KZKnapsackViewDelegate* delegate)
      : SlotGrid(size, size.height / kRowsInSight), m_delegate(delegate) {}

 private:
  static constexpr int kRowsInSight = 5;

  int numberOfSlots() override { return m_delegate->getBagVecSize(); }
  Node* makeSlot() override { return KZPublicSlotView::create(); }
  // The cast holds because makeSlot creates nothing but KZPublicSlotView.
  void fillSlot(Node* slot, int index) override {
    m_delegate->initBagSlot(static_cast<KZPublicSlotView*>(slot), index);
  }

  KZKnapsackViewDelegate* m_delegate;
};
