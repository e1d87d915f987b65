// The four shops. Each offers a role some of its goods, and other ones the next day.
#include "model/config/Prices.h"
#include "server/core/Feature.h"

namespace server {
namespace {

using namespace shopproto;

// Keeps a stock of goods for each role and shop, rolled at random from the goods table. Listing a
// shop rolls a new stock when the old one has run out its day, and a renewal does so at once for
// diamonds. A purchase names a place in the stored stock, marks it as bought, takes the price and
// delivers the goods.
constexpr uint32_t kGoodsIdsPerShop = 100;
constexpr size_t kShelfPlaces = 6;
// The repeats are the weights: six of the ten entries are 0, and the other four values stand once
// each.
constexpr std::array<_DISCOUNT_TYPE, 10> kDiscounts{0, 0, 0, 0, 0, 0, 9, 8, 7, 5};

gameobj::ShopInfo& stockOf(Role& role, uint32_t kind) {
  // The kind is checked first, so that an unknown one adds no record. A new record has an empty
  // stock with a res_time of 0, which makes the next listing roll it.
  require(kind >= _SHOP_TYPE::BlackMarket && kind <= _SHOP_TYPE::Expedition, "no such shop");
  auto* shop = findBy(*role.state.mutable_shops(), &RoleState::Shop::type, kind);
  if (!shop) shop = role.state.add_shops();
  shop->set_type(kind);
  return *shop->mutable_stock();
}

gameobj::ShopInfo rollStock(uint32_t kind, Random& random) {
  std::vector<uint32_t> goodsIds;
  for (const auto& [id, goods] : tables().goods) {
    // The id tells the shop by whole division: goods 200 to 299 belong to shop 2.
    if (id / kGoodsIdsPerShop == kind) goodsIds.push_back(id);
  }
  random.shuffle(goodsIds);
  // Cutting after the shuffle gives a random choice without repeats; a shop with fewer than six
  // goods shows them all.
  goodsIds.resize(std::min(goodsIds.size(), kShelfPlaces));

  gameobj::ShopInfo stock;
  // The stock lasts until the start of the next day, however late in the day it was rolled.
  stock.set_res_time((today() + 1) * kSecondsPerDay);
  for (const uint32_t id : goodsIds) {
    gameobj::GoodsInfo& entry = *stock.add_goods_list();
    entry.set_goods_id(id);
    entry.set_goods_dis_type(random.pick(kDiscounts));
  }
  return stock;
}

// Only here does the stock change by itself, so a purchase always means the goods on show.
void list(Call& call, const PBShopList& request) {
  gameobj::ShopInfo& stock = stockOf(call.role, request.shop_type());
  if (now() >= stock.res_time()) stock = rollStock(request.shop_type(), call.random);

  PBShopList reply = request;
  *reply.mutable_shop_list() = stock;
  call.reply(ReplyCode::ShopList, reply);
}

// The new entries carry no mark of purchase, so goods sold out before can be bought again if they
// are rolled.
void renew(Call& call, const PBResShop& request) {
  call.role.pay(ItemChildType::Diamond, tables().common.res_expend_num);
  PBResShop reply = request;
  *reply.mutable_shop_list() = stockOf(call.role, request.shop_type()) =
      rollStock(request.shop_type(), call.random);
  call.reply(ReplyCode::ShopRefreshed, reply);
}

// Equipment and heroes come one at a time, with the quality of the goods row; goods_num counts
// only for props and currencies. In the default case item_id is itself the currency to credit.
void deliver(Role& role, const SHOP_GOODS_ATTRI& goods, PBBuyItem& reply) {
  switch (goods.item_main_type) {
    case s_ITEM_MAIN_TYPE::Equip:
      require(role.equipRoom() > 0, "the equipment bag is full");
      *reply.mutable_equip_info() =
          role.addEquip(makeEquip(goods.item_id, goods.goods_quality_type));
      break;
    case s_ITEM_MAIN_TYPE::Prop:
      require(role.propRoom() > 0, "the prop bag is full");
      role.addProps(goods.item_id, goods.goods_num);
      break;
    case s_ITEM_MAIN_TYPE::Hero:
      *reply.mutable_hero_info() = makeHero(goods.item_id, goods.goods_quality_type);
      role.receiveHeroes({reply.hero_info()});
      break;
    default: role.credit(goods.item_id, goods.goods_num);
  }
}

void buy(Call& call, const PBBuyItem& request) {
  auto& shelf = *stockOf(call.role, request.shop_type()).mutable_goods_list();
  require(std::cmp_less(request.goods_index(), shelf.size()), "no such goods");
  gameobj::GoodsInfo& entry = shelf[request.goods_index()];
  require(!entry.is_buy(), "sold out");
  entry.set_is_buy(true);

  const auto& goods = need(findRow(tables().goods, entry.goods_id()), "no such goods");
  // Goods may cost several currencies, and each is paid. The discount comes from the stored entry,
  // so the price is the one rolled with the stock.
  for (const auto& [currency, amount] : goodsPrices(goods, entry.goods_dis_type())) {
    call.role.pay(currency, amount);
  }
  PBBuyItem reply = request;
  deliver(call.role, goods, reply);
  call.reply(ReplyCode::BuyDone, reply);
}

const bool kAdded = addFeature({
    .requests = {{Msg_Get_Shop_List_Req, list, ReplyCode::ShopListFailed},
                 {Msg_Buy_Shop_Item_Req, buy, ReplyCode::BuyFailed},
                 {Msg_Res_Shop_List_Req, renew, ReplyCode::ShopRefreshFailed}},
});

}  // namespace
}  // namespace server
