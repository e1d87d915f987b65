#include "kit/voice/RelayLink.h"

#include "voice/Relay.pb.h"

namespace kit {

using engine::WebSocket;

void RelayLink::logIn(const std::string& address, const std::string& userId) {
  m_open = false;
  m_userId = userId;
  m_socket = std::make_unique<WebSocket>(static_cast<Delegate&>(*this), address);
}

void RelayLink::send(const relay::Request& request) {
  if (m_open) m_socket->send(char{relay::kRelayFrame} + request.SerializeAsString());
}

void RelayLink::onOpen(WebSocket*) {
  m_open = true;
  relay::Request request;
  request.set_login(m_userId);
  send(request);
}

void RelayLink::onMessage(WebSocket*, const WebSocket::Message& message) {
  relay::Report report;
  if (report.ParseFromString(std::string(message.bytes))) m_onReport(report);
}

void RelayLink::onClose(WebSocket*) {
  m_open = false;
  m_socket.reset();
  relay::Report report;
  report.set_logged_in(false);
  m_onReport(report);
}

void RelayLink::onError(WebSocket* connection, WebSocket::Error) { onClose(connection); }

}  // namespace kit
