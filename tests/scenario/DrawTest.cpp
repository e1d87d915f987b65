/*
 * Plays the temple's two tabs, the draws for gold or diamonds and the carousel of heroes recruited
 * for soul. The tests fix the outcome beforehand by rigging the drop table, setting a balance or
 * telling the gateway to refuse the next request. They then tap through the result views and check
 * prices, prizes and looks. Successful purchases end with a comparison of game and server, and
 * refused ones with a tip or a count of the requests sent.
 */
#include "tests/scenario/StockedScenario.h"
#include "tests/support/Looks.h"

namespace {

class DrawTest : public StockedScenario {
 protected:
  // Ends only when the wait view has gone, as it would still lie over the buttons.
  void openTemple() {
    tap("Association_Bg");
    tap("Button_MainMap_3");
    until("GoldDraw_Button");
    gone("view_wait_kz");
  }

  // Makes every gold draw give this entry of the drop table.
  static void rigGoldDraw(s_ITEM_MAIN_TYPE::Enum type, int id) {
    // With a single entry the prize is no longer left to chance. The entry stays in place, so
    // later draws of the same test give it too.
    ConfigData::getInstance()->drops.at(72001).drop_content = {
        {type, id, 1, e_QUALITY_TYPE::Blue, 1}};
  }

  // The button may close the result or start the next draw. Any decompose views that follow are
  // dismissed one by one, until a second passes with none showing.
  void closeResult(const std::string& button) {
    until(button);
    tap(button);
    for (wait(1); shows("Decompose_btn"); wait(1)) tapOver("Decompose_btn");
  }
};

TEST_F(DrawTest, TheTabsAndTheCarouselTakeTheirLooks) {
  openTemple();
  tap("Draw_ExchangeImage");
  until("Draw_node2");
  // Gives the looks of one tab caption, chosen or not, so both tabs are held to the same pair of
  // styles.
  const auto tab = [](const char* caption, bool chosen) -> std::vector<tests::Look> {
    return {{caption, "text color", chosen ? "255, 255, 255" : "217, 198, 152"},
            {caption, "outline", chosen ? "26, 26, 78 / 1" : "31, 13, 0 / 1"}};
  };
  std::vector<tests::Look> looks = tab("Draw_text2", true);
  std::ranges::copy(tab("Draw_text1", false), std::back_inserter(looks));
  looks.insert(looks.end(), {
                                {"Draw_ExchangeImage", "picture", "tabsSelected.png"},
                                {"Draw_prizeImage", "picture", "tabsUnselect.png"},
                                {"Draw_node1", "scale", "0.85"},
                                {"Draw_node2", "scale", "1"},
                                {"Draw_node3", "scale", "0.85"},
                            });
  for (int i = 1; i <= 3; ++i) {
    // The names are patterns filled in at run time, which fmt accepts only through fmt::runtime: a
    // format string is otherwise checked during compilation.
    for (const char* name : {"Draw_num_bg{}", "Draw_nodesoul{}", "Draw_nodetext{}"})
      looks.push_back({fmt::format(fmt::runtime(name), i), "z", "2"});
  }
  EXPECT_THAT(tests::departures(*this, looks), testing::IsEmpty());

  // The front hero's skill line, as tall as its icon, lies below the attributes, in the panel.
  const engine::Rect line = node("Draw_listskill/Panel_HeroSkill_Node").getWorldBox();
  EXPECT_LE(line.maxY(), node("Draw_textattrnum4").getParent()->getWorldBox().minY());
  EXPECT_GE(line.minY(), node("Draw_details").getWorldBox().minY());
}

// The draws cost 500, 1000 and 2000. A balance of 1500 pays for exactly the first two, so the
// third is refused for lack of money and the count of draws stays at 2.
TEST_F(DrawTest, EachGoldDrawDoublesThePriceOfTheNext) {
  rigGoldDraw(s_ITEM_MAIN_TYPE::Prop, 41001);
  openTemple();
  setBalance(ItemChildType::Coin, 1500);
  tap("GoldDraw_Button");
  until("Ok_Button");
  EXPECT_FALSE(shows("DrawResultBg1"));
  expect("MoneyNum_Label", "1000");
  closeResult("AgainDraw_Button");
  until("Ok_Button");
  tap("AgainDraw_Button");
  untilTip("lackMoney");
  EXPECT_FALSE(shows("DrawResult_Panel"));
  expect("GoldNumConsume_Label", "2000 Gold");
  EXPECT_EQ(player().getDrawSlotUse(), 2);
  expectServerAgrees();
}

// The hero must not be owned at the start, or the first draw would already be a second copy. Two
// rigged draws then give the same hero: the first is marked as new, the second adds 25 soul.
TEST_F(DrawTest, ANewHeroPausesTheRevealAndItsSecondCopyBecomesSoul) {
  constexpr int kHero = 20015;
  ASSERT_FALSE(player().getHeroInfo(kHero)->m_owned);
  rigGoldDraw(s_ITEM_MAIN_TYPE::Hero, kHero);
  openTemple();
  const int soul = balance(ItemChildType::Soul);
  tap("GoldDraw_Button");
  until("SuccessView");
  // Long enough for the reveal to have finished if it were not held up by the hero's view.
  wait(2.5f);
  EXPECT_FALSE(shows("Ok_Button"));
  until("NewGet_Icon");
  closeResult("AgainDraw_Button");
  until("Ok_Button");
  EXPECT_FALSE(shows("NewGet_Icon"));
  closeResult("Ok_Button");
  expect("Soul_Label", std::to_string(soul + 25));
  expectServerAgrees();
}

// Ten draws cost 900 diamonds and bring eleven prizes.
TEST_F(DrawTest, TenDrawsShowElevenPrizesApartAndCoverTheScreen) {
  openTemple();
  const int diamonds = balance(ItemChildType::Diamond);
  tap("DiamondTenDraw_Button");
  until("Ok_Button");
  ASSERT_EQ(count("KZKnapsackSlotView"), 11);
  std::vector<Vec2> places;
  for (int index = 0; index < 11; ++index) {
    const Node& slot = node(fmt::format("KZKnapsackSlotView[{}]", index));
    // Compares each slot with the centres of those before it, so slots may overlap at the edges
    // but not hide one another.
    for (const Vec2 place : places) EXPECT_FALSE(slot.containsWorldPoint(place));
    places.push_back(slot.getWorldCenter());
  }
  // The result lies over the temple, so a button beneath it cannot be tapped and the driver
  // throws.
  EXPECT_THROW(tap("GoldDraw_Button"), drive::Failure);
  closeResult("Ok_Button");
  EXPECT_EQ(balance(ItemChildType::Diamond), diamonds - 900);
  expectServerAgrees();
}

TEST_F(DrawTest, RefusedDrawsTakeNothing) {
  openTemple();
  server().gateway().refuseNext(Msg_Draw_Lottery_Req);
  expectRefusal("DiamondDraw_Button", "serverError1");
  // Ten places are left, one too few for the eleven prizes of a ten-draw. A single draw still
  // fits, so the next refusal can only come from the balance.
  player().getDrawBagInfo().resize(KZPlayer::kPrizePackPlaces - 10);
  expectRefusal("DiamondTenDraw_Button", "bagcounttip");
  setBalance(ItemChildType::Diamond, 99);
  expectRefusal("DiamondDraw_Button", "lackMoney");
  // Only the draw refused by the server was sent: the full bag and the short balance stop the
  // others in the game.
  EXPECT_EQ(requestCount(Msg_Draw_Lottery_Req), 1);
}

// The prize has a type and nothing else, and the reply is pushed without a draw having been asked
// for.
TEST_F(DrawTest, AReplyWithoutAUsablePrizeShowsNoResult) {
  openTemple();
  gameproto::DrawPrizes prizes;
  prizes.add_item()->set_item_type(9);
  server().push(roleId(), {ReplyCode::DrawDone, prizes});
  wait(1);
  EXPECT_FALSE(shows("DrawResult_Panel"));
}

// The carousel opens with place 1 in front. One drag brings place 2, the drag right after it is
// ignored, and two taps on the side panel lead back over 1 to 0, whose hero is then recruited.
TEST_F(DrawTest, OneHeroOfTheCarouselIsRecruitedForSoul) {
  openTemple();
  const auto nameAt = [](int place) {
    return player().getHeroInfo(player().m_exchange.hero_pos.at(place).hero_id)->m_config->name;
  };
  tap("Draw_ExchangeImage");
  expect("Draw_textName", nameAt(1));
  drag("DrawSkeletonPanel", {-80, 0});
  drag("DrawSkeletonPanel", {-80, 0});  // too soon
  expect("Draw_textName", nameAt(2));
  for (const int place : {1, 0}) {
    // The carousel ignores a turn that follows too closely on the last.
    wait(1);
    tap("Draw_nodepanel1");
    expect("Draw_textName", nameAt(place));
  }

  setBalance(ItemChildType::Soul, 99);
  expectRefusal("DrawExchangeBtn", "draw_hun_dot_litter");
  // The price is 100: one less is turned down. The server's refusal must leave the 100 untouched,
  // since the next tap pays with it.
  setBalance(ItemChildType::Soul, 100);
  server().gateway().refuseNext(Msg_Do_Exchange_Hero_Req);
  expectRefusal("DrawExchangeBtn", "exchange_hero_fail");
  tapAndSettle("DrawExchangeBtn");
  EXPECT_EQ(player().m_exchange.exchange_hero_id, player().m_exchange.hero_pos[0].hero_id);
  EXPECT_FALSE(static_cast<Widget&>(node("DrawExchangeBtn")).isEnabled());
  expectServerAgrees();
}

// The offers are requested on entering the temple, so the refusal is set up before that. Without
// them the carousel still turns, and the recruit button sends nothing.
TEST_F(DrawTest, TheCarouselTurnsWithoutOffers) {
  server().gateway().refuseNext(Msg_Get_Exchange_Hero_Req);
  openTemple();
  tap("Draw_ExchangeImage");
  tap("Draw_nodepanel3");
  tapAndSettle("DrawExchangeBtn");
  EXPECT_EQ(requestCount(Msg_Do_Exchange_Hero_Req), 0);
  tap("Close_Button");
  gone("ctr_draw_kz");
}

// A narrow window, which the veteran of the other tests does not open in.
class NarrowTempleTest : public ScenarioTest {};

TEST_F(NarrowTempleTest, TheHerosSkillKeepsClearOfItsAttributes) {
  // The window size has to be set before the login opens the game.
  options().window = {432, 960};
  loginVeteran();
  tap("Association_Bg");
  tap("Button_MainMap_3");
  until("GoldDraw_Button");
  tap("Draw_ExchangeImage");
  until("Panel_HeroSkill_Node");
  const engine::Rect skill = node("Panel_HeroSkill_Node").getWorldBox();
  EXPECT_GE(skill.minY(), node("Draw_details").getWorldBox().minY());
  for (int i = 1; i <= 6; ++i) {
    const engine::Rect well = node(fmt::format("Draw_textattrnum{}", i)).getParent()->getWorldBox();
    EXPECT_FALSE(skill.intersects(well)) << i;
  }
}

}  // namespace
