// The line-up's table of all heroes, owned or not.
#pragma once

#include "view/hero/KZHeroEmbattleViewDelegate.h"
#include "view/widget/SlotGrid.h"

class KZHeroGalleryList : public SlotGrid {
 public:
  KZHeroGalleryList(Size size, KZHeroEmbattleViewDelegate* delegate);

 private:
  int numberOfSlots() override;
  Node* makeSlot() override;
  void fillSlot(Node* slot, int index) override;

  KZHeroEmbattleViewDelegate* m_delegate;
};
