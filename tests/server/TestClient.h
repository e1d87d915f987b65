// A bare client of the local server, over a real socket.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scheduler.h"
#include "engine/net/WebSocket.h"
#include "protocol/MsgPackage.pb.h"
#include "protocol/PackFlag.h"
#include "server/GameServer.h"

namespace server {

struct Reply {
  // The body is kept as raw bytes and parsed here, so the caller must pick the message type that
  // belongs to the code.
  template <class Message>
  Message as() const {
    return parseBody<Message>(body);
  }

  ReplyCode code{};
  std::string body;
};

class TestClient : private engine::WebSocket::Delegate {
 public:
  // Connects, and sends that first frame.
  explicit TestClient(GameServer& server, std::string_view hello =
                                              "\1"
                                              "1")
      : m_server(server), m_socket(*this, server.gatewayUrl(), kMostServerMessageBytes) {
    // The connection has to be open before the hello can be sent.
    settle();
    sendFrame(hello);
  }

  // Lets all that is under way arrive.
  void settle() {
    // A request and its answer take several steps, as client and server take turns. An update by 0
    // seconds moves messages along without letting time pass for timers.
    constexpr int kRounds = 5;
    for (int round = 0; round < kRounds; ++round) {
      engine::Scheduler::getInstance()->update(0);
      m_server.poll();
    }
  }

  void sendFrame(std::string_view frame) {
    m_socket.send(frame);
    settle();
  }

  // Returns the first reply, or code 0 for none. `received` then holds all that came.
  Reply ask(MsgType type, const std::string& body = {}) {
    MsgPackage envelope;
    envelope.set_msg_type(type);
    envelope.set_msg_body(body);
    // Cleared before sending, so the first entry afterwards cannot be left over from an earlier
    // request. It may still be a push that arrived ahead of the reply.
    received.clear();
    // The leading byte 3 marks a request; the rest of the frame is the envelope.
    sendFrame("\3" + envelope.SerializeAsString());
    return received.empty() ? Reply{} : received.front();
  }
  Reply ask(MsgType type, const google::protobuf::Message& body) {
    return ask(type, body.SerializeAsString());
  }

  Reply logIn(const std::string& account) {
    gameproto::PBGetPlayerList request;
    request.set_account(account);
    return ask(Msg_Player_Login_Req, request);
  }

  Reply createRole(const std::string& account, const std::string& name) {
    gameproto::ReqCreateRole request;
    request.set_account(account);
    request.set_role_name(name);
    request.set_icon(1);
    request.set_sex(1);
    return ask(Msg_Create_Player_Req, request);
  }

  // Creates a role of that name and account, enters the hub, and returns the role's id.
  uint32_t enterAs(const std::string& name) {
    const auto created = createRole(name, name).as<gameproto::ResCreateRole>();
    // Entering the hub lets later pushes through. Whatever it brings is then dropped, so tests
    // start with an empty list.
    ask(Msg_Offline_Award_Req);
    received.clear();
    return created.player_info().role_id();
  }

  std::vector<ReplyCode> codes() const {
    std::vector<ReplyCode> all;
    for (const Reply& reply : received) all.push_back(reply.code);
    return all;
  }

  std::vector<Reply> received;
  // Counts keep-alive frames. They are not answered automatically, so a test decides whether the
  // client seems present.
  int textFrames = 0;
  // Follows the socket's callbacks, so a close by the server shows only after a `settle`.
  bool open = false;

 private:
  void onOpen(engine::WebSocket*) override { open = true; }
  void onClose(engine::WebSocket*) override { open = false; }
  void onError(engine::WebSocket*, engine::WebSocket::Error) override { open = false; }

  void onMessage(engine::WebSocket*, const engine::WebSocket::Message& message) override {
    if (!message.isBinary) {
      ++textFrames;
      return;
    }
    const auto envelope = parseBody<MsgPackage>(std::string(message.bytes));
    // The length is sent next to the body and must be present even when it is 0. Checking it here
    // covers every binary message in every test.
    EXPECT_TRUE(envelope.has_msg_body_len());
    EXPECT_EQ(envelope.msg_body_len(), envelope.msg_body().size());
    received.push_back({static_cast<ReplyCode>(envelope.msg_res_code()), envelope.msg_body()});
  }

  // Held by reference, so the server must outlive the client; the fixture declares the server
  // first for that order.
  GameServer& m_server;
  engine::WebSocket m_socket;
};

}  // namespace server
