/*
 * Keeps one web socket to a game server and translates between protocol messages and frames.
 * Outgoing frames are built in one shared send buffer, a flag byte followed by the payload.
 * Incoming binary messages are unwrapped from their envelope and posted as NetData, while a loss
 * becomes a single event. greet has to precede startWebsocket, because the greeting goes out as
 * soon as the connection opens.
 */
#include "net/KZSocketClient.h"

#include "engine/core/Log.h"
#include "engine/scene/Events.h"
#include "net/NetData.h"
#include "net/Presenter.h"
#include "protocol/MsgPackage.pb.h"

using engine::WebSocket;

KZSocketClient* KZSocketClient::m_instance = nullptr;

KZSocketClient* KZSocketClient::getInstance() {
  if (!m_instance) m_instance = new KZSocketClient;
  return m_instance;
}

void KZSocketClient::greet(int serverId) { m_helloText = std::to_string(serverId); }

void KZSocketClient::startWebsocket(const std::string& url) {
  m_url = url;
  m_webSocket = std::make_unique<WebSocket>(*this, m_url, kMostServerMessageBytes);
}

size_t KZSocketClient::setPackFlag(unsigned char flag) {
  // Wipes what the previous frame left, so a frame must be sent before the next one is started.
  m_sendBuffer.fill(0);
  m_sendBuffer[0] = static_cast<char>(flag);
  return 1;
}

void KZSocketClient::sendMsg(MsgType type, const google::protobuf::Message* message) {
  MsgPackage envelope;
  envelope.set_msg_type(type);
  if (message) {
    envelope.set_msg_body(message->SerializeAsString());
    envelope.set_msg_body_len(envelope.msg_body().size());
  }

  const size_t offset = setPackFlag(kRequestFrame);
  // The flag takes one byte, so the envelope may fill at most the buffer's size less one.
  if (!envelope.SerializeToArray(&m_sendBuffer[offset], m_sendBuffer.size() - offset)) {
    engine::logError("{} does not fit into a frame and is not sent", MsgType_Name(type));
    return Presenter::get().showWaitView(false);
  }
  if (m_webSocket) m_webSocket->send({m_sendBuffer.data(), offset + envelope.ByteSizeLong()});
}

void KZSocketClient::onOpen(WebSocket* connection) {
  const size_t offset = setPackFlag(kHelloFrame);
  // copy returns the number of characters written: for server 12 the frame is the flag and "12",
  // three bytes in all.
  const size_t length = m_helloText.copy(&m_sendBuffer[offset], m_sendBuffer.size() - offset);
  connection->send({m_sendBuffer.data(), offset + length});

  // True once in the life of the client. Later openings count as reconnects, which also take down
  // the wait view.
  if (std::exchange(m_firstConnection, false)) return engine::dispatchEvent(kFirstConnectionEvent);
  Presenter::get().showWaitView(false);
  engine::dispatchEvent(kReconnectEvent);
}

void KZSocketClient::onMessage(WebSocket* connection, const WebSocket::Message& data) {
  // A text message is answered with a frame of the flag byte alone and never reaches the models.
  if (!data.isBinary) return connection->send({m_sendBuffer.data(), setPackFlag(kAnswerFrame)});

  MsgPackage envelope;
  if (!envelope.ParseFromArray(data.bytes.data(), data.bytes.size())) return;
  // The length is the peer's claim: it may shorten the body, but never reach past it.
  std::string body = std::move(*envelope.mutable_msg_body());
  // With 10 bytes received, a claim of 4 keeps 4 and a claim of 50 keeps all 10.
  body.resize(std::min<size_t>(body.size(), envelope.msg_body_len()));
  const NetData reply(envelope.msg_res_code(), std::move(body));
  engine::postNotification(NetData::kNotification, reply);
}

void KZSocketClient::abandon() {
  if (!m_webSocket) return;
  // Cleared before the event, so that a listener may call startWebsocket at once without its new
  // connection being dropped here.
  m_webSocket.reset();
  engine::dispatchEvent(kConnectionFailureEvent);
}

void KZSocketClient::onClose(WebSocket*) { abandon(); }

void KZSocketClient::onError(WebSocket*, WebSocket::Error) { abandon(); }
