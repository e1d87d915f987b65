// The one connection to a game server: sends each request as a frame and posts each reply.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/net/WebSocket.h"
#include "protocol/MessageType.pb.h"
#include "protocol/PackFlag.h"

namespace google::protobuf {
class Message;
}

class KZSocketClient : public engine::WebSocket::Delegate {
 public:
  static constexpr const char* kFirstConnectionEvent = "websocket_first_connection";
  static constexpr const char* kReconnectEvent = "websocket_reconnect";
  static constexpr const char* kConnectionFailureEvent = "scoket_client_connection_failure";

  static KZSocketClient* getInstance();

  // Names the server that every connection from now on greets when it opens.
  void greet(int serverId);

  // Connects to a gateway. The connection held before is dropped and never heard of again.
  void startWebsocket(const std::string& url);

  // Sends one request, with or without a body; nothing is sent unless the connection is open.
  void sendMsg(MsgType type, const google::protobuf::Message* message = nullptr);

  // Gives the connection up as lost, for a server that has gone silent: it is closed, nothing more
  // is heard from it, and the screens are told as of any failure. A connection that has already
  // failed, or none, is not announced again.
  void abandon();

  void onOpen(engine::WebSocket* connection) override;
  void onMessage(engine::WebSocket* connection, const engine::WebSocket::Message& data) override;
  void onClose(engine::WebSocket* connection) override;
  void onError(engine::WebSocket* connection, engine::WebSocket::Error error) override;

 private:
  KZSocketClient() = default;

  // Starts a frame in the send buffer and returns the offset of its payload.
  size_t setPackFlag(unsigned char flag);

  static KZSocketClient* m_instance;

  std::unique_ptr<engine::WebSocket> m_webSocket;
  bool m_firstConnection = true;
  std::array<char, kMaxClientFrameSize> m_sendBuffer{};
  std::string m_url;
  std::string m_helloText;
};
