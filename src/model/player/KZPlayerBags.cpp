/*
 * Keeps the player's equipment pieces and prop stacks in step with incoming records and raises the
 * events that announce a change. Pieces become items of their own through addPiece, while prop
 * records first try to change a stack with the same id and become a new stack only when there is
 * none. Both bags are searched linearly by item id, so their sort order plays no part in lookup.
 * Won prizes wait in a separate pack until they are drawn, and then pass through the same
 * increaseEquip and increaseProps as other gains.
 */
#include <algorithm>

#include "engine/io/KeyValueStore.h"
#include "engine/scene/Events.h"
#include "model/player/KZPlayer.h"

namespace {

template <class Bag>
auto findItem(Bag& bag, unsigned id) {
  // Gives the first match, or end() when the id is absent, so callers have to test the result
  // before using it.
  return std::ranges::find(bag, static_cast<int>(id), &KZItem::getItemId);
}

template <class Bag>
void eraseItem(Bag& bag, unsigned id) {
  if (const auto item = findItem(bag, id); item != bag.end()) bag.erase(item);
}

// Returns whether it flagged the item new.
template <class Bag, class Item>
bool addItem(Bag& bag, Item* item, bool flagNew) {
  if (!item) return false;
  // With flagNew set, isFirstSighting is not called, because the test stops at the first true
  // operand.
  if (flagNew || item->isFirstSighting()) item->setNewState(true);
  bag.push_back(item);
  return item->getNewState();
}

}  // namespace

bool KZPlayer::addPiece(const s_EQUIP_INFO& record, bool flagNew) {
  // Pieces are created by config_id, yet updateEquipQua finds them by record.id; the two ids must
  // not be mixed.
  return addItem(m_equips, KZEquip::create(record.config_id, record), flagNew);
}

bool KZPlayer::addStack(const s_PROP_INFO& record, bool flagNew) {
  return addItem(m_props, KZProps::create(record.id, record), flagNew);
}

void KZPlayer::sortEquips() { std::ranges::sort(m_equips, complareEquip); }

void KZPlayer::sortProps() { std::ranges::sort(m_props, complareProp); }

void KZPlayer::equipBagChanged() {
  sortEquips();
  // Sent after the sort, so listeners that read the bag find it in order.
  engine::dispatchEvent(kEquipBagEvent);
}

KZEquip* KZPlayer::getEquipByID(unsigned pieceId) const {
  const auto piece = findItem(m_equips, pieceId);
  return piece == m_equips.end() ? nullptr : piece->get();
}

void KZPlayer::increaseEquip(const std::vector<s_EQUIP_INFO>& records, bool flagNew) {
  bool anyNew = false;
  // anyNew is read right after this call, so the lambda has to have run by the time changeTogether
  // returns.
  engine::KeyValueStore::getInstance()->changeTogether([&] {
    // The |= calls addPiece for the remaining records too; a short-circuiting || would stop adding
    // pieces after the first new one.
    for (const s_EQUIP_INFO& record : records) anyNew |= addPiece(record, flagNew);
  });
  if (!anyNew) return sortEquips();
  equipBagChanged();
  dispatchFunctionTip(true, e_MAIN_FINCTION_BUTTON::Knapsack);
}

void KZPlayer::deleteEquip(const std::vector<unsigned>& pieceIds) {
  // Ids that are not in the bag are skipped, and the event below goes out either way.
  for (const unsigned id : pieceIds) eraseItem(m_equips, id);
  equipBagChanged();
}

void KZPlayer::updateEquipLockState(unsigned pieceId, bool lock) {
  if (KZEquip* piece = getEquipByID(pieceId)) piece->setEquipIsLock(lock);
  engine::dispatchEvent(kEquipBagEvent);
}

void KZPlayer::updateEquipQua(unsigned heroId, const s_EQUIP_INFO& record) {
  // A worn piece has left the bag (see updateHeroEquip), so a hero id sends the update to that
  // hero's slots; 0 means the piece lies in the bag.
  if (heroId != 0) {
    if (KZHero* hero = getHeroInfo(heroId)) hero->updataEquipSlotInfo(record.id, record);
    return;
  }
  if (KZEquip* piece = getEquipByID(record.id)) piece->updataInfo(record);
  equipBagChanged();
}

void KZPlayer::updateHeroEquip(unsigned heroId, const std::list<unsigned>& pieceIds) {
  KZHero* hero = getHeroInfo(heroId);
  for (const unsigned id : pieceIds) {
    KZEquip* piece = getEquipByID(id);
    if (!hero || !piece) continue;
    // The hero must take the piece before the bag lets go of it, since piece is only a plain
    // pointer to an item that the bag holds.
    const auto takenOff = hero->changeHeroEquip(piece, piece->getEquipSlotType());
    eraseItem(m_equips, id);
    // Empty when the slot held nothing; otherwise the old piece goes back into the bag, and the
    // exchange leaves the bag's size as it was.
    if (takenOff) m_equips.push_back(takenOff);
  }
  equipBagChanged();
}

