// The grid of the pieces that might inherit. Those that cannot are grey.
#pragma once

#include "view/equip/KZEquipInheritView.h"
#include "view/widget/SlotGrid.h"

class KZInheritTableView : public SlotGrid {
 public:
  KZInheritTableView(Size size, KZEquipInheritViewDelegate* delegate);

 private:
  int numberOfSlots() override;
  Node* makeSlot() override;
  void fillSlot(Node* slot, int index) override;

  KZEquipInheritViewDelegate* m_delegate;
};
