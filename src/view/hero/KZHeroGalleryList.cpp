/*
 * Feeds a slot grid from the delegate's list of heroes, which it asks for on each call instead of
 * keeping a copy.
 */
#include "view/hero/KZHeroGalleryList.h"

#include "view/widget/KZHeroGallerySlotView.h"

namespace {

constexpr float kRowHeight = 210;

}  // namespace

KZHeroGalleryList::KZHeroGalleryList(Size size, KZHeroEmbattleViewDelegate* delegate)
    : SlotGrid(size, kRowHeight), m_delegate(delegate) {
  setName("CreateHeroEmbattleTable");
}

int KZHeroGalleryList::numberOfSlots() {
  return static_cast<int>(m_delegate->getHeroItem().size());
}

Node* KZHeroGalleryList::makeSlot() {
  auto* slot = makeAndInit<KZHeroGallerySlotView>();
  slot->bindingEvent();
  return slot;
}

// The index must lie within the delegate's current list, as operator[] checks no range. The cast
// relies on makeSlot() creating only this type of slot.
void KZHeroGalleryList::fillSlot(Node* slot, int index) {
  m_delegate->setSlotData(static_cast<KZHeroGallerySlotView*>(slot),
                          m_delegate->getHeroItem()[index]->getId());
}
