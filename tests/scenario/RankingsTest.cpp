// The rankings: reading them, claiming a place's reward, and a service that misbehaves.
#include "other/ServiceLimits.h"
#include "tests/scenario/ScenarioTest.h"
#include "tests/support/Looks.h"

namespace {

class RankingsTest : public ScenarioTest {
 protected:
  // Returns with the panel up and the wait view gone, so that the checks after it read a screen
  // whose request is no longer pending.
  void open() {
    tap("Association_Bg");
    tap("GameRankList_Button");
    until("ctr_rank_kz");
    gone("view_wait_kz");
  }
};

TEST_F(RankingsTest, APlaceEarnsItsRewardOnce) {
  loginVeteran();
  open();
  expect("Text_RankName1", "Greymane");
  expect("Text_RankItemSeqVal", "4");
  tap("Button_GetRankAward");
  until("KZAwardShowView");
  // The reward panel must have gone by itself before the ranking is closed and opened again; the
  // second open() then shows whether the claimed state outlasts the screen.
  gone("KZAwardShowView");
  tap("Button_CloseRankBtn");
  open();
  until("Text_RankRefreshText");
  EXPECT_FALSE(shows("Button_GetRankAward"));

  // In the next ranking the player holds no place: the state line reads as the key for no place,
  // and a claim ends in a tip instead of a reward panel.
  tap("Button_RankRight");
  EXPECT_THAT(text("Text_RankValue1"), testing::StartsWith(language("rankGoldKey")));
  tap("ListView_RankClass/ImageView[2]");
  expect("Text_RankMyState", language("rankMySeqKey") + ":" + language("rankMySeqNull"));
  tap("Button_GetRankAward");
  untilTip("rankMyNullTip");

  tap("Button_RankHonorShop");
  until("ShopItem_panel");
  EXPECT_FALSE(shows("ctr_rank_kz"));
  expectServerAgrees();
}

TEST_F(RankingsTest, ABadReplyLeavesTheScreenUsable) {
  const std::string twoWinners = R"({"1": {"rank": [{"role_name": "a"}, {"role_name": "b"}]}})";
  // Drops the last brace, adds a padding field and closes the object again. The text is still
  // well-formed JSON, but the padding alone has kMostServiceReplyBytes characters, so the whole is
  // over the limit and must count as unread.
  const std::string tooLong = twoWinners.substr(0, twoWinners.size() - 1) + R"(, "pad": ")" +
                              std::string(kMostServiceReplyBytes, ' ') + R"("})";
  // A list that could not be read says so, and one held from before is shown all the same.
  struct Case {
    server::HttpReply reply;
    int winners;
    const char* emptyText;
  };
  // The order matters. The last two cases belong together: the first of them is read and leaves
  // two winners, and the failed reply after it must still show those two. Put before it, the same
  // failure would show none, as the first case does. The entries 7 and a numeric role_name are
  // malformed, yet both count as winners.
  const Case cases[] = {
      {server::HttpReply::notFound(), 0, "rankUnread"},
      {{""}, 0, "rankUnread"},
      {{"<html>"}, 0, "rankUnread"},
      {{"[1, 2]"}, 0, "rankEmpty"},
      {{R"({"1": {"rank": 7}, "3": []})"}, 0, "rankEmpty"},
      {{tooLong}, 0, "rankUnread"},
      {{R"({"1": {"rank": [7, {"role_name": 1, "role_head_icon": "../image/splash"}]}})"}, 2, ""},
      {server::HttpReply::notFound(), 2, ""},
  };
  loginVeteran();
  for (const auto& [reply, winners, emptyText] : cases) {
    // Cut to 80 characters, or a failure would print the whole padding of the oversized reply.
    SCOPED_TRACE(reply.body.substr(0, 80));
    server().overrideHttp("/rankings/", reply);
    open();
    EXPECT_EQ(shows("Text_RankDataNull"), winners == 0);
    if (winners == 0) EXPECT_EQ(text("Text_RankDataNull"), language(emptyText));
    EXPECT_EQ(shows("Panel_RankShow2"), winners == 2);
    EXPECT_FALSE(shows("Panel_RankShow3"));
    tap("Button_RankRight");
    tap("Button_GetRankAward");
    tap("Button_CloseRankBtn");
  }
  // Every round pressed the claim button once, without a place to claim for, so no request may
  // have reached the gateway in any of them.
  EXPECT_EQ(server().gateway().requestCount(Msg_Receive_Ranking_Reward_Req), 0);
}

TEST_F(RankingsTest, ClosingBeforeTheReplyTakesTheWaitViewAway) {
  loginVeteran();
  tap("Association_Bg");
  // Both clicks go straight to the widgets with no wait between them, so the panel closes while
  // its request is still under way.
  dynamic_cast<Widget&>(node("GameRankList_Button")).click();
  ASSERT_TRUE(shows("view_wait_kz"));
  dynamic_cast<Widget&>(node("Button_CloseRankBtn")).click();
  EXPECT_FALSE(shows("view_wait_kz"));
  // Gives the late reply time to arrive with its panel closed; opening again must then work as
  // usual.
  wait(1);
  open();
  until("Panel_RankShow1");
}

TEST_F(RankingsTest, ItsPodiumAndRowsShowTheirLooks) {
  loginVeteran();
  open();
  // The marker of the chosen class is expected in the middle of its parent, whose size is taken
  // from the running scene.
  const engine::Size chosen = node("RankClassSelect").getParent()->getContentSize();
  EXPECT_THAT(tests::departures(*this,
                                {
                                    {"Panel_RankItem", "size", "951, 210"},
                                    {"Node_RankItemVipLv", "anchor", "0, 0.5"},
                                    {"Sprite_RankHeadIcon1", "size", "160, 160"},
                                    {"Sprite_RankRewardIcon1", "size", "60, 60"},
                                    {"RankClassSelect", "anchor", "0.5, 0.5"},
                                    {"RankClassSelect", "position",
                                     tests::lookPair(chosen.width / 2, chosen.height / 2)},
                                }),
              testing::IsEmpty());
  EXPECT_EQ(node("Panel_RankItem").getParent()->getContentSize(), engine::Size(951, 210));
}

// A narrow window's list is narrower than a row of 951: its rows keep inside the list's frame.
TEST_F(RankingsTest, InANarrowWindowTheRowsKeepInsideTheirFrame) {
  // Set before the login, so that the screens are laid out for this window from the start.
  options().window = {432, 960};
  loginVeteran();
  open();
  const engine::Rect frame = node("Panel_RankList").getParent()->getWorldBox();
  for (int row = 0; row < 3; ++row) {
    const engine::Rect box = node(fmt::format("Panel_RankItem[{}]", row)).getWorldBox();
    EXPECT_GT(box.minX(), frame.minX()) << row;
    EXPECT_LT(box.maxX(), frame.maxX()) << row;
  }
}

}  // namespace
