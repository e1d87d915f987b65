/*
 * Shows one shop at a time: icons for the kinds, the balance in the shop's currency, and the goods
 * in rows of two. init() shows only the kind; the goods come with onRefreshShopShow(). A tap on an
 * offer opens a popup, whose Yes sends the offer's index to the delegate, and
 * runActionBuyShopItem() then marks the cell with that index as sold. The index is the offer's
 * position in the stock, so it holds only until the next list.
 */
#include "view/shop/KZShopView.h"

#include "view/shop/KZShopItemView.h"

namespace {

constexpr int kOffersPerRow = 2;
constexpr const char* kPopupName = "ShopGoodsLayer";
constexpr const char* kIconEffect = "shop_item_effect";

}  // namespace

bool KZShopView::init(Size size, _SHOP_TYPE::Enum kind, KZShopViewDelegate* delegate) {
  setName("view_new_shop_kz");
  m_delegate = delegate;
  if (!loadScene("ShopLayer.csb", size)) return false;
  getWidget();
  // Before showKind(), which looks for the kind's icon among these.
  onShowShopList();
  showKind(kind);
  return true;
}

void KZShopView::getWidget() {
  m_icons = find<ListView>("Shop_listView");
  m_shelves = find<ListView>("Shop_listgoods");
  onRelease(
      "Shop_closeBtn", [this] { onButtonCloseView(); }, kNoSound);
  onRelease(
      "Shop_Info", [this] { onButtonCloseView(); }, kNoSound);
  onRelease(
      "Shop_left", [this] { m_delegate->onButtonRefreshArror(-1); }, kNoSound);
  onRelease(
      "Shop_right", [this] { m_delegate->onButtonRefreshArror(1); }, kNoSound);
  onRelease(
      "Shop_refreshBtn", [this] { m_delegate->onButtonRefresh(); }, kNoSound);
  setText("Shop_refreshNum", fmt::format("X{}", config()->common.res_expend_num));
}

void KZShopView::onShowShopList() {
  using enum _SHOP_TYPE::Enum;
  for (const _SHOP_TYPE::Enum kind : {BlackMarket, Arena, Honour, Expedition}) {
    const std::string name = fmt::format("shop_icon{}", static_cast<int>(kind));
    ImageView* icon = m_icons->addItem(make<ImageView>(name + ".png"));
    icon->setName(name);
    // refreshShopItemEffect() compares this tag with the kind on show.
    icon->setTag(kind);
    icon->setSwallowTouches(false);
    icon->onRelease([this, kind] { m_delegate->onTouchShopIcon(kind); });
  }
}

void KZShopView::onRefreshShopShow(_SHOP_TYPE::Enum kind, const _SHOP_INFO* stock) {
  // The popup's index would name other goods in the new list.
  onRemoveShopGoods();
  // The cells belong to the shelves, so the pointers to them go before the shelves are emptied.
  m_cells.clear();
  m_shelves->removeAllItems();
  showKind(kind);
  // Without a stock the shop still changes to its kind, but with empty shelves and a message.
  if (!stock) return showTip("serverError1");

  const Size rowSize{m_shelves->getContentSize().width, KZShopItemView::kHeight};
  Node* row = nullptr;
  for (int index = 0; index < std::ssize(stock->goods); ++index) {
    // Offers 0 and 1 share the first row, and offer 2 starts the second. An odd last offer stands
    // alone on the left.
    if (index % kOffersPerRow == 0) row = m_shelves->addItem(make<Layout>(rowSize));
    showOffer(row, index, stock->goods[index]);
  }
}

void KZShopView::showKind(_SHOP_TYPE::Enum kind) {
  // Set first, since both calls below read it.
  m_kind = kind;
  setImage("Shop_adver", fmt::format("shop_adver{}.png", static_cast<int>(kind)));
  showMoney();
  refreshShopItemEffect();
}

void KZShopView::showMoney() {
  const ItemChildType::Enum currency = KZCommon::getItemChildTypeByShop(m_kind);
  setShown("shop_bgnode", m_kind != _SHOP_TYPE::BlackMarket);
  setImage("Shop_moneysp", KZCommon::getFrameWithCurrent(currency));
  setText("Shop_moneynum", KZCommon::moneyNumberTransformation(player()->getCoinNum(currency)));
}

