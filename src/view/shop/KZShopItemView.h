// One offer of a shop: the goods, their name and their price.
#pragma once

#include "engine/Prelude.h"
#include "model/config/Prices.h"

class KZShopItemView : public Widget {
 public:
  static constexpr float kHeight = 250;

  static KZShopItemView* create(float width, const SHOP_GOODS_ATTRI& goods,
                                _DISCOUNT_TYPE discount) {
    return makeAndInit<KZShopItemView>(width, goods, discount);
  }
  bool init(float width, const SHOP_GOODS_ATTRI& goods, _DISCOUNT_TYPE discount);

  // Dims the offer and ends its touches. Returns the stamp that it gets.
  Node* setShopItemIsBuy();

 private:
  void setShopItemShow(const SHOP_GOODS_ATTRI& goods, _DISCOUNT_TYPE discount);
  void setShopItemMoney(const std::vector<Price>& prices);
  void showPrice(int line, Price price);
};
