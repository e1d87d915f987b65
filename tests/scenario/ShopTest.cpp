/*
 * Drives the shop screen through taps and compares what it shows with the balances and requests
 * behind it. Each test first calls openMarket, which writes the stock into the server's role and
 * only then enters the shop, so the screen is built from known offers. Purchases, restocking and
 * shop switches follow, with refusals either queued at the gateway or provoked by changing the
 * role's limits and balances.
 */
#include "tests/scenario/StockedScenario.h"
#include "tests/support/Looks.h"

namespace {

using server::Role;

constexpr uint32_t kSabreForDiamonds = 108;
constexpr uint32_t kGoldForDiamonds = 109;
constexpr uint32_t kContractForBoth = 110;
constexpr uint32_t kHeroForArenaPoints = 206;

class ShopTest : public StockedScenario {
 protected:
  // Opens the black market on these (goods id, discount).
  void openMarket(const std::vector<NumberPair>& offers) {
    server().editRole(roleId(), [&](Role& role) {
      auto& shop = *role.state.add_shops();
      shop.set_type(_SHOP_TYPE::BlackMarket);
      // Puts the restock time a day ahead, so it does not fall due while a test runs.
      shop.mutable_stock()->set_res_time(server::now() + server::kSecondsPerDay);
      for (const auto& [id, discount] : offers) {
        gameobj::GoodsInfo& entry = *shop.mutable_stock()->add_goods_list();
        entry.set_goods_id(id);
        entry.set_goods_dis_type(discount);
      }
    });
    tap("Association_Bg");
    tap("Button_MainMap_12");
    until("KZShopItemView");
  }

  // Indexes are zero-based and follow the order of the offers passed to openMarket.
  static std::string offer(int index) {
    return fmt::format("Shop_listgoods/KZShopItemView[{}]", index);
  }
};

TEST_F(ShopTest, ALonePriceStandsBetweenThePlacesOfTwo) {
  openMarket({{kSabreForDiamonds, 8}, {kContractForBoth, 0}});
  const std::string lone = offer(0) + "/ShopItem_bg1";
  EXPECT_THAT(tests::departures(
                  *this, {{lone, "position", tests::lookPair(node(lone).getPositionX(), 75)},
                          {"Shop_listView/shop_icon1/shop_item_effect", "anchor", "0.5, 0.5"}}),
              testing::IsEmpty());
  EXPECT_FALSE(shows(offer(0) + "/ShopItem_bg2"));
  EXPECT_TRUE(shows(offer(1) + "/ShopItem_bg2"));
}

TEST_F(ShopTest, EveryKindOfGoodsIsBoughtOnceAtItsDiscount) {
  openMarket({{kSabreForDiamonds, 8},
              {kGoldForDiamonds, 0},
              {kContractForBoth, 7},
              {kHeroForArenaPoints, 5}});
  // The discount is the number of tenths still paid: 8 turns 120 into 96, 7 turns 100 into 70, and
  // 0 leaves the full price.
  expect(offer(0) + "/ShopItem_text1", "96");
  const int diamonds = balance(ItemChildType::Diamond);
  for (int index = 0; index < 4; ++index) {
    tap(offer(index));
    tapAndSettle("ShopGoods_Yes");
    until(offer(index) + "/ShopItem_stamp");
  }
  // The fourth offer is missing from the sum because it takes no diamonds.
  EXPECT_EQ(balance(ItemChildType::Diamond), diamonds - 96 - 50 - 70);
  EXPECT_TRUE(player().getHeroInfo(20010)->m_owned);
  // A bought offer no longer accepts a tap, so the driver throws.
  EXPECT_THROW(tap(offer(0)), drive::Failure);
  expectServerAgrees();
}

TEST_F(ShopTest, RefusedPurchasesTakeNothing) {
  openMarket({{kContractForBoth, 0}});
  tap(offer(0));
  server().gateway().refuseNext(Msg_Buy_Shop_Item_Req);
  expectRefusal("ShopGoods_Yes", "shop_buy_fail");
  EXPECT_FALSE(shows("ShopGoods_Yes")) << "the list may have changed under the popup";

  // The refusal closed the popup, so the offer has to be tapped again.
  tap(offer(0));
  editRole([](Role& role) { role.player().set_prop_limit(0); });
  expectRefusal("ShopGoods_Yes", "BagTips2");
  // One diamond short of the undiscounted 100. The bag limit is still 0 here, so the money message
  // must win over the bag message.
  setBalance(ItemChildType::Diamond, 99);
  expectRefusal("ShopGoods_Yes", "lackMoney");
  // Only the purchase refused by the gateway was sent; the other two stopped in the client.
  EXPECT_EQ(requestCount(Msg_Buy_Shop_Item_Req), 1);
  expectServerAgrees();
}

TEST_F(ShopTest, RestockingCostsDiamonds) {
  openMarket({{kGoldForDiamonds, 0}});
  setBalance(ItemChildType::Diamond, 20);
  server().gateway().refuseNext(Msg_Res_Shop_List_Req);
  expectRefusal("Shop_refreshBtn", "shop_refresh_fail");
  // Succeeds with the 20 diamonds intact, so the refused attempt charged nothing; what remains
  // cannot pay for another restock.
  tapAndSettle("Shop_refreshBtn");
  EXPECT_EQ(count("KZShopItemView"), 6);
  expectRefusal("Shop_refreshBtn", "lackMoney");
  expectServerAgrees();
}

TEST_F(ShopTest, TheArrowsGoRoundAllShopsAndAFailedSwitchEmptiesTheShelves) {
  openMarket({{kGoldForDiamonds, 0}});
  server().gateway().refuseNext(Msg_Get_Shop_List_Req);
  expectRefusal("Shop_left", "serverError1");
  EXPECT_EQ(count("KZShopItemView"), 0);

  // The first step right lands back on the black market with its single offer, so the failed
  // switch had still moved the selection left.
  for (const int offers : {1, 6, 6, 6}) {
    tapAndSettle("Shop_right");
    EXPECT_EQ(count("KZShopItemView"), offers);
    EXPECT_EQ(shows("shop_bgnode"), offers != 1);
  }
  const int requests = requestCount(Msg_Get_Shop_List_Req);
  tapAndSettle("shop_icon4");
  EXPECT_EQ(requestCount(Msg_Get_Shop_List_Req), requests);
  tap("Shop_closeBtn");
  gone("ctr_new_shop_kz");
}

}  // namespace
