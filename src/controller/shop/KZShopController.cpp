/*
 * Shows one shop at a time and handles purchases and renewals in it. A change of shop sets
 * m_pendingKind and sends a request; m_kind follows when showShop runs on the reply, whether that
 * succeeded or failed. A purchase keeps its index in m_chosenIndex, through which the reply finds
 * the goods again. Money is taken when the server has agreed, not when the request goes out.
 */
#include "controller/shop/KZShopController.h"

#include "model/config/Prices.h"
#include "other/Receiving.h"
#include "protocol/ShopProtocol.pb.h"
#include "view/shop/KZShopView.h"

namespace {

// Serves as the number of kinds, which holds as long as they are numbered from 1 without gaps and
// Expedition is the last.
constexpr int kShopKinds = _SHOP_TYPE::Expedition;

// Only goods that have a row are put on show.
const SHOP_GOODS_ATTRI& goodsOf(const _SHOP_INFO::_GOODS_INFO& entry) {
  return config()->goods.at(entry.goods_id);
}

void receive(const SHOP_GOODS_ATTRI& goods, const shopproto::PBBuyItem& reply) {
  // Equipment and heroes are built from the reply, which carries their own data. Props and
  // currencies need no more than the id and number in the goods row, and a currency's item_id is
  // its ItemChildType.
  switch (goods.item_main_type) {
    case s_ITEM_MAIN_TYPE::Equip:
      return player()->increaseEquip({toRecord<s_EQUIP_INFO>(reply.equip_info())}, true);
    case s_ITEM_MAIN_TYPE::Prop:
      return player()->increaseProps(goods.item_id, goods.goods_num, true);
    case s_ITEM_MAIN_TYPE::Hero: return receiveHeroes({toRecord<_HERO_INFO>(reply.hero_info())});
    case s_ITEM_MAIN_TYPE::Currency:
      return player()->updateExistingMoneyNum(static_cast<ItemChildType::Enum>(goods.item_id),
                                              goods.goods_num);
    case s_ITEM_MAIN_TYPE::None: return;
  }
}

}  // namespace

bool KZShopController::init(Size size, _SHOP_TYPE::Enum kind) {
  setName("ctr_new_shop_kz");
  setContentSize(size);
  m_kind = kind;
  m_view = addChild(KZShopView::create(size, kind, this));
  if (!m_view) return false;
  listenToReplies();
  onGetShopList(kind);
  return true;
}

void KZShopController::listenToReplies() {
  listen("shop_get_list_success_event", [this] {
    player()->m_shopsReceived.insert(m_kind);
    showShop();
  });
  listen("shop_get_list_fail_event", [this] { showShop(); });
  listen("shop_get_buy_success_event",
         [this](const Event& event) { onBought(*event.data<shopproto::PBBuyItem>()); });
  listen("shop_get_buy_fail_event", [this] {
    showTip("shop_buy_fail");
    showShop();
  });
  listen("shop_refresh_list_success_event", [this] {
    // Charged here and not in onButtonRefresh, so a refused renewal costs nothing.
    pay(ItemChildType::Diamond, config()->common.res_expend_num);
    showShop();
  });
  listen("shop_refresh_list_fail_event", refusal("shop_refresh_fail"));
}

void KZShopController::onGetShopList(_SHOP_TYPE::Enum kind) {
  m_pendingKind = kind;
  shopproto::PBShopList request;
  request.set_shop_type(kind);
  request.set_is_sync(player()->m_shopsReceived.contains(kind));
  sendAndWait(Msg_Get_Shop_List_Req, request);
}

void KZShopController::showShop() {
  hideWait();
  // The arrows count from m_kind, so until this line runs a second press asks again for the same
  // neighbour.
  m_kind = m_pendingKind;
  m_view->onRefreshShopShow(m_kind, player()->getPlayerShopInfo(m_kind));
}

void KZShopController::onTouchShopIcon(_SHOP_TYPE::Enum kind) {
  if (kind != m_kind) onGetShopList(kind);
}

void KZShopController::onButtonRefreshArror(int step) {
  // Shifts the kinds to start at 0, wraps, and shifts back. With five kinds, step -1 from kind 1
  // gives (0 - 1 + 5) % 5 + 1 = 5, and step 1 from kind 5 gives 1. Adding the number of kinds
  // keeps the remainder from going negative.
  onGetShopList(static_cast<_SHOP_TYPE::Enum>((m_kind - 1 + step + kShopKinds) % kShopKinds + 1));
}

void KZShopController::onButtonRefresh() {
  if (!canAfford(ItemChildType::Diamond, config()->common.res_expend_num)) {
    return showTip("lackMoney");
  }
  shopproto::PBResShop request;
  request.set_shop_type(m_kind);
  sendAndWait(Msg_Res_Shop_List_Req, request);
}

void KZShopController::onButtonBuySth(int goodsIndex) {
  // Stored before the check, because judgeCanGet finds the goods through this index.
  m_chosenIndex = goodsIndex;
  if (!judgeCanGet()) return;
  shopproto::PBBuyItem request;
  request.set_shop_type(m_kind);
  request.set_goods_index(goodsIndex);
  sendAndWait(Msg_Buy_Shop_Item_Req, request);
}

_SHOP_INFO::_GOODS_INFO* KZShopController::chosenEntry() const {
  _SHOP_INFO* stock = player()->getPlayerShopInfo(m_kind);
  // Covers a shop without stock, the initial index of -1 and an index past the end. The result
  // points into the stock itself, so onBought can mark the goods there.
  const bool onShow = stock && m_chosenIndex >= 0 && m_chosenIndex < std::ssize(stock->goods);
  return onShow ? &stock->goods[m_chosenIndex] : nullptr;
}

bool KZShopController::judgeCanGet() const {
  const auto* entry = chosenEntry();
  if (!entry) return true;
  for (const auto& [currency, amount] : goodsPrices(goodsOf(*entry), entry->goods_dis_type)) {
    if (canAfford(currency, amount)) continue;
    showTip("lackMoney");
    return false;
  }
  return checkBagRoom(goodsOf(*entry).item_main_type);
}

void KZShopController::onBought(const shopproto::PBBuyItem& reply) {
  hideWait();
  auto* entry = chosenEntry();
  if (!entry) return;
  entry->is_buy = true;
  // The same price list as in judgeCanGet, so what was checked is what is paid. Goods may cost
  // several currencies, and each is deducted.
  for (const auto& [currency, amount] : goodsPrices(goodsOf(*entry), entry->goods_dis_type)) {
    pay(currency, amount);
  }
  receive(goodsOf(*entry), reply);
  m_view->runActionBuyShopItem(m_chosenIndex);
}
