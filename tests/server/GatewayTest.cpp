/*
 * Drives the gateway of a local server through client sockets: creating roles, signing in, being
 * logged off by a second sign-in, and the hub request that releases what was held back. The
 * fixture hands over a client that has already entered the hub as "Tester", with `received` empty.
 * A request empties `received` before it is sent, so the assertions after it see what has come
 * since, replies and pushes alike. Absences are made by moving the virtual clock. The last test
 * does without the fixture and kills a child process instead.
 */
#include <fmt/format.h>
#include <unistd.h>

#include "protocol/PackFlag.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using engine::Clock;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using enum ReplyCode;

class GatewayTest : public ServerTest {
 protected:
  // Plain options replace the fixture's default, which asks for a veteran. The offline award test
  // compares the role's whole equipment count with the award's, which works only if the role
  // starts without any.
  GatewayTest() : ServerTest(Options{}) {}

  // The award that the hub's first request brings; none when nothing was earned.
  std::optional<gameobj::OfflineAward> returnAfter(double seconds) {
    Clock::advance(seconds);
    client.logIn("Tester");
    ask(Msg_Offline_Award_Req);
    // The award may come behind other replies and pushes, so the first reply that `ask` returns is
    // not enough.
    const auto award = std::ranges::find(client.received, OfflineAward, &Reply::code);
    if (award == client.received.end()) return std::nullopt;
    return award->as<gameobj::OfflineAward>();
  }
};

TEST_F(GatewayTest, CreatesOneRoleForAnAccountAndOneForAName) {
  TestClient other(server);
  // Every new player asks first, as the game must; that is no request to turn down.
  testing::internal::CaptureStderr();
  EXPECT_EQ(other.logIn("new").code, NoRoleYet);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("refused")));
  // The fixture's role holds both the account and the name "Tester". The first request clashes by
  // name alone, the second by account alone, so each code has one cause.
  EXPECT_EQ(other.createRole("new", "Tester").code, RoleNameTaken);
  EXPECT_EQ(other.createRole("Tester", "Second").code, AccountInUse);
  for (const std::string& name : {std::string(), std::string("a b"), std::string(200, 'x')}) {
    EXPECT_EQ(other.createRole("new", name).code, CreateRoleFailed) << name;
  }

  // Quote, bracket, semicolon and dashes would end an SQL statement if they were pasted into its
  // text; the name has to come back letter for letter. The failed attempts above must have left
  // the account "new" free.
  const auto created = other.createRole("new", "Bob');--").as<gameproto::ResCreateRole>();
  EXPECT_EQ(created.player_info().role_name(), "Bob');--");
  ASSERT_EQ(created.hero_info_size(), 3);
  EXPECT_EQ(created.player_info().hero_ids(0), created.hero_info(0).config_id());
  EXPECT_GT(created.player_info().fighting(), 0u);
  EXPECT_EQ(created.task_info().task_type(), _TASK_TYPE::Story);

  // The hello is a byte 1 followed by the server's number. The literal is split because "\12"
  // would be read as one octal escape, a newline. A role on server 1 does not count on server 2.
  EXPECT_EQ(TestClient(server,
                       "\1"
                       "2")
                .logIn("new")
                .code,
            NoRoleYet)
      << "another server";
}

TEST_F(GatewayTest, ASecondSignInLogsTheFirstOff) {
  EXPECT_EQ(ask(Msg_Get_Player_List_Info_Req).code, LoginData);
  client.received.clear();

  TestClient second(server);
  EXPECT_EQ(second.logIn("Tester").code, LoginData);
  // The first client made no call of its own: the second one's requests poll the same server and
  // scheduler, which delivers this push too.
  EXPECT_THAT(client.codes(), ElementsAre(ForcedOffline));
  // The old connection stays open, but a request on it now gets no answer.
  ask(Msg_Get_Player_List_Info_Req);
  EXPECT_THAT(client.codes(), IsEmpty());
  EXPECT_TRUE(client.open);
  EXPECT_THAT(server.gateway().signedInRoles(), ElementsAre(roleId));
}

TEST_F(GatewayTest, PushesWaitForTheHubAndThePrizePackComesOnce) {
  client.logIn("Tester");
  // The role is signed in but has not asked for the hub since, so the push must be held, even
  // though `settle` gives it time to arrive.
  server.push(roleId, MailExpired);
  client.settle();
  EXPECT_THAT(client.codes(), ElementsAre(LoginData));

  ask(Msg_Offline_Award_Req);
  EXPECT_THAT(client.codes(), Contains(PrizePack).Times(1));
  EXPECT_THAT(client.codes(), Contains(MailExpired));
  // A second hub request brings neither the pack nor the held push again.
  ask(Msg_Offline_Award_Req);
  EXPECT_THAT(client.codes(), ElementsAre(FriendList));
}

