// What the bag, the shops and the draw refuse, although the client never asks for it.
#include "server/role/Rewards.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using TradeTest = ServerTest;

TEST_F(TradeTest, ABatchWithALockedWornOrRepeatedPieceSellsNothing) {
  uint32_t loose = 0;
  uint32_t locked = 0;
  edit([&](Role& role) {
    loose = role.addEquip(makeEquip(31001, 1)).id();
    locked = role.addEquip(makeEquip(31001, 1)).id();
    role.equip(locked).set_lock_status(true);
  });
  const Role before = role();
  for (const uint32_t other : {locked, before.team()[0]->equip_slot(0), loose}) {
    gameproto::PBSellEquip request;
    request.add_equip_ids(loose);
    request.add_equip_ids(other);
    EXPECT_EQ(ask(Msg_Equip_Sell_Out_Req, request).code, ReplyCode::SellFailed);
  }
  EXPECT_EQ(role().state.equipment_size(), before.state.equipment_size());
  EXPECT_EQ(role().player().coin(), before.player().coin());
}

TEST_F(TradeTest, OffersAreTakenOnceAndComeBackTheNextDay) {
  shopproto::PBShopList list;
  list.set_shop_type(_SHOP_TYPE::Arena);
  shopproto::PBBuyItem purchase;
  purchase.set_shop_type(_SHOP_TYPE::Arena);
  gameproto::ReqLottery draw;
  draw.set_draw_type(s_DRAW_TYPE::Gold);

  for (int day = 0; day < 2; ++day) {
    for (const bool first : {true, false}) {
      ask(Msg_Get_Shop_List_Req, list);
      EXPECT_EQ(ask(Msg_Buy_Shop_Item_Req, purchase).code == ReplyCode::BuyDone, first);
      ask(Msg_Get_Exchange_Hero_Req);
      EXPECT_EQ(ask(Msg_Do_Exchange_Hero_Req).code == ReplyCode::ExchangeDone, first);
      const uint32_t coins = role().player().coin();
      ask(Msg_Draw_Lottery_Req, draw);
      EXPECT_EQ(coins - role().player().coin(), first ? 500u : 1000u);
    }
    engine::Clock::useVirtualTime(kNoonOfMarch10 + kSecondsPerDay);
  }
}

}  // namespace
}  // namespace server
