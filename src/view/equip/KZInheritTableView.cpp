#include "view/equip/KZInheritTableView.h"

namespace {

constexpr float kRowsInSight = 3.6f;
// The tiles are laid out as the bag's, on a fifth of the height, and hang towards the line below.
constexpr float kTilesInSight = 5;
constexpr float kLineBelowTheRow = -20;

}  // namespace

KZInheritTableView::KZInheritTableView(Size size, KZEquipInheritViewDelegate* delegate)
    : SlotGrid(size, size.height / kRowsInSight,
               {.tilesHeight = size.height / kTilesInSight, .lineY = kLineBelowTheRow}),
      m_delegate(delegate) {}

int KZInheritTableView::numberOfSlots() {
  return static_cast<int>(m_delegate->onGetEquipList().size());
}

Node* KZInheritTableView::makeSlot() {
  KZPublicSlotView* slot = KZPublicSlotView::create();
  slot->onRelease([this, slot] { m_delegate->onShowIndexEquip(slot->getTag()); });
  return slot;
}

void KZInheritTableView::fillSlot(Node* slot, int index) {
  KZEquip* piece = m_delegate->onCreateIndexEquip(index);
  auto* tile = static_cast<KZPublicSlotView*>(slot);
  tile->initWithEquip(*piece->getEquipInfo(), false);
  tile->setSlotGrey(!piece->getEquipIsInherit());
}