TEST_F(GatewayTest, ANewDaysGreetingWaitsForTheHub) {
  Clock::advance(kSecondsPerDay);
  client.logIn("Tester");
  client.settle();
  EXPECT_THAT(client.codes(), ElementsAre(LoginData));

  ask(Msg_Offline_Award_Req);
  const auto greeting = std::ranges::find(client.received, SystemNotice, &Reply::code);
  // Has to stop the test on failure, as the next line dereferences the iterator.
  ASSERT_NE(greeting, client.received.end());
  EXPECT_EQ(greeting->body, "Welcome, Tester!");
  EXPECT_THAT(client.codes(), Contains(NewMail).Times(1)) << "the day's sign-in reward";
  EXPECT_EQ(client.codes().back(), OfflineAward);
  ask(Msg_Offline_Award_Req);
  EXPECT_THAT(client.codes(), ElementsAre(FriendList));
}

TEST_F(GatewayTest, TheOfflineAwardPaysForTheTimeAwayOnce) {
  const Role before = role();
  const gameobj::OfflineAward award = returnAfter(2 * kSecondsPerHour).value();
  EXPECT_EQ(award.offline_time(), 2 * kSecondsPerHour);
  EXPECT_GT(award.win_count(), 0u);
  EXPECT_EQ(award.win_count() + award.lose_count(), award.fight_count());

  // Works out the expected result by applying the award to the copy taken before the absence, with
  // the role's own methods, so level changes from the experience are followed as well.
  Role expected = before;
  expected.credit(ItemChildType::Coin, award.coin());
  expected.addHeroExp(before.player().hero_ids(0), award.exp());
  EXPECT_EQ(role().player().coin(), expected.player().coin());
  EXPECT_EQ(role().state.heroes(0).DebugString(), expected.state.heroes(0).DebugString());
  EXPECT_EQ(role().state.equipment_size(), award.equip_size());
  EXPECT_EQ(returnAfter(0), std::nullopt);

  // Thirty days pay for six times the fights of two hours, so the time that counts ends at 12
  // hours.
  EXPECT_EQ(returnAfter(30 * kSecondsPerDay).value().fight_count(), 6 * award.fight_count());
  EXPECT_GE(role().equipRoom(), 0);
}

// A welcome back with nothing in it: a new role's first hub, a return too soon for a fight, or
// an absence whose fights were all lost. Time too short for a fight counts towards the next. The
// friends, which the game asks for once an award has come, come in its place.
TEST_F(GatewayTest, NoOfflineAwardWithoutTimeAwayAndSomethingEarned) {
  constexpr uint32_t kLessThanAFight = 20;
  TestClient newcomer(server);
  newcomer.createRole("newcomer", "Newcomer");
  newcomer.ask(Msg_Offline_Award_Req);
  EXPECT_THAT(newcomer.codes(), Not(Contains(OfflineAward)));
  EXPECT_THAT(newcomer.codes(), Contains(FriendList).Times(1));

  const int coin = role().player().coin();
  EXPECT_EQ(returnAfter(1), std::nullopt);
  // Neither 1 nor 20 seconds is enough for a fight, but both are kept: the award after the next
  // hour reports 3600 + 20 + 1 = 3621 seconds.
  EXPECT_EQ(returnAfter(kLessThanAFight), std::nullopt);
  EXPECT_EQ(role().player().coin(), coin);
  const std::optional<gameobj::OfflineAward> added = returnAfter(kSecondsPerHour);
  ASSERT_TRUE(added.has_value());
  EXPECT_EQ(added->offline_time(), kSecondsPerHour + kLessThanAFight + 1);

  // Without a team no fight can be won. The time is still used up, so `away_seconds` is 0
  // afterwards although no award came.
  server.editRole(roleId, [](Role& role) { role.player().clear_hero_ids(); });
  EXPECT_EQ(returnAfter(kSecondsPerHour), std::nullopt) << "every fight lost";
  EXPECT_EQ(role().state.away_seconds(), 0u);
}

TEST_F(GatewayTest, AClientThatAnswersTheKeepAliveIsNotAway) {
  Clock::advance(kSecondsPerHour);
  client.settle();
  // The keep-alive is the one text frame that the client has counted; replies come as binary
  // frames.
  EXPECT_EQ(client.textFrames, 1);
  // A frame of the single byte 2 is the answer. It must go out before the next sign-in, or the
  // hour would count as time away.
  client.sendFrame("\2");
  EXPECT_EQ(returnAfter(0), std::nullopt);
  EXPECT_EQ(role().state.away_seconds(), 0u);
}

