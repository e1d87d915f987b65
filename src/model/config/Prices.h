// The prices that the client and the server each work out, and must agree on.
#pragma once

#include <vector>

#include "model/config/GameEnums.h"
#include "model/config/ItemRecords.h"

struct Price {
  ItemChildType::Enum currency{};
  int amount = 0;
};

// In tenths of the full price; 0 is no discount.
using _DISCOUNT_TYPE = unsigned;

// One for each currency that the goods cost.
std::vector<Price> goodsPrices(const SHOP_GOODS_ATTRI& goods, _DISCOUNT_TYPE discount);

// A draw for gold is dearer with each one made before it. A kind without a row is free.
Price drawPrice(s_DRAW_TYPE::Enum kind, int goldDrawsBefore);
