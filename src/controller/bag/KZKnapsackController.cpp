/*
 * Lets the player page through equipment, props and waiting prizes, and keeps track of which items
 * are still new. m_page and m_filter decide what is listed: setKnapsackUiVisible rebuilds m_pieces
 * and m_stacks from the player's bags, and the list's tiles are then filled by position from
 * these. Every change of page, filter or bag must refresh them before the list reloads, since
 * getBagVecSize and initBagSlot read them. New marks are cleared when a page is left or the bag
 * closes, and the tabs' marks are then passed on by sendFunTipEvent.
 */
#include "controller/bag/KZKnapsackController.h"

#include "controller/bag/KZDetailPropController.h"
#include "controller/equip/KZEquipDetailController.h"
#include "engine/io/KeyValueStore.h"
#include "view/bag/KZKnapsackItemList.h"
#include "view/bag/KZKnapsackView.h"

namespace {

bool passes(const KZEquip* piece, EquipFilter filter) {
  const int kind = piece->getItemChildTyper();
  switch (filter) {
    case EquipFilter::Attack:
      return kind == ItemChildType::PhysicalWeapon || kind == ItemChildType::MagicWeapon;
    case EquipFilter::Defence: return kind == ItemChildType::Armour;
    case EquipFilter::Hp: return kind == ItemChildType::Charm;
    default: return true;
  }
}

void markAsSeen(KZItem* item) {
  if (item->getNewState()) item->setNewState(false);
}

// Whether a new item is left in the bag once it has been walked: clearing marks the new items as
// seen on the way, unless a new item is to end the walk all the same.
template <class Bag>
bool walkForNew(const Bag& bag, bool clear, bool newEndsTheWalk) {
  // The return inside the walk leaves only the lambda, so the result is carried out through this
  // variable. With both clear and newEndsTheWalk set, the first new item ends the walk and keeps
  // its mark, as do all after it.
  bool endedOnNew = false;
  KeyValueStore::getInstance()->changeTogether([&] {
    for (KZItem* item : bag) {
      if (!item->getNewState()) continue;
      if (!clear || newEndsTheWalk) {
        endedOnNew = true;
        return;
      }
      item->setNewState(false);
    }
  });
  return endedOnNew;
}

// Prizes keep their content serialized, so each is unpacked here for its tile. A prize of another
// type leaves the slot unfilled, merely unlocked.
void fillWithPrize(KZPublicSlotView* slot, const s_ITEM_DATA& prize) {
  if (prize.item_type == s_ITEM_MAIN_TYPE::Prop) {
    s_PROP_INFO prop;
    prop.Unserialize(prize.item_data);
    slot->initWithProp(prop, 1, false);
  } else if (prize.item_type == s_ITEM_MAIN_TYPE::Equip) {
    s_EQUIP_INFO piece;
    piece.Unserialize(prize.item_data);
    slot->initWithEquip(piece, false);
  }
  slot->setSlotLock(false);
}

}  // namespace

bool KZKnapsackController::init(Size size) {
  setName("ctr_knaspack_kz");
  setContentSize(size);
  m_view = addChild(KZKnapsackView::create(size, this));
  if (!m_view) return false;
  setKnapsackUiVisible(e_Bag_Equip);
  // This has to run before the filter becomes All: with the starting filter Hp the walk stops at
  // the first new piece and clears none, whereas the props, walked without that stop, are marked
  // as seen.
  onCheckBagNewState(e_Bag_Prize, true, true, false);
  setEquipBag(EquipFilter::All);
  Node* page = m_view->find("Bag_Page");
  // The list comes last, when m_page and the full m_pieces are in place for it to read.
  m_list = page->addChild(make<KZKnapsackItemList>(page->getContentSize(), this));

  listen(kEquipBagEvent, [this] {
    if (isVisible()) onBagChanged(false);
  });
  listen(kPropBagEvent, [this](const Event& event) {
    if (isVisible()) onBagChanged(*event.data<bool>());
  });
  listen(kPrizePackEvent, [this] { onBagChanged(false); });
  listen("inherit_equip_success_event", [this] {
    setEquipBag(EquipFilter::All);
    reloadOffsetList();
  });
  listenToReplies();
  return true;
}

