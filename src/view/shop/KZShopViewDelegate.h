// What the shop screen reports.
#pragma once

#include "model/config/GameEnums.h"

class KZShopViewDelegate {
 public:
  virtual ~KZShopViewDelegate() = default;

  virtual void onTouchShopIcon(_SHOP_TYPE::Enum kind) = 0;
  virtual void onButtonBuySth(int goodsIndex) = 0;
  virtual void onButtonRefresh() = 0;
  // -1 for the previous shop, 1 for the next.
  virtual void onButtonRefreshArror(int step) = 0;
};
