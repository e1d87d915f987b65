#include "view/equip/KZInheritTableView.h"

namespace {

constexpr float kRowsInSight = 3.6f;

}  // namespace

KZInheritTableView::KZInheritTableView(Size size, KZEquipInheritViewDelegate* delegate)
    : SlotGrid(size, size.height / kRowsInSight), m_delegate(delegate) {}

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