KZProps* KZPlayer::getPropByID(unsigned itemId) const {
  const auto stack = findItem(m_props, itemId);
  return stack == m_props.end() ? nullptr : stack->get();
}

int KZPlayer::getPropNum(unsigned itemId) const {
  const KZProps* stack = getPropByID(itemId);
  return stack ? stack->getCount() : 0;
}

int KZPlayer::updateExistingPropNum(int itemId, int delta, bool notify, bool replace) {
  const bool added = delta > 0;
  int count = kNoStack;
  if (KZProps* stack = getPropByID(itemId)) {
    // With replace, delta is the new total, otherwise a change. A stack of 5 with delta -8 ends at
    // 0, not -3, and is then removed; with replace and delta 12 it becomes 12.
    count = std::max(replace ? delta : stats::add(stack->getCount(), delta), 0);
    stack->setCount(count);
    if (notify && added) stack->setNewState(true);
    // The stack may be gone after this, so it has to stay the last use of the pointer; the return
    // value comes from the local count.
    if (count == 0) eraseItem(m_props, itemId);
  }
  if (notify) engine::dispatchEvent(kPropBagEvent, added);
  onGetHeroUpTalentEvent();
  return count;
}

void KZPlayer::increaseProps(const std::vector<s_PROP_INFO>& records, bool notify, bool replace) {
  // Each record runs the talent check once, through the change of its stack; a new stack is
  // counted by the next change.
  for (const s_PROP_INFO& record : records) {
    // kNoStack must differ from 0: a record that just emptied its stack returns 0 and must not
    // create a new one.
    if (updateExistingPropNum(record.id, record.count, notify, replace) != kNoStack) continue;
    addStack(record, notify);
  }
  sortProps();
  if (!notify) return;
  engine::dispatchEvent(kPropBagEvent, true);
  dispatchFunctionTip(true, e_MAIN_FINCTION_BUTTON::Knapsack);
}

void KZPlayer::increaseProps(unsigned itemId, int count, bool notify) {
  increaseProps({{.id = itemId, .count = static_cast<unsigned>(count)}}, notify, false);
}

int KZPlayer::getPropSlotUse() const {
  unsigned places = 0;
  // A stack takes the same number of places however many items it holds.
  for (KZProps* stack : m_props) places += stack->getPropsInfo()->slot_count;
  return places;
}

void KZPlayer::addBagNum(e_BAG_PAGE_TYPE page) {
  if (page != e_Bag_Equip && page != e_Bag_Prop) return;
  unsigned& limit = page == e_Bag_Equip ? m_role.equip_limit : m_role.prop_limit;
  // Comparing with the difference keeps the unsigned sum from wrapping. If the maximum were 100
  // and the enlargement 5, a limit of 95 would still grow to 100 and 96 would be refused, without
  // a charge.
  if (limit > kMostBagPlaces - kBagEnlargement) return;
  limit += kBagEnlargement;
  updateExistingMoneyNum(ItemChildType::Diamond, -kBagEnlargementPrice);
}

void KZPlayer::addItemIntoLotteryPack(const std::vector<s_ITEM_DATA>& items, bool clear) {
  if (clear) m_prizePack.clear();
  for (const s_ITEM_DATA& item : items) {
    if (item.item_type != s_ITEM_MAIN_TYPE::Hero) m_prizePack.push_back(item);
  }
  engine::dispatchEvent(kPrizePackEvent);
}

void KZPlayer::updateGetAllDrawData(const std::vector<unsigned>& prizeIds,
                                    const std::vector<unsigned>& equipIds) {
  if (prizeIds.empty()) return;
  std::vector<s_EQUIP_INFO> pieces;
  std::vector<s_PROP_INFO> props;
  for (const unsigned id : prizeIds) {
    const auto prize = std::ranges::find(m_prizePack, id, &s_ITEM_DATA::id);
    if (prize == m_prizePack.end()) continue;
    // A piece that the server gave no id could not be worn or sold, so it stays in the pack.
    if (prize->item_type == s_ITEM_MAIN_TYPE::Equip && pieces.size() < equipIds.size()) {
      // The number of pieces taken so far picks the next id, so it must be read before
      // emplace_back below. Prizes piece, prop, piece with equipIds {71, 72} give the pieces 71
      // and 72; the prop uses up no id.
      const unsigned pieceId = equipIds[pieces.size()];
      pieces.emplace_back().Unserialize(prize->item_data);
      // Set after Unserialize, so that the id from equipIds is the one that stands.
      pieces.back().id = pieceId;
      m_prizePack.erase(prize);
    } else if (prize->item_type == s_ITEM_MAIN_TYPE::Prop) {
      props.emplace_back().Unserialize(prize->item_data);
      m_prizePack.erase(prize);
    }
  }
  increaseEquip(pieces, true);
  // Without replace, the counts from the pack are added to the stacks; addDropInfo passes totals
  // instead.
  increaseProps(props, true, false);
}
