// The heroes from whom the expedition's line-up is chosen.
#pragma once

#include "view/mode/KZExpeditionTeamDelegate.h"
#include "view/widget/KZHeroGallerySlotView.h"
#include "view/widget/SlotGrid.h"

class KZExpeditionTeamList : public SlotGrid {
 public:
  explicit KZExpeditionTeamList(Size size) : SlotGrid(size, kRowHeight) {}

  void setTeamDelegate(KZExpeditionTeamDelegate* delegate) { m_delegate = delegate; }

 private:
  static constexpr float kRowHeight = 180;

  int numberOfSlots() override { return m_delegate->getHeroListSize(); }

  Node* makeSlot() override {
    auto* slot = makeAndInit<KZHeroGallerySlotView>();
    slot->bindingEvent();
    return slot;
  }

  void fillSlot(Node* slot, int index) override {
    m_delegate->getExpeditionTeamSlot(static_cast<KZHeroGallerySlotView*>(slot), index);
  }

  KZExpeditionTeamDelegate* m_delegate = nullptr;
};