void KZKnapsackController::onExit() {
  // Clears whatever was on show as well, and must come before the tip event, which reads the tab
  // marks this sets.
  onCheckBagNewState(e_Bag_Prize, true, true, true);
  sendFunTipEvent();
  Node::onExit();
}

void KZKnapsackController::onButtonTagTouch(e_BAG_PAGE_TYPE page) {
  if (page == m_page) return;
  // Runs while m_page is still the page being left. Going from equipment to props, tab is
  // e_Bag_Prop and m_page e_Bag_Equip, so the pieces are walked and become seen; after the switch
  // the wrong bag would be looked at.
  onCheckBagNewState(page, true, true, false);
  setKnapsackUiVisible(page);
  m_list->reloadData();
  sendFunTipEvent();
}

// m_page is set first because the grid numbers depend on it. The list is not reloaded here, as
// init calls this before there is one; other callers reload it themselves.
void KZKnapsackController::setKnapsackUiVisible(e_BAG_PAGE_TYPE page) {
  m_page = page;
  setEquipBag(m_filter);
  listPropStacks();
  setGridNumDisplay();
  m_view->setKnapsackUiVisible(page);
}

void KZKnapsackController::reloadOffsetList() {
  setKnapsackUiVisible(m_page);
  m_list->reloadInPlace();
}

void KZKnapsackController::onBagChanged(bool propsAdded) {
  reloadOffsetList();
  onCheckBagNewState(e_Bag_Prize, propsAdded, false, false);
}

// Filters a list of its own, so the player's bag stays whole. The order is kept, and a tile's tag
// is an index into this list.
void KZKnapsackController::setEquipBag(EquipFilter filter) {
  m_filter = filter;
  m_pieces = player()->getEquipInfo();
  std::erase_if(m_pieces, [filter](const KZEquip* piece) { return !passes(piece, filter); });
}

void KZKnapsackController::listPropStacks() {
  m_stacks.clear();
  for (KZProps* prop : player()->getPropInfo()) {
    // A prop with a slot_count of 3 gives three entries, numbered 1 to 3, that share the same
    // prop; a count of 0 gives none.
    const int stacks = static_cast<int>(prop->getPropsInfo()->slot_count);
    for (int number = 1; number <= stacks; ++number) m_stacks.push_back({prop, number});
  }
}

int KZKnapsackController::placesOfPage() const {
  if (m_page == e_Bag_Prize) return KZPlayer::kPrizePackPlaces;
  const s_PLAYER_INFO* role = player()->getPlayerInfo();
  return static_cast<int>(m_page == e_Bag_Equip ? role->equip_limit : role->prop_limit);
}

void KZKnapsackController::setGridNumDisplay() {
  // Equipment takes its used places from the player, not from m_pieces, or a filter would make the
  // bag look emptier than it is.
  const int used = m_page == e_Bag_Equip ? player()->getEquipSlotUse() : getBagVecSize();
  m_view->setBagSpaceValue(used, placesOfPage());
  m_view->setBagAddState(std::cmp_greater_equal(placesOfPage(), KZPlayer::kMostBagPlaces));
}

// Must agree with the containers that initBagSlot indexes: with a filter on, only the pieces that
// pass are counted.
int KZKnapsackController::getBagVecSize() {
  if (m_page == e_Bag_Prize) return player()->getDrawSlotUse();
  return static_cast<int>(m_page == e_Bag_Equip ? m_pieces.size() : m_stacks.size());
}

// The position has to be below getBagVecSize, as nothing here checks it.
void KZKnapsackController::initBagSlot(KZPublicSlotView* slot, int position) {
  slot->setDelegate(this);
  slot->addListenerUI();
  if (m_page == e_Bag_Equip) {
    KZEquip* piece = m_pieces[position];
    slot->initWithEquip(*piece->getEquipInfo(), piece->getNewState());
    slot->setName(fmt::format("BagEquip{}", position));
  } else if (m_page == e_Bag_Prop) {
    const auto& [prop, number] = m_stacks[position];
    slot->initWithProp(*prop->getPropsInfo(), number, prop->getNewState());
    slot->setName(fmt::format("BagProp{}", position));
  } else {
    fillWithPrize(slot, *std::next(player()->getDrawBagInfo().begin(), position));
    slot->setName(fmt::format("BagDraw{}", position));
  }
}

