/*
 * Plays the card table at the smithy: nine cards are turned for rising prices, and the piece they
 * build up is taken to the bag or given up. Each test opens the table, turns cards by index and
 * reads the price, the prize and the number of requests sent. The request counts matter as much as
 * the screen, since a card must not be paid for twice or turned on a board that the client doesn't
 * know.
 */
#include "model/config/EquipRules.h"
#include "tests/scenario/StockedScenario.h"
#include "tests/support/Looks.h"
#include "view/equip/EquipLooks.h"

namespace {

class CardFlopTest : public StockedScenario {
 protected:
  // Also returns when the board was refused, so a test may go on to press cards that must not
  // turn.
  void openTable() {
    tap("Smithy_Bg");
    node("ctr_equip_gambling_kz");
    gone("view_wait_kz");
  }

  // Doesn't check that the card turned, because several tests press cards that must stay down. The
  // half second lets a reply come in.
  void turn(int index) {
    tapOver(fmt::format("card{}", index));
    wait(0.5f);
  }

  // `nth` counts from 1, unlike the card's index, and the price also depends on how far the
  // player's story has come.
  static int price(int nth) { return cardPrice(player().getMaxTaskLevel(), nth); }
};

TEST_F(CardFlopTest, CardsCostMoreAndMoreAndTheirPrizeGoesToTheBag) {
  openTable();
  for (int index = 0; index < 9; ++index) {
    expect("priceText", std::to_string(price(index + 1)));
    turn(index);
  }
  // There is no tenth card, so the price stays at the ninth's, and pressing a turned card sends
  // nothing.
  expect("priceText", std::to_string(price(9)));
  turn(0);
  EXPECT_EQ(requestCount(Msg_Turn_Card_Req), 9);

  tapOver("m_pEquip_name");
  node("ctr_equip_detail_kz");
  // The prize isn't in the bag yet, so it can be neither sold nor locked.
  EXPECT_FALSE(shows("Button_SellOut_Equip") || shows("Button_LockEquip"));
  tap("Button_Close_EquipDetail");

  // Copied, because taking the prize resets the board that it is read from.
  const s_EQUIP_INFO prize = player().getCardInfoView()->equip;
  EXPECT_GT(prize.quality + prize.strength, 8);
  tap("getequipBtn");
  gone("m_pEquip_name");
  expect("priceText", std::to_string(price(1)));
  EXPECT_TRUE(std::ranges::any_of(player().getEquipInfo(), [&](const KZEquip* piece) {
    return piece->getQuality() == prize.quality && piece->getStrength() == prize.strength;
  }));
  // Nine cards count as one round for the activity.
  expectActivityCounted(_ACTIVE_TASK_TYPE::CardFlop, 1);
  expectServerAgrees();
}

TEST_F(CardFlopTest, TheTableKeepsItsLooks) {
  openTable();
  EXPECT_THAT(tests::departures(*this,
                                {
                                    {"goldNumPos", "picture", "gold_icon.png"},
                                    {"priceText", "font size", "36"},
                                    {"priceText", "anchor", "0, 0.5"},
                                    {"priceText", "position", "73, 34"},
                                    {"priceText", "outline", "none"},
                                    {"priceText", "text color", "255, 255, 255"},
                                    {"headFrameBg", "picture", "ring_green_quality.png"},
                                    {"card0", "picture", "cardBack.png"},
                                }),
              testing::IsEmpty());
  for (int index = 0; index < 9; ++index) turn(index);
  // The last card and the prize's name have to come to rest before their looks are compared.
  wait(2);
  EXPECT_THAT(tests::departures(*this,
                                {
                                    {"headFrameBg", "picture",
                                     getRingBgName(player().getCardInfoView()->equip.quality)},
                                    {"m_pEquip_name", "anchor", "0.5, 0.5"},
                                    {"m_pEquip_name", "position", tests::lookPair(150, 150)},
                                    {"m_pEquip_name", "scale", "1.2"},
                                    {"m_pEquip_name", "opacity", "255"},
                                }),
              testing::IsEmpty());
}

TEST_F(CardFlopTest, ACardIsPaidForThoughTheTableIsLeftBeforeItTurns) {
  openTable();
  // Set after the table has opened, so that the board itself comes at once. Card 5 is pressed
  // while card 4 still waits for its reply, and must send no request.
  server().gateway().setReplyDelay(3);
  turn(4);
  turn(5);
  tap("closeBtn");
  server().gateway().setReplyDelay(0);
  // Lets the late reply arrive with the table closed. The next price is then the second card's,
  // without the board being asked for again.
  wait(3);
  EXPECT_EQ(requestCount(Msg_Turn_Card_Req), 1);

  openTable();
  expect("priceText", std::to_string(price(2)));
  EXPECT_EQ(requestCount(Msg_Get_Equip_Card_Info_Req), 1);
  expectServerAgrees();
}

// The cards of an unknown board may lie turned on the server, at other prices.
TEST_F(CardFlopTest, ARefusedBoardIsAskedForAgainAndNoCardTurnsWithoutIt) {
  server().gateway().refuseNext(Msg_Get_Equip_Card_Info_Req);
  openTable();
  turn(0);
  EXPECT_EQ(requestCount(Msg_Turn_Card_Req), 0);
  tap("closeBtn");
  openTable();
  // A refused board isn't taken as known: opening the table again asks once more, and then cards
  // turn.
  EXPECT_EQ(requestCount(Msg_Get_Equip_Card_Info_Req), 2);
  turn(0);
  EXPECT_EQ(requestCount(Msg_Turn_Card_Req), 1);
  expectServerAgrees();
}

TEST_F(CardFlopTest, RefusalsTakeNothing) {
  openTable();
  server().gateway().refuseNext(Msg_Turn_Card_Req);
  turn(0);
  untilTip("turn_card_fail");
  // The same card again: after a refusal it must still lie face down and be payable.
  turn(0);
  node("m_pEquip_name");

  editRole([](server::Role& role) {
    // Without coins the next card is refused, and with a single place in the bag the prize is too.
    // Both leave the prize on the table.
    role.player().set_coin(0);
    role.player().set_equip_limit(1);
  });
  turn(1);
  untilTip("lackMoney");
  tap("getequipBtn");
  untilTip("BagTips1");

  // Starting over gives up the prize that didn't fit.
  tap("restartBtn");
  gone("m_pEquip_name");
  expectServerAgrees();
}

TEST_F(CardFlopTest, APrizeThatCameWithABlankCardCanBeTaken) {
  openTable();
  gameproto::PBCardInfo blank;
  blank.set_card_index(1);
  blank.set_card_attri(_CARD_ATTRI_TYPE::Last);
  *blank.mutable_equip() = server::makeEquip(31001, e_QUALITY_TYPE::Blue);
  // The server's state and the pushed message hold the same board, so the server will grant the
  // prize that the client shows.
  server().editRole(roleId(), [&](server::Role& role) { *role.state.mutable_cards() = blank; });
  // Shorter than the half second that turn() waits, so the refusal comes in before the checks.
  server().gateway().setReplyDelay(0.4);
  server().push(roleId(), {ReplyCode::CardTurned, blank});
  server().gateway().refuseNext(Msg_Turn_Card_Req);
  turn(0);
  EXPECT_FALSE(shows("m_pEquip_name"));

  const int pieces = player().getEquipSlotUse();
  // No name was shown for this prize, but the button must still bring it to the bag.
  tap("getequipBtn");
  untilTrue([&] { return player().getEquipSlotUse() == pieces + 1; });
}

}  // namespace
