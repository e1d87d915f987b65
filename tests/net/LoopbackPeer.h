// A peer on loopback that takes one connection on a thread of its own and serves it as it is
// told, byte by byte, for tests of a server that misbehaves where no protocol library would let it.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <thread>

class LoopbackPeer {
 public:
  // `serve` is given the accepted connection; the connection stays open after it returns, until
  // the peer is destroyed.
  explicit LoopbackPeer(std::function<void(int connection)> serve) : m_serve(std::move(serve)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    auto* any = reinterpret_cast<sockaddr*>(&address);
    if (bind(m_listener, any, length) != 0 || listen(m_listener, 1) != 0 ||
        getsockname(m_listener, any, &length) != 0) {
      throw std::runtime_error("cannot listen");
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] {
      m_connection = accept(m_listener, nullptr, nullptr);
      if (m_connection >= 0) m_serve(m_connection);
    });
  }

  LoopbackPeer(const LoopbackPeer&) = delete;
  LoopbackPeer& operator=(const LoopbackPeer&) = delete;

  ~LoopbackPeer() {
    shutdown(m_listener, SHUT_RDWR);
    shutdown(m_connection, SHUT_RDWR);
    m_thread.join();
    close(m_listener);
    if (m_connection >= 0) close(m_connection);
  }

  uint16_t port() const { return m_port; }

  static bool sendAll(int connection, std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t count = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (count <= 0) return false;
      bytes.remove_prefix(count);
    }
    return true;
  }

 private:
  std::function<void(int)> m_serve;
  int m_listener = socket(AF_INET, SOCK_STREAM, 0);
  std::atomic<int> m_connection = -1;
  uint16_t m_port = 0;
  std::thread m_thread;
};
