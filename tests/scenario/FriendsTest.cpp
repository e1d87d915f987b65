/*
 * Drives the friends screen by taps and checks what it shows against the game's own player and the
 * server's role. Friend requests come from two sources: a second running game that searches for
 * this player, or a helper that writes residents' requests into the role and pushes the news of
 * them. Answers are given through the rows of the request list, which are addressed by position,
 * so the tests wait for the list to shrink before they touch the next row.
 */
#include "model/player/KZPlayer.h"
#include "tests/scenario/ScenarioTest.h"
#include "tests/scenario/SecondPlayer.h"
#include "tests/support/Looks.h"

namespace {

class FriendsTest : public ScenarioTest {
 protected:
  void SetUp() override { loginVeteran(); }

  static KZPlayer& player() { return *KZPlayer::getInstance(); }
  static uint32_t roleId() { return player().getPlayerInfo()->role_id; }

  void openRequests() {
    tap("Friend_Button");
    tap("Icon_FrindRequestTag");
  }

  void search(const std::string& id) {
    tap("TextField_InputSearchFri");
    erase(9);
    type(id);
    tap("Button_OkSearchFriend");
  }

  // Has those resident players ask, as they never do by themselves.
  void receiveRequests(const std::vector<uint32_t>& askers) {
    // The role and the news must name the same askers. The role holds the requests that an answer
    // is checked against, and the push tells the running game to show them.
    gameproto::PBFriendData news;
    server().editRole(roleId(), [&](server::Role& role) {
      for (const uint32_t id : askers) {
        role.state.add_friend_requests(id);
        news.add_friend_info_news()->set_friend_id(id);
      }
    });
    server().push(roleId(), {ReplyCode::FriendRequestArrived, news});
  }

  void untilRequestsLeft(int left) {
    // The row count alone could match while a request is still under way, so the wait view must be
    // gone as well before the next tap.
    untilTrue([&] { return count("Button_ArgeeReq") == left && !shows("view_wait_kz"); });
  }
};

TEST_F(FriendsTest, TwoGamesBecomeFriends) {
  SecondPlayer other(game());
  // The other game asks first and then stays on its friend list, where its text is read after the
  // request has been accepted here.
  other.play(fmt::format(
      "login\ntap Friend_Button\ntap Icon_FrindRequestTag\ntap TextField_InputSearchFri\ntype {}\n"
      "tap Button_OkSearchFriend\ntap DOtherRight_Button\nuntil view_tip_kz\ntap-at 540 300\n"
      "tap Icon_FriendListTag",
      roleId()));

  openRequests();
  // Read before the answer, because accepting takes the row, and the name with it, off the list.
  const std::string name = text("Label_RequestName");
  tap("Button_ArgeeReq");
  untilRequestsLeft(0);
  tap("Icon_FriendListTag");
  expect("Label_FriendName", name);
  EXPECT_EQ(other.play("text Label_FriendName"), player().getPlayerInfo()->role_name);

  tap("Button_CloseFriend");
  until("Chat_Button");
  expectServerAgrees();
}

TEST_F(FriendsTest, TheChosenTabStandsOutAndTheRequestsMakeRoomForTheSearch) {
  tap("Friend_Button");
  const Size full = node("Panel_List_FriendInfo").getContentSize();
  // Takes the two labels by role, so the same rows check both tabs with the labels swapped.
  const auto looks = [&](const char* chosen, const char* other, float listHeight) {
    return tests::departures(
        *this, {
                   {chosen, "text color", "255, 255, 255"},
                   {chosen, "outline", "255, 255, 255 / 1"},
                   {other, "text color", "217, 198, 152"},
                   {other, "outline", "31, 13, 0 / 1"},
                   {"KZFriendTableView", "size", tests::lookPair(full.width, listHeight)},
               });
  };
  EXPECT_THAT(looks("Label_FriendList", "Label_FriendRequest", full.height), testing::IsEmpty());
  EXPECT_TRUE(shows("Panel_FriendList"));
  EXPECT_FALSE(shows("Image_SearchFriInput"));

  tap("Icon_FrindRequestTag");
  const float search = node("Image_SearchFriInput").getContentSize().height;
  EXPECT_THAT(looks("Label_FriendRequest", "Label_FriendList", full.height - search - 5),
              testing::IsEmpty());
  EXPECT_TRUE(shows("Panel_FriendAddList"));
  EXPECT_FALSE(shows("Panel_FriendList"));
}

TEST_F(FriendsTest, AResidentIsFoundAndAcceptsOnlyOnce) {
  openRequests();
  search("nobody");
  untilTip("error_Again");
  search("10003");
  tap("DOtherRight_Button");
  untilTip("addNewsSendSuc");
  tap("DOtherRight_Button");
  wait(1);
  // One friend and one request together show that the resident accepted the first tap and that the
  // second sent nothing.
  EXPECT_EQ(player().getFriendCount(), 1);
  EXPECT_EQ(server().gateway().requestCount(Msg_Send_AddFriendNews_Req), 1);
  tapAt({540, 300});
  tap("Icon_FriendListTag");
  EXPECT_EQ(tests::lookOf(node("Label_FriendGild"), "spacing"), "5");
}

TEST_F(FriendsTest, AnsweredRequestsLeaveTheListSoThatPositionsStayTrue) {
  openRequests();
  receiveRequests({10001, 10002, 10003, 10004, 10005});
  // Position 1 is 10002. Once it is refused the rows are 10001, 10003, 10004 and 10005, so the
  // next tap on position 1 must accept 10003.
  tap("Label_RefuseFriend[1]");
  untilRequestsLeft(4);
  tap("Button_ArgeeReq[1]");
  untilRequestsLeft(3);

  // Meanwhile the first asker has become a friend another way.
  server().editRole(roleId(), [](server::Role& role) { role.state.add_friends(10001); });
  tap("Button_ArgeeReq[0]");
  untilTip("NewsExpire");
  untilRequestsLeft(2);
  tap("Btn_FriendAgreeOnce");
  untilRequestsLeft(0);
  // In the order they were added: 10003 by its row, 10001 by the edit, then the last two together.
  EXPECT_THAT(server().role(roleId()).state.friends(),
              testing::ElementsAre(10003, 10001, 10004, 10005));
  // The edit that befriended 10001 was not pushed, so the game counts just the three that it
  // accepted itself.
  EXPECT_EQ(player().getFriendCount(), 3);
}

}  // namespace
