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

// The guide's draw lesson says that new heroes join, and its diamond draw sees to it; before and
// after the lesson the draw is the drop's, here rigged to give a prop alone.
TEST_F(TradeTest, TheDrawLessonsDiamondDrawBringsAHeroThePlayerLacks) {
  auto& diamondDrop = ConfigData::getInstance()->drops.at(72002).drop_content;
  const auto heroesInDrop = diamondDrop;
  diamondDrop = {{s_ITEM_MAIN_TYPE::Prop, 41001, 1, e_QUALITY_TYPE::Blue, 1}};
  gameproto::ReqLottery draw;
  draw.set_draw_type(s_DRAW_TYPE::Diamond);
  const auto logGuide = [&](const char* kind, uint32_t first, uint32_t second) {
    gameproto::PBGuideLogReq entry;
    entry.set_guide_name(kind);
    entry.set_guide_id1(first);
    entry.set_guide_id2(second);
    ask(Msg_Guide_Log_Req, entry);
  };
  const auto heroesAfterADraw = [&] {
    edit([](Role& stored) { stored.player().set_diamond(10'000); });
    EXPECT_EQ(ask(Msg_Draw_Lottery_Req, draw).code, ReplyCode::DrawDone);
    return role().state.heroes_size();
  };

  const int heroes = role().state.heroes_size();
  logGuide("guide_dialog_log", 402, 0);
  EXPECT_EQ(heroesAfterADraw(), heroes);
  for (const auto& [kind, first, second] :
       {std::tuple{"guide_dialog_log", 403u, 0u}, std::tuple{"guide_step_log", 66009u, 3u}}) {
    SCOPED_TRACE(first);
    logGuide(kind, first, second);
    EXPECT_EQ(heroesAfterADraw(), heroes + (first == 403 ? 1 : 2));
  }
  logGuide("guide_step_log", 66009, 5);
  EXPECT_EQ(heroesAfterADraw(), heroes + 2);

  // With the draw's own heroes back, the lesson brings one of those that the player lacks.
  diamondDrop = heroesInDrop;
  logGuide("guide_dialog_log", 403, 0);
  const Role before = role();
  heroesAfterADraw();
  const Role after = role();
  for (const auto& hero : after.state.heroes()) {
    if (!before.findHero(hero.config_id())) {
      EXPECT_TRUE(std::ranges::any_of(heroesInDrop, [&](const auto& entry) {
        return entry.main_type == s_ITEM_MAIN_TYPE::Hero &&
               std::cmp_equal(entry.id, hero.config_id());
      }));
    }
  }
  EXPECT_EQ(after.state.heroes_size(), before.state.heroes_size() + 1);
}

}  // namespace
}  // namespace server
