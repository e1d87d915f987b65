// The shops: fetches the offers of one kind, buys them and has them renewed.
#pragma once

#include "engine/Prelude.h"
#include "model/player/ItemInfo.h"
#include "view/shop/KZShopViewDelegate.h"

class KZShopView;

namespace shopproto {
class PBBuyItem;
}

class KZShopController : public Node, public KZShopViewDelegate {
 public:
  static KZShopController* create(Size size, _SHOP_TYPE::Enum kind) {
    return makeAndInit<KZShopController>(size, kind);
  }
  bool init(Size size, _SHOP_TYPE::Enum kind);

  void onTouchShopIcon(_SHOP_TYPE::Enum kind) override;
  void onButtonBuySth(int goodsIndex) override;
  void onButtonRefresh() override;
  void onButtonRefreshArror(int step) override;

 private:
  void listenToReplies();
  void onGetShopList(_SHOP_TYPE::Enum kind);
  void showShop();
  _SHOP_INFO::_GOODS_INFO* chosenEntry() const;
  bool judgeCanGet() const;
  void onBought(const shopproto::PBBuyItem& reply);

  KZShopView* m_view = nullptr;
  _SHOP_TYPE::Enum m_kind{};
  _SHOP_TYPE::Enum m_pendingKind{};  // the one last asked for
  int m_chosenIndex = -1;
};
