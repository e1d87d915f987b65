/*
 * Checks the game's WebSocket client from both ends: the frames that reach the server, and the
 * events, replies and wait view that reach the game. The fixture is at once the test, the
 * listener's delegate and the installed Presenter, and records what it is told in plain members
 * that the tests compare. Client and listener advance only as settle() runs them in turn on the
 * test's thread, except where a FloodingPeer serves from its own. The client is a singleton that
 * outlives a test, so the tests that expect \"websocket_first_connection\" need a process in which
 * no connection has opened before.
 */
#include "net/KZSocketClient.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/Scheduler.h"
#include "engine/scene/Events.h"
#include "net/NetData.h"
#include "net/Presenter.h"
#include "protocol/GameProtocol.pb.h"
#include "protocol/MsgPackage.pb.h"
#include "server/net/Listener.h"
#include "tests/net/FloodingPeer.h"

namespace {

using namespace std::string_literals;
using server::Listener;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// The peer is a bare listener, so that frames are seen and made byte by byte.
class KZSocketClientTest : public testing::Test, Listener::Delegate, Presenter {
 protected:
  KZSocketClientTest() {
    Presenter::install(this);
    for (const char* name : {"websocket_first_connection", "websocket_reconnect",
                             "scoket_client_connection_failure"}) {
      // `name` is copied as a pointer to a string literal, so it stays valid for as long as the
      // handler is registered.
      engine::events().add(this, name, [this, name] { heard.push_back(name); });
    }
    engine::notifications().add(this, "recive_data", [this](const engine::Event& event) {
      const std::string& body = event.data<NetData>()->m_data;
      replies.emplace_back(event.data<NetData>()->m_code,
                           body.size() < kLongBody ? body : fmt::format("{} bytes", body.size()));
    });
  }

  // The registries and the Presenter slot outlive the fixture, and the handlers hold `this`.
  // Removal by owner also takes the handler that a test has added for itself.
  ~KZSocketClientTest() override {
    Presenter::install(nullptr);
    engine::events().removeAll(this);
    engine::notifications().removeAll(this);
  }

  void settle() {
    // Opening takes several exchanges between the two ends. The rounds are not cut short on
    // success, so anything that arrives in excess is recorded too.
    for (int round = 0; round < 20; ++round) {
      engine::Scheduler::getInstance()->update(0);
      peer.poll({});
    }
  }

  std::string url() const { return fmt::format("ws://127.0.0.1:{}", peer.port()); }

  // Longer bodies are kept as their length, so that the test holds no copy of them.
  static constexpr size_t kLongBody = 1024;

  // The id given to greet() goes out as the first frame once the connection opens, so it has to be
  // set before the start. It is kept: a later start without greet() sends the same id again.
  void logIn(int serverId) {
    client.greet(serverId);
    client.startWebsocket(url());
    settle();
  }

  // Goes to the connection that last sent a frame, so the client's hello must have arrived first,
  // as it has after logIn().
  void receive(std::string bytes, Listener::FrameKind kind = Listener::FrameKind::Binary) {
    peer.send(connection, std::move(bytes), kind);
  }

  KZSocketClient& client = *KZSocketClient::getInstance();
  Listener peer{*this, "127.0.0.1", 0};
  server::ConnectionId connection = 0;
  std::vector<std::string> frames;
  std::vector<std::string> heard;
  std::vector<std::pair<uint32_t, std::string>> replies;
  // Starts as shown, so that false can only come from the client hiding it.
  bool waiting = true;
  int closed = 0;  // connections that the peer saw close

