#include "tests/server/ServerTest.h"
#include "voice/Relay.pb.h"

namespace server {
namespace {

// A bare voice kit, in the world and system channels.
class Member : private engine::WebSocket::Delegate {
 public:
  Member(GameServer& server, const std::string& userId, const std::string& worldId)
      : m_server(server), m_socket(*this, server.gatewayUrl(), relay::kMostVoiceBytes * 2) {
    settle();
    send([&](relay::Request& request) { request.set_login(userId); });
    for (const unsigned channel : {1, 3}) {
      send([&](relay::Request& request) {
        request.mutable_route()->set_channel(channel);
        request.mutable_route()->set_id(worldId);
      });
    }
  }

  void send(const std::function<void(relay::Request&)>& fill) {
    relay::Request request;
    fill(request);
    m_socket.send(char{relay::kRelayFrame} + request.SerializeAsString());
    settle();
  }

  void say(unsigned channel, const std::string& text) {
    send([&](relay::Request& request) {
      request.mutable_line()->set_channel(channel);
      request.mutable_line()->set_text(text);
      request.mutable_line()->set_sender("somebody else");
    });
  }

  std::vector<relay::Line> lines;
  std::string sound;
  bool open = true;

 private:
  void settle() {
    for (int round = 0; round < 5; ++round) {
      engine::Scheduler::getInstance()->update(0);
      m_server.poll();
    }
  }

  void onOpen(engine::WebSocket*) override { open = true; }
  void onClose(engine::WebSocket*) override { open = false; }
  void onError(engine::WebSocket*, engine::WebSocket::Error) override { open = false; }
  void onMessage(engine::WebSocket*, const engine::WebSocket::Message& message) override {
    const auto report = parseBody<relay::Report>(std::string(message.bytes));
    if (report.has_line()) lines.push_back(report.line());
    if (report.has_voice()) sound = report.voice().sound();
  }

  GameServer& m_server;
  engine::WebSocket m_socket;
};

class ChatRelayTest : public ServerTest {
 protected:
  Member ann{server, "ann", "1"};
  Member bob{server, "bob", "1"};
};

TEST_F(ChatRelayTest, StampsALineAndPassesItWithinItsServer) {
  Member stranger(server, "stranger", "2");
  const std::string bytes("a\0\xff", 3);
  ann.say(1, bytes);

  ASSERT_EQ(bob.lines.size(), 1u);
  EXPECT_EQ(bob.lines[0].text(), bytes);
  EXPECT_EQ(bob.lines[0].sender(), "ann");
  EXPECT_EQ(bob.lines[0].time(), kNoonOfMarch10);
  EXPECT_EQ(ann.lines.size(), 1u);
  EXPECT_TRUE(stranger.lines.empty());
}

TEST_F(ChatRelayTest, RefusesTheSystemChannelAndLongTexts) {
  gameproto::ReqChat forged;
  forged.set_channel(3);
  ann.say(3, "hello");
  ann.say(1, forged.SerializeAsString());
  ann.say(1, forged.SerializeAsString() + "\xff damaged");
  ann.say(1, std::string(relay::kMostTextBytes + 1, 'x'));
  EXPECT_TRUE(bob.lines.empty());
}

TEST_F(ChatRelayTest, KeepsAVoiceAndDropsWhoeverUploadsTooMuch) {
  for (const char* chunk : {"la", "lo"})
    ann.send([&](auto& request) { request.set_upload(chunk); });
  ann.send([](relay::Request& request) {
    request.mutable_line()->set_channel(1);
    request.mutable_line()->set_voice_milliseconds(1000);
  });
  bob.send([&](auto& request) { request.set_download(bob.lines.at(0).voice_id()); });
  EXPECT_EQ(bob.sound, "lalo");

  const std::string chunk(relay::kUploadChunkBytes, 'x');
  for (size_t sent = 0; sent <= relay::kMostVoiceBytes; sent += chunk.size()) {
    ann.send([&](auto& request) { request.set_upload(chunk); });
  }
  EXPECT_FALSE(ann.open);
  EXPECT_TRUE(bob.open);
}

}  // namespace
}  // namespace server
