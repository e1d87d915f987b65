// The shop screen: the four shops' signs, the offers of one, and the popup that confirms a
// purchase.
#pragma once

#include <map>

#include "view/shop/KZShopViewDelegate.h"
#include "view/widget/KZViewBase.h"

class KZShopItemView;

class KZShopView : public KZViewBase {
 public:
  static KZShopView* create(Size size, _SHOP_TYPE::Enum kind, KZShopViewDelegate* delegate) {
    return makeAndInit<KZShopView>(size, kind, delegate);
  }
  bool init(Size size, _SHOP_TYPE::Enum kind, KZShopViewDelegate* delegate);

  // Without a stock the shelves are empty.
  void onRefreshShopShow(_SHOP_TYPE::Enum kind, const _SHOP_INFO* stock);
  void runActionBuyShopItem(int index);

 private:
  void getWidget();
  void onShowShopList();
  void showKind(_SHOP_TYPE::Enum kind);
  void showMoney();
  void refreshShopItemEffect();
  void showOffer(Node* row, int index, const _SHOP_INFO::_GOODS_INFO& entry);
  void onTouchGoodsItem(int index, const SHOP_GOODS_ATTRI& goods, unsigned discount);
  void onRemoveShopGoods();
  void onButtonCloseView();

  KZShopViewDelegate* m_delegate = nullptr;
  _SHOP_TYPE::Enum m_kind = _SHOP_TYPE::BlackMarket;
  ListView* m_icons = nullptr;
  ListView* m_shelves = nullptr;
  std::map<int, KZShopItemView*> m_cells;  // by goods index
};