 private:
  server::HttpReply onHttpGet(std::string_view, std::string_view) override { return {}; }
  void onClosed(server::ConnectionId) override { ++closed; }
  void onFrame(server::ConnectionId from, std::string_view bytes) override {
    connection = from;
    frames.emplace_back(bytes);
  }
  void showWaitView(bool shown) override { waiting = shown; }
};

TEST_F(KZSocketClientTest, SendsTheThreeKindsOfFrame) {
  client.sendMsg(Msg_Offline_Award_Req);  // lost: there is no connection yet
  logIn(-42);
  client.sendMsg(Msg_Get_Player_List_Info_Req);
  gameproto::UpdateTeam team;
  client.sendMsg(Msg_Update_Team_Req, &team);
  team.add_id(7);
  team.add_id(300);
  client.sendMsg(Msg_Update_Team_Req, &team);
  receive("", Listener::FrameKind::Text);
  // The first byte tells the kinds apart: 1 for the hello, 3 for a request, 2 for the answer to
  // the text frame. After a 3 comes the envelope: \x08 and the message type, \x28 and the body's
  // length, \x32 and the body. A request without a message leaves out the last two fields, while
  // an empty message sends both as zero. Ids 7 and 300 make the five bytes 08 07 08 ac 02, since
  // 300 is 44 + 2 * 128.
  settle();
  EXPECT_THAT(frames, ElementsAre("\x01-42", "\x03\x08\x01", "\x03\x08\x08\x28\x00\x32\x00"s,
                                  "\x03\x08\x08\x28\x05\x32\x05\x08\x07\x08\xac\x02", "\x02"));
}

TEST_F(KZSocketClientTest, ARequestTooLargeForAFrameIsDroppedAndEndsTheWait) {
  logIn(1);
  // What surrounds the name in the frame. With a name 12 bytes short of the limit the frame is
  // exactly at the limit and is sent; one more character takes it over.
  constexpr size_t kOverhead = 12;
  gameproto::PBGuideLogReq request;
  request.set_guide_name(std::string(kMaxClientFrameSize - kOverhead, 'x'));
  client.sendMsg(Msg_Guide_Log_Req, &request);
  EXPECT_TRUE(waiting);
  request.mutable_guide_name()->push_back('x');
  client.sendMsg(Msg_Guide_Log_Req, &request);
  EXPECT_FALSE(waiting);
  settle();
  // The hello and the request that just fitted.
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames.back().size(), kMaxClientFrameSize);
}

// The body posted is the shorter of the announced length and what came: 2 of \"xyz\" gives \"xy\",
// and 4,294,967,295 gives \"xyz\". An empty frame is a valid envelope with code 0, whereas a lone
// \xff is a number cut short and posts nothing.
TEST_F(KZSocketClientTest, PostsRepliesAndNeverTrustsTheirLength) {
  logIn(1);
  receive("\x18\x07\x28\x03\x32\x03xyz");
  receive("");
  receive("\xff");
  receive("\x18\x08\x28\x02\x32\x03xyz");
  receive("\x18\x09\x28\xff\xff\xff\xff\x0f\x32\x03xyz");
  settle();
  EXPECT_THAT(replies, ElementsAre(Pair(7, "xyz"), Pair(0, ""), Pair(8, "xy"), Pair(9, "xyz")));
}

// Only the first open of the process is a first connection; a new login greets its own server.
TEST_F(KZSocketClientTest, AnnouncesEveryLaterOpenAsAReconnection) {
  logIn(1);
  EXPECT_TRUE(waiting);
  client.startWebsocket(url());
  settle();
  // A reconnection ends the wait; the first open above left it on.
  EXPECT_FALSE(waiting);
  logIn(2);
  // The literals are split because \"\11\" would be read as one octal escape, a tab, and not as
  // byte 1 followed by the digit.
  EXPECT_THAT(frames, ElementsAre("\1"
                                  "1",
                                  "\1"
                                  "1",
                                  "\1"
                                  "2"));
  EXPECT_THAT(heard, ElementsAre("websocket_first_connection", "websocket_reconnect",
                                 "websocket_reconnect"));
}

TEST_F(KZSocketClientTest, AConnectionReplacedInsideItsOwnCallbackFallsSilent) {
  logIn(1);
  heard.clear();
  engine::notifications().add(this, "recive_data", [this] { client.startWebsocket(url()); });
  // Only the peer is polled until settle(), so both messages and the close are under way on the
  // old connection before the client handles the first. That one starts a new connection, after
  // which code 2 and the close must go unheard; otherwise a second reconnection or a failure would
  // be announced.
  receive("\x18\x05");
  peer.poll({});
  receive("\x18\x02");
  peer.poll({});
  peer.close(connection);
  settle();
  EXPECT_THAT(replies, ElementsAre(Pair(5, "")));
  EXPECT_THAT(heard, ElementsAre("websocket_reconnect"));
}

TEST_F(KZSocketClientTest, EachFailureIsAnnouncedOnce) {
  logIn(1);
  heard.clear();
  peer.close(connection);
  settle();
  // A port past the last must not wrap round to the peer's own.
  const int port = peer.port();
  // If cut to 16 bits, port + 65536 and port + 131072 would both be the peer's own port, and a lax
  // number parser would take the sign or the trailing letters. Any of these would show as another
  // hello in `frames`.
  const std::vector<std::string> addresses = {"",
                                              "http://127.0.0.1",
                                              "ws://",
                                              "ws://127.0.0.1:1",
                                              fmt::format("ws://127.0.0.1:{}", port + 65536),
                                              fmt::format("ws://127.0.0.1:{}", port + 131072),
                                              fmt::format("ws://127.0.0.1:{}ab", port),
                                              fmt::format("ws://127.0.0.1:+{}", port),
                                              fmt::format("ws://127.0.0.1:-{}", port),
                                              "ws://127.0.0.1:0",
                                              "ws://127.0.0.1:"};
  for (const std::string& address : addresses) {
    client.startWebsocket(address);
    settle();
  }
  EXPECT_EQ(heard,
            std::vector<std::string>(addresses.size() + 1, "scoket_client_connection_failure"));
  EXPECT_THAT(frames, ElementsAre("\1"
                                  "1"));
  EXPECT_THAT(replies, IsEmpty());
}

