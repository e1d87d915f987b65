// The server's one port: it serves HTTP GETs and carries WebSocket frames, and never blocks.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "server/net/HttpReply.h"

namespace server {

using ConnectionId = uint64_t;

class Listener {
 public:
  // Called only from poll().
  class Delegate {
   public:
    virtual ~Delegate() = default;
    virtual HttpReply onHttpGet(std::string_view host, std::string_view target) = 0;
    virtual void onFrame(ConnectionId connection, std::string_view bytes) = 0;
    virtual void onClosed(ConnectionId connection) = 0;
  };

  // Port 0 takes any free one. Throws std::runtime_error when it cannot listen.
  Listener(Delegate& delegate, const std::string& address, uint16_t port);
  ~Listener();

  uint16_t port() const;

  // Does all that can be done now, after waiting up to `patience` for something to do.
  void poll(std::chrono::milliseconds patience);

  enum class FrameKind { Binary, Text };
  void send(ConnectionId connection, std::string bytes, FrameKind kind);
  void close(ConnectionId connection);

 private:
  class Acceptor;
  class Connection;

  std::unique_ptr<Acceptor> m_acceptor;
};

}  // namespace server
