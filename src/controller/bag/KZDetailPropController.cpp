/*
 * Runs the detail popup for a single bag prop and the exchange that uses it up. A tap on one or
 * ten goes to onUseProp, which notes in m_usedCount how many it asks for and sends the request.
 * The success event brings the result back: items in the reply are handed to the player first,
 * then the prop's own effect is worked out from m_usedCount, and last the stock is lowered. The
 * popup removes itself once none are left.
 */
#include "controller/bag/KZDetailPropController.h"

#include <numeric>

#include "other/Receiving.h"
#include "protocol/GameProtocol.pb.h"
#include "view/bag/KZDetailPropsView.h"
#include "view/widget/KZAwardShowView.h"

namespace {

// A missing drop config counts as not fitting, and max keeps a negative free space at zero, so a
// drop of nothing still fits a bag that is over its limit.
bool fitsTheBags(const s_DROP_CONFIG* drop) {
  return drop && drop->drop_equip_count <= std::max(0, player()->getEquipSlotSpace()) &&
         drop->drop_prop_count <= std::max(0, player()->getPropSlotSpace());
}

// Heroes are split off because their content is decoded by heroFromBytes and they go through
// receiveHeroes, while the rest reaches the player as drops.
void receiveItems(const gameproto::ReqUseProp& reply) {
  std::vector<_DROP_ITEM_INFO> drops;
  std::vector<_HERO_INFO> heroes;
  for (const gameobj::DropItemInfo& item : reply.items()) {
    if (item.item_type() == s_ITEM_MAIN_TYPE::Hero) {
      heroes.push_back(heroFromBytes(item.item_content()));
    } else {
      drops.push_back(toRecord<_DROP_ITEM_INFO>(item));
    }
  }
  AwardList awards;
  player()->addDropInfo(drops, awards);
  KZAwardShowView::create(awards);
  if (!heroes.empty()) receiveHeroes(heroes);
}

void gain(ItemChildType::Enum currency, int amount) {
  if (amount == 0) return;
  showGainTip(KZCommon::getFrameWithCurrentName(currency), amount);
  player()->updateExistingMoneyNum(currency, amount);
}

}  // namespace

bool KZDetailPropController::init(Size size, unsigned propId, int count) {
  setName("ctr_prop_detail_kz");
  setContentSize(size);
  m_item = config()->getItem(propId);
  m_count = count;
  m_view = addChild(KZDetailPropsView::create(size, this));
  if (!m_item || !m_view) return false;

  m_view->setPropIcon(m_item->icon);
  m_view->setPropQuality(m_item->quality);
  m_view->setPropName(m_item->name);
  m_view->setPropCount(count);
  m_view->setPropDesc(m_item->description);
  setButtonUse(m_item->initiative);

  listen("use_prop_success_event",
         [this](const Event& event) { on_USE_PROP_SUC(*event.data<gameproto::ReqUseProp>()); });
  listen("use_prop_fail_event", [this] { on_USE_PROP_FAIL(); });
  return true;
}

void KZDetailPropController::setButtonUse(bool usable) {
  m_view->setUseButton(usable);
  // A prop that piles no higher than one can't be used in tens, so the single button moves to the
  // middle.
  if (usable && m_item->pile_number == 1) m_view->setUseOnceBtnMiddle();
}

void KZDetailPropController::onUseProp(int count) {
  const bool isBox = m_item->child_type == ItemChildType::Box;
  if (isBox && !fitsTheBags(config()->getDropConfig(m_item->data[0])))
    return showTip("bagcounttip");
  // Ten asked with 4 in stock sends 4, and the reply handler later books the same 4.
  m_usedCount = std::min(count, m_count);
  gameproto::ReqUseProp request;
  request.set_prop_id(m_item->id);
  request.set_use_count(m_usedCount);
  sendAndWait(Msg_Use_Prop_Req, request);
}

void KZDetailPropController::on_USE_PROP_SUC(const gameproto::ReqUseProp& reply) {
  receiveItems(reply);
  applyOwnEffect();
  player()->updateExistingPropNum(m_item->id, -m_usedCount, true, false);
  m_count -= m_usedCount;
  m_count > 0 ? m_view->setPropCount(m_count) : removeFromParent();
  hideWait();
}

void KZDetailPropController::on_USE_PROP_FAIL() {
  showTip("usefail");
  hideWait();
}

void KZDetailPropController::applyOwnEffect() {
  // The sum of all data values counts once per prop used: data {100, 50} with 3 used gives 450. No
  // data gives 0, which gain ignores.
  const int total = std::reduce(m_item->data.begin(), m_item->data.end()) * m_usedCount;
  switch (m_item->child_type) {
    case ItemChildType::CoinProp: return gain(ItemChildType::Coin, total);
    case ItemChildType::DiamondProp: return gain(ItemChildType::Diamond, total);
    case ItemChildType::SoulProp: return gain(ItemChildType::Soul, total);
    case ItemChildType::BombProp: return showGainTip("BombKey", total);
    default: return;
  }
}
