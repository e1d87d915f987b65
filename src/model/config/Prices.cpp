#include "model/config/Prices.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/config/ConfigData.h"

std::vector<Price> goodsPrices(const SHOP_GOODS_ATTRI& goods, _DISCOUNT_TYPE discount) {
  // Single precision on purpose: the server rounds this way.
  const float factor = discount == 0 ? 1.f : static_cast<float>(discount) / 10;
  std::vector<Price> prices;
  for (const auto& [currency, amount] : goods.goods_expend) {
    prices.push_back({static_cast<ItemChildType::Enum>(currency),
                      static_cast<int>(static_cast<float>(amount) * factor)});
  }
  return prices;
}

Price drawPrice(s_DRAW_TYPE::Enum kind, int goldDrawsBefore) {
  const bool forGold = kind == s_DRAW_TYPE::Gold;
  Price price{forGold ? ItemChildType::Coin : ItemChildType::Diamond};
  if (const s_DRAW_CONFIG* row = findRow(ConfigData::getInstance()->draws, kind)) {
    const double growth = forGold ? std::pow(row->expend_rate, goldDrawsBefore) : 1;
    price.amount = static_cast<int>(
        std::min<double>(std::numeric_limits<int>::max(), row->draw_expend_num * growth));
  }
  return price;
}