void KZKnapsackController::onClickPublicSlotView(KZPublicSlotView* slot) {
  if (slot->isVisible()) onTouchSlot(slot);
}

void KZKnapsackController::onTouchSlot(KZPublicSlotView* slot) {
  playSound(kTabSound);
  // Prizes leave before any new mark is touched, because a tap on one asks the server for it
  // instead of opening a detail popup.
  if (m_page == e_Bag_Prize) return onAloneReceive(slot);
  slot->setSlotNewGet(false);
  if (m_page == e_Bag_Equip) {
    KZEquip* piece = m_pieces[slot->getTag()];
    markAsSeen(piece);
    auto* detail = KZEquipDetailController::create(0, piece, getContentSize());
    if (getParent()->addChild(detail)) detail->setVisibleChangeEquipButton(false);
  } else {
    KZProps* prop = m_stacks[slot->getTag()].prop;
    markAsSeen(prop);
    getParent()->addChild(
        KZDetailPropController::create(getContentSize(), prop->getItemId(), prop->getCount()));
  }
}

// Counts over the whole bag rather than m_pieces, so the numbers in the filter popup don't depend
// on the filter in force.
int KZKnapsackController::getCountEquipType(EquipFilter filter) const {
  return static_cast<int>(std::ranges::count_if(
      player()->getEquipInfo(), [filter](const KZEquip* piece) { return passes(piece, filter); }));
}

void KZKnapsackController::onButtonScreenTouch() {
  m_view->setAdditonLayerView(_BAGPANELTYPE::Filter, true);
  m_view->setEquipScreenValue(getCountEquipType(EquipFilter::Attack),
                              getCountEquipType(EquipFilter::Defence),
                              getCountEquipType(EquipFilter::Hp));
}

void KZKnapsackController::onFilterChosen(EquipFilter filter) {
  setEquipBag(filter);
  m_list->reloadData();
  onPanelTouch(_BAGPANELTYPE::Filter);
}

void KZKnapsackController::onPanelTouch(_BAGPANELTYPE::Enum popup) {
  m_view->setAdditonLayerView(popup, false);
}

// Looks afresh at the tab of `tab`, or with the prize page at whatever the page on show calls for,
// and marks the tabs that still hold new items. The page on show never marks its own tab; its new
// items are marked on their tiles. Pieces stay new for as long as only the charms are listed.
void KZKnapsackController::onCheckBagNewState(e_BAG_PAGE_TYPE tab, bool withProps, bool clear,
                                              bool clearShown) {
  if (tab != e_Bag_Prize) m_view->setBagTagNewState(tab, false);
  const bool prizes = m_page == e_Bag_Prize;
  // Looking at e_Bag_Prize walks the pieces if the equipment or prize page is on show; looking at
  // e_Bag_Prop walks them only when coming from equipment.
  const bool walkPieces = tab == e_Bag_Prize ? m_page == e_Bag_Equip || prizes
                                             : tab == e_Bag_Prop && m_page == e_Bag_Equip;
  // The props mirror this, but withProps can hold them back: a change of pieces alone, seen from
  // the equipment page, leaves the props tab's mark as it was.
  const bool walkProps = tab == e_Bag_Prize ? (withProps && m_page != e_Bag_Prize) || prizes
                                            : tab == e_Bag_Equip && m_page == e_Bag_Prop;
  if (walkPieces) {
    const bool clearPieces = clear || (clearShown && m_page == e_Bag_Equip);
    m_view->setBagTagNewState(e_Bag_Equip, walkForNew(player()->getEquipInfo(), clearPieces,
                                                      m_filter == EquipFilter::Hp));
  }
  if (walkProps) {
    const bool clearProps = clear || (clearShown && m_page == e_Bag_Prop);
    m_view->setBagTagNewState(e_Bag_Prop, walkForNew(player()->getPropInfo(), clearProps, false));
  }
  // Comes after the walks, since they may just have marked the tab of the page on show.
  if (!prizes) m_view->setBagTagNewState(m_page, false);
}

void KZKnapsackController::sendFunTipEvent() {
  dispatchFunctionTip(m_view->getNewBagState(), e_MAIN_FINCTION_BUTTON::Knapsack);
}
