// Passes the voice kit's lines between the clients, and keeps the latest recordings for them.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "server/net/Listener.h"

namespace relay {
class Line;
class Report;
class Request;
}  // namespace relay

namespace server {

class ChatRelay {
 public:
  explicit ChatRelay(Listener& listener) : m_listener(listener) {}

  // Whether the frame is the voice kit's, and not the game's.
  static bool isRelayFrame(std::string_view frame);

  void onFrame(ConnectionId connection, std::string_view frame);
  void onClosed(ConnectionId connection) { m_members.erase(connection); }

 private:
  struct Member {
    std::string userId;
    std::map<uint32_t, std::string> routes;  // by channel
    std::string upload;
  };

  // False when the request is out of turn or beyond the limits.
  bool accept(ConnectionId connection, const relay::Request& request);
  void pass(Member& sender, relay::Line line);
  void send(ConnectionId connection, const relay::Report& report);

  Listener& m_listener;
  std::map<ConnectionId, Member> m_members;
  std::map<uint64_t, std::string> m_voices;
  uint64_t m_lastVoiceId = 0;
};

}  // namespace server
