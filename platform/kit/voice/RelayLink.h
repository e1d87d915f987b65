// The voice kit's connection to its relay.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/net/WebSocket.h"

namespace relay {
class Report;
class Request;
}  // namespace relay

namespace kit {

class RelayLink : private engine::WebSocket::Delegate {
 public:
  // A connection that fails or ends is reported as a login that is no longer in force.
  explicit RelayLink(std::function<void(const relay::Report&)> onReport)
      : m_onReport(std::move(onReport)) {}

  // Takes the place of the connection before.
  void logIn(const std::string& address, const std::string& userId);
  bool isOpen() const { return m_open; }

  // Dropped unless the connection is open.
  void send(const relay::Request& request);

 private:
  void onOpen(engine::WebSocket* connection) override;
  void onMessage(engine::WebSocket* connection, const engine::WebSocket::Message& message) override;
  void onClose(engine::WebSocket* connection) override;
  void onError(engine::WebSocket* connection, engine::WebSocket::Error error) override;

  std::function<void(const relay::Report&)> m_onReport;
  std::unique_ptr<engine::WebSocket> m_socket;
  std::string m_userId;
  bool m_open = false;
};

}  // namespace kit