TEST_F(KZSocketClientTest, AnAbandonedConnectionClosesAndFallsSilent) {
  logIn(1);
  heard.clear();
  client.abandon();
  // Checked before any frame runs: abandon() announces the failure itself, not on a later update.
  EXPECT_THAT(heard, ElementsAre("scoket_client_connection_failure"));
  receive("\x18\x05");
  client.sendMsg(Msg_Get_Player_List_Info_Req);
  settle();
  EXPECT_EQ(closed, 1);
  EXPECT_THAT(replies, IsEmpty());
  EXPECT_THAT(frames, ElementsAre("\1"
                                  "1"));

  // Nor is a connection that has failed by itself given up a second time.
  client.abandon();
  logIn(1);
  peer.close(connection);
  settle();
  client.abandon();
  EXPECT_THAT(heard, ElementsAre("scoket_client_connection_failure", "websocket_reconnect",
                                 "scoket_client_connection_failure"));
}

// A server that breaks the protocol right after the hello and then neither reads nor closes: the
// client sends its close and does not wait long for the answer that never comes.
TEST_F(KZSocketClientTest, AFrameTooLongOrABadCloseCodeEndsTheConnectionAtOnce) {
  constexpr auto kAtOnce = std::chrono::seconds(3);
  // \x7f says that eight bytes of length follow, and the protocol requires their top bit to be
  // clear. Close codes below 1000 are not used, and 0x03e7 is 999. The suffix keeps the zero bytes
  // in the string.
  const std::vector<std::string> breaches = {"\x82\x7f\x80\0\0\0\0\0\0\0"s,  // 2^63 bytes
                                             "\x88\x02\x03\xe7"s};           // code 999
  for (const std::string& breach : breaches) {
    const FloodingPeer server(breach, "", 0, FloodingPeer::Answer::Raw);
    heard.clear();
    client.startWebsocket(server.url());
    const auto start = std::chrono::steady_clock::now();
    // Waits up to twice the allowed time, so that a slow end is measured and reported by the check
    // below.
    while (std::ranges::count(heard, "scoket_client_connection_failure") == 0 &&
           std::chrono::steady_clock::now() - start < 2 * kAtOnce) {
      settle();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, kAtOnce) << testing::PrintToString(breach);
    // Not an exact list, because the open itself is also heard, as a first connection or as a
    // reconnection.
    EXPECT_THAT(heard, testing::Contains("scoket_client_connection_failure").Times(1));
  }
}

// A server that answers the login and then pushes messages of 15 MB, more than any reply could be.
TEST_F(KZSocketClientTest, AFloodOfLongMessagesIsALostConnection) {
  constexpr size_t kFloodBody = size_t{15} << 20;
  constexpr int kFloodCount = 80;
  const auto reply = [](size_t bodyBytes) {
    MsgPackage envelope;
    envelope.set_msg_res_code(2);
    // Code alone, with neither body nor length: the short answer that must still be posted.
    if (bodyBytes == 0) return envelope.SerializeAsString();
    envelope.set_msg_body(std::string(bodyBytes, 'x'));
    envelope.set_msg_body_len(bodyBytes);
    return envelope.SerializeAsString();
  };
  const FloodingPeer server(reply(0), reply(kFloodBody), kFloodCount);

  // Taken once the server holds its message, so that the peer's own 15 MB do not count against the
  // client.
  const Memory before;
  client.greet(1);
  client.startWebsocket(server.url());
  const Memory most = server.playWhilePushing(before);
  const Memory after;
  fmt::print("pushed {} of {}; resident {} MB before, {} MB at most, {} MB after\n",
             server.pushed(), kFloodCount, before.residentMegabytes(), most.residentMegabytes(),
             after.residentMegabytes());

  EXPECT_THAT(replies, ElementsAre(Pair(2, "")));
  EXPECT_THAT(heard, ElementsAre("websocket_first_connection", "scoket_client_connection_failure"));
  // Pushing all 80 would mean that the client had read on through 1200 MB.
  EXPECT_LT(server.pushed(), kFloodCount);
  // Room for one message of 15 MB but not for two. The megabytes are signed, so a heap that
  // shrinks gives a negative number and does not wrap.
  EXPECT_LT(most.heapMegabytes() - before.heapMegabytes(), 20);
  EXPECT_LT(after.heapMegabytes() - before.heapMegabytes(), 20);
}

}  // namespace
