// The heroes from whom the expedition's line-up is chosen.
#pragma once

#include "view/mode/KZExpeditionTeamDelegate.h"
#include "view/widget/Decorations.h"
#include "view/widget/KZHeroGallerySlotView.h"
#include "view/widget/SlotGrid.h"

class KZExpeditionTeamList : public SlotGrid {
 public:
  // The tiles stand on whole-number gaps, flush with the right edge, at a height that follows the
  // list's, with the row's line halfway down to the next row.
  explicit KZExpeditionTeamList(Size size) : SlotGrid(size, kRowHeight, rowLayout(size)) {}

  void setTeamDelegate(KZExpeditionTeamDelegate* delegate) { m_delegate = delegate; }

 private:
  static constexpr float kRowHeight = 180;

  static RowLayout rowLayout(Size size) {
    const float tilesY = std::trunc((size.height / 4 - kTileSize.height) / 2);
    const float betweenRows = kRowHeight - kTileSize.height;
    return {.tilesHeight = 2 * tilesY + kTileSize.height,
            .lineY = tilesY - betweenRows / 2,
            .flushRight = true};
  }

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