void KZShopView::refreshShopItemEffect() {
  for (Node* icon : m_icons->getItems()) {
    if (icon->getTag() != m_kind) {
      // Other icons lose their effect. The chosen one gets it only if it has none, so showing the
      // same kind again neither restarts the effect nor moves the arrow.
      icon->removeAllChildren();
    } else if (!icon->getChildByName(kIconEffect)) {
      Sprite* effect = icon->addCentered(makeLoopingEffect("sign", 9, 1.f / 12));
      effect->setName(kIconEffect);
      effect->setContentSize(icon->getContentSize() * 1.1f);
      effect->setAdditive(true);
      // The icon and the arrow are in different nodes, so the centre goes through world
      // coordinates into those of the line.
      const float x = find("Shop_line")->convertToNodeSpace(icon->getWorldCenter()).x;
      find("Shop_arror")->setPositionX(x);
    }
  }
}

void KZShopView::showOffer(Node* row, int index, const _SHOP_INFO::_GOODS_INFO& entry) {
  const SHOP_GOODS_ATTRI* goods = findRow(config()->goods, entry.goods_id);
  const float width = row->getContentSize().width / kOffersPerRow;
  auto* cell = goods ? KZShopItemView::create(width, *goods, entry.goods_dis_type) : nullptr;
  // Goods that the tables lack leave a gap. The others keep their index and place, so the delegate
  // still gets the right entry.
  if (!cell) return;
  // In cells 400 wide, offer 3 stands at 3 % 2 * 400 = 400, the right half.
  m_cells[index] = addAt(row, cell, {index % kOffersPerRow * width, 0}, kAnchorBottomLeft);
  cell->setTag(index);
  // Keeps a pointer to the row in the tables and not a copy, so that row has to outlive the cell.
  cell->onRelease([this, index, goods, discount = entry.goods_dis_type] {
    onTouchGoodsItem(index, *goods, discount);
  });
  if (entry.is_buy) cell->setShopItemIsBuy();
}

void KZShopView::onTouchGoodsItem(int index, const SHOP_GOODS_ATTRI& goods, unsigned discount) {
  // Leaves at most one popup, so the name it is removed by stays unique.
  onRemoveShopGoods();
  Node* popup = loadScene("ShopGoodsLayer.csb", getContentSize());
  if (!popup) return;
  popup->setName(kPopupName);
  Node* holder = find("ShopGoods_Node");
  // The popup shows the offer in a fresh cell without its backdrop. This one gets no release
  // callback and is not in m_cells, so it is never the one marked as sold.
  holder->addCentered(KZShopItemView::create(holder->getContentSize().width, goods, discount))
      ->find("ShopItem_image")
      ->setVisible(false);
  // Set anew at each opening, because the buttons come with the newly loaded scene.
  onRelease(
      "ShopGoods_Yes", [this, index] { m_delegate->onButtonBuySth(index); }, kNoSound);
  onRelease(
      "ShopGoods_No", [this] { onRemoveShopGoods(); }, kNoSound);
  onRelease(
      "ShopGoods_Panel", [this] { onRemoveShopGoods(); }, kNoSound);
}

void KZShopView::onRemoveShopGoods() { removeChildByName(kPopupName); }

void KZShopView::runActionBuyShopItem(int index) {
  onRemoveShopGoods();
  showMoney();
  // The index must be of an offer that has a cell in the present list. Only this one is changed,
  // so the list keeps its scroll position.
  Node* stamp = m_cells.at(index)->setShopItemIsBuy();
  // The stamp comes down from three times its size in a tenth of a second.
  stamp->setScale(3);
  stamp->runAction(act::scaleTo(0.1f, 1));
}

void KZShopView::onButtonCloseView() {
  dispatchEvent("Chat_Button_View_Event");
  // Removes the parent, and the view with it, so nothing that uses the view may follow; the event
  // is sent first.
  getParent()->removeFromParent();
}
