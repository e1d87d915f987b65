// A WebSocket connection to a ws:// or wss:// address. It never blocks: the scheduler polls it once
// a frame, and only then is the delegate called.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class WebSocket {
 public:
  enum class Error { BadAddress, ConnectionFailed, ConnectionLost };

  struct Message {
    std::string_view bytes;
    bool isBinary;
  };

  // A connection ends with exactly one onClose or onError. Any call may destroy the connection.
  class Delegate {
   public:
    virtual ~Delegate() = default;
    virtual void onOpen(WebSocket* connection) = 0;
    virtual void onMessage(WebSocket* connection, const Message& message) = 0;
    virtual void onClose(WebSocket* connection) = 0;
    virtual void onError(WebSocket* connection, Error error) = 0;
  };

  // Starts connecting. The certificate of a wss:// peer must be trusted and name its host. A
  // message longer than `mostMessageBytes` ends the connection as lost.
  WebSocket(Delegate& delegate, const std::string& url, size_t mostMessageBytes);
  // Drops the connection without a word to the delegate.
  ~WebSocket();

  // Sends a copy of the bytes as one binary frame, or nothing unless the connection is open.
  void send(std::string_view bytes);

 private:
  class Link;

  void poll();

  Delegate& m_delegate;
  std::shared_ptr<Link> m_link;
};

}  // namespace engine
