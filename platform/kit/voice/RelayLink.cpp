#include "kit/voice/RelayLink.h"

#include "voice/Relay.pb.h"

namespace kit {

using engine::WebSocket;

namespace {

// The longest report is a voice at its longest; a line, with all that the relay adds to it, is far
// shorter than the room left beside that.
constexpr size_t kMostReportBytes = size_t{relay::kMostVoiceBytes} + relay::kMostTextBytes;

}  // namespace

void RelayLink::logIn(const std::string& address, const std::string& userId) {
  m_open = false;
  m_userId = userId;
  m_socket = std::make_unique<WebSocket>(static_cast<Delegate&>(*this), address, kMostReportBytes);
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
  if (report.ParseFromArray(message.bytes.data(), static_cast<int>(message.bytes.size()))) {
    m_onReport(report);
  }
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
