/*
 * Builds the cell of one offer: its goods with a discount badge, its name, and one or two prices.
 * The view takes no taps of its own; whoever creates it sets what a release does.
 * setShopItemIsBuy() turns a finished cell into a sold one.
 */
#include "view/shop/KZShopItemView.h"

#include "view/widget/Decorations.h"
#include "view/widget/KZItemInfoSlotView.h"

namespace {

// A lone price stands between the places of two.
constexpr float kLonePriceY = 75;

}  // namespace

bool KZShopItemView::init(float width, const SHOP_GOODS_ATTRI& goods, _DISCOUNT_TYPE discount) {
  // Set first, because the scene is loaded to this size.
  setContentSize({width, kHeight});
  if (!addChild(loadSceneFile("ShopItemNode.csb", getContentSize()))) return false;
  // Lets a drag that begins on the offer reach the list around it. The goods' slot does swallow
  // its touches, so a touch there is not also one on the offer.
  setSwallowTouches(false);
  setShopItemShow(goods, discount);
  setShopItemMoney(goodsPrices(goods, discount));
  return true;
}

void KZShopItemView::setShopItemShow(const SHOP_GOODS_ATTRI& goods, _DISCOUNT_TYPE discount) {
  auto* slot =
      find("ShopItem_goods")
          ->addCentered(KZItemInfoSlotView::create(goods.item_main_type, goods.item_id,
                                                   goods.goods_quality_type, goods.goods_num));
  slot->setSwallowTouches(true);
  find<Label>("ShopItem_name")->setString(slot->getItemName());

  const std::string badge = fmt::format("shop_discount_{}.png", discount);
  // A discount without a picture simply gets no badge.
  if (ImageCache::getInstance()->hasImage(badge)) {
    addAt(slot, make<Sprite>(badge), kTileSize.at(kAnchorTopLeft), kAnchorTopLeft, 1);
  }
}

void KZShopItemView::setShopItemMoney(const std::vector<Price>& prices) {
  find("ShopItem_bg1")->setVisible(!prices.empty());
  find("ShopItem_bg2")->setVisible(prices.size() > 1);
  // front() and back() need at least one price.
  if (prices.empty()) return;
  showPrice(1, prices.front());
  // With one price, front and back are the same and the second line is filled but hidden; the
  // first then moves to the middle.
  showPrice(2, prices.back());
  if (prices.size() == 1) find("ShopItem_bg1")->setPositionY(kLonePriceY);
}

void KZShopItemView::showPrice(int line, Price price) {
  find<Sprite>(fmt::format("ShopItem_icon{}", line))
      ->setImage(KZCommon::getFrameWithCurrent(price.currency));
  find<Label>(fmt::format("ShopItem_text{}", line))->setString(std::to_string(price.amount));
}

Node* KZShopItemView::setShopItemIsBuy() {
  setEnabled(false);
  find("ShopItem_sold")->setVisible(true);
  Node* stamp = find("ShopItem_stamp");
  stamp->setVisible(true);
  // Handed back so that a purchase can animate it, while goods sold earlier just show it.
  return stamp;
}