TEST_F(GatewayTest, ABadFrameDropsOnlyItsSender) {
  const std::string hello =
      "\1"
      "1";
  // Pairs of an opening frame and a second one, which is sent only after a valid hello. The second
  // frames cover a repeated hello, an empty frame, an unknown leading byte, an envelope that does
  // not parse, an unknown request, and a frame one byte above the size limit.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"\3\x08\x01", ""},  // no hello
      {"\1"
       "3",
       ""},  // a closed server
      {"\1"
       "1x",
       ""},
      {hello, hello},
      {hello, ""},
      {hello, "\7"},
      {hello, "\3\xff"},
      {hello, "\3\x08\x7f"},  // no such request
      {hello, "\2" + std::string(kMaxClientFrameSize, ' ')},
  };
  for (const auto& [first, second] : cases) {
    TestClient rogue(server, first);
    if (first == hello) rogue.sendFrame(second);
    // Prints at most 8 bytes of the second frame, since the last one is as long as the limit.
    EXPECT_FALSE(rogue.open) << testing::PrintToString(first + second.substr(0, 8));
  }
  // Here the envelope is sound and just the body inside it is broken, which earns a refusal
  // instead of a closed connection.
  EXPECT_EQ(ask(Msg_Create_Player_Req, std::string("\xff")).code, CreateRoleFailed);
  EXPECT_EQ(ask(Msg_Get_Player_List_Info_Req).code, LoginData);
}

TEST_F(GatewayTest, ARefusalLeavesNoChangeAndNoPush) {
  const std::string before = role().state.DebugString();
  const auto halfDone = [&](World& world) {
    Role& own = *world.findRole(roleId);
    world.createRole("ghost", "Ghost", 1, 1);
    world.sendMail(own, "Title", "Text", {});
    // Asks for one diamond more than the role has, so it throws after the role and the mail were
    // made. Placed earlier, it would leave nothing to undo.
    own.pay(ItemChildType::Diamond, own.balance(ItemChildType::Diamond) + 1);
  };
  EXPECT_THROW(server.edit(halfDone), Refusal);
  client.settle();
  EXPECT_THAT(client.codes(), IsEmpty());
  EXPECT_EQ(role().state.DebugString(), before);
  // The name is free again, so the role created before the refusal is gone too.
  EXPECT_EQ(TestClient(server).createRole("other", "Ghost").code, RoleCreated);
}

TEST_F(GatewayTest, RepliesCanBeRefusedDelayedAndCut) {
  // Applies to one request: the first sign-in is refused and the second succeeds. Both answers
  // wait out the 2 second delay and arrive in order once 2.1 seconds have passed.
  server.gateway().refuseNext(Msg_Player_Login_Req);
  server.gateway().setReplyDelay(2);
  client.logIn("Tester");
  client.logIn("Tester");
  EXPECT_THAT(client.codes(), IsEmpty());
  Clock::advance(2.1);
  client.settle();
  EXPECT_THAT(client.codes(), ElementsAre(AccountInUse, LoginData));

  server.gateway().cutConnections();
  client.settle();
  EXPECT_FALSE(client.open);
  EXPECT_THAT(server.gateway().signedInRoles(), IsEmpty());
}

TEST_F(GatewayTest, AnInterceptorSendsWhatItLikesInAReplysPlaceOrCloses) {
  struct Twice : Gateway::Interceptor {
    Passage pass(ConnectionId, const Packet& packet, std::string frame) override {
      seen.push_back(packet.code);
      // Naming the frame twice sends it twice; the flag decides whether the connection closes
      // afterwards.
      return {{frame, frame}, close};
    }
    std::vector<ReplyCode> seen;
    bool close = false;
  } twice;
  server.gateway().intercept(&twice);
  ask(Msg_Get_Player_List_Info_Req);
  EXPECT_THAT(twice.seen, ElementsAre(LoginData));
  EXPECT_THAT(client.codes(), ElementsAre(LoginData, LoginData));

  twice.close = true;
  ask(Msg_Get_Player_List_Info_Req);
  EXPECT_FALSE(client.open);
  // The interceptor is a local variable and the server outlives this body, so its address must be
  // withdrawn before it goes out of scope.
  server.gateway().intercept(nullptr);
}

TEST_F(GatewayTest, APortInUseIsAnError) {
  EXPECT_THAT([&] { GameServer({.port = server.port()}); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("in use")));
}

TEST(StoreDeathTest, WhatWasAcknowledgedOutlivesAKill) {
  const std::filesystem::path folder = fmt::format("{}roles-{}", testing::TempDir(), getpid());
  const auto createAndDie = [&] {
    GameServer doomed({.dataDir = folder});
    // Raised only once the client has the reply, so death by this signal proves that the role was
    // acknowledged. SIGKILL cannot be caught: no destructor or late flush gets a chance to save
    // anything.
    if (TestClient(doomed).createRole("account", "Survivor").code == RoleCreated) raise(SIGKILL);
  };
  EXPECT_EXIT(createAndDie(), testing::KilledBySignal(SIGKILL), "");

  GameServer restarted({.dataDir = folder});
  const auto data = TestClient(restarted).logIn("account").as<gameproto::ResRoleLoginData>();
  EXPECT_EQ(data.player_info().role_name(), "Survivor");
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace server
