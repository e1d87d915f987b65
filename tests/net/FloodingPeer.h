// A WebSocket server that answers the client's first frame and then pushes the same long message
// over and over, for as long as the client reads. It keeps one copy of the message, whatever it
// pushes, so that what the client holds can be told from what the peer holds.
#pragma once

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/Scheduler.h"
#include "tests/net/LoopbackPeer.h"
#include "tests/net/Memory.h"

class FloodingPeer {
 public:
  // A raw answer goes as it is, not as the payload of a frame, for a peer that breaks the protocol.
  enum class Answer { Framed, Raw };

  FloodingPeer(std::string answer, std::string message, int count, Answer kind = Answer::Framed)
      : m_answer(std::move(answer)),
        m_message(std::move(message)),
        m_count(count),
        m_answerKind(kind) {}

  std::string url() const { return fmt::format("ws://127.0.0.1:{}/", m_peer.port()); }

  // Whole messages pushed, the answer not counted.
  int pushed() const { return m_pushed; }

  // Runs the game's frames, each as long as a frame takes, while the peer pushes, and then a few
  // more; returns the most that the process held meanwhile.
  Memory playWhilePushing(
      Memory most = {}, const std::function<void()>& frame = [] {
        engine::Scheduler::getInstance()->update(0);
      }) const {
    constexpr auto kFrame = std::chrono::milliseconds(16);
    constexpr auto kLongest = std::chrono::minutes(2);
    constexpr int kFramesAfter = 20;
    const auto start = std::chrono::steady_clock::now();
    while (!m_isDone && std::chrono::steady_clock::now() - start < kLongest) {
      frame();
      most = most.atMost(Memory());
      std::this_thread::sleep_for(kFrame);
    }
    for (int after = 0; after < kFramesAfter; ++after) frame();
    return most.atMost(Memory());
  }

 private:
  void serve(int connection) {
    m_connection = connection;
    if (handshake() && receivedAnything()) {
      if (m_answerKind == Answer::Raw ? sendAll(m_answer) : sendFrame(m_answer)) {
        while (m_pushed < m_count && sendFrame(m_message)) ++m_pushed;
      }
    }
    m_isDone = true;
  }

  bool handshake() {
    std::string request;
    char bytes[4096];
    while (request.find("\r\n\r\n") == request.npos) {
      const ssize_t count = recv(m_connection, bytes, sizeof bytes, 0);
      if (count <= 0) return false;
      request.append(bytes, count);
    }
    const std::string field = "Sec-WebSocket-Key: ";
    const size_t start = request.find(field) + field.size();
    const std::string key = request.substr(start, request.find("\r\n", start) - start);
    return sendAll(fmt::format(
        "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Accept: {}\r\n\r\n",
        acceptOf(key)));
  }

  static std::string acceptOf(const std::string& key) {
    const std::string keyed = key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(keyed.data()), keyed.size(), digest);
    unsigned char encoded[64] = {};
    EVP_EncodeBlock(encoded, digest, sizeof digest);
    return reinterpret_cast<const char*>(encoded);
  }

  bool receivedAnything() {
    char byte[512];
    return recv(m_connection, byte, sizeof byte, 0) > 0;
  }

  bool sendFrame(const std::string& payload) {
    // A binary frame, whole, its length in the fewest bytes that hold it.
    std::string header = "\x82";
    const uint64_t size = payload.size();
    const int lengthBytes = size < 126 ? 0 : size < 65536 ? 2 : 8;
    header += static_cast<char>(lengthBytes == 0 ? size : lengthBytes == 2 ? 126 : 127);
    for (int shift = 8 * (lengthBytes - 1); shift >= 0; shift -= 8) {
      header += static_cast<char>((size >> shift) & 0xff);
    }
    return sendAll(header) && sendAll(payload);
  }

  bool sendAll(std::string_view bytes) const { return LoopbackPeer::sendAll(m_connection, bytes); }

  const std::string m_answer;
  const std::string m_message;
  const int m_count;
  const Answer m_answerKind;
  int m_connection = -1;
  std::atomic<int> m_pushed = 0;
  std::atomic<bool> m_isDone = false;
  // Last, so that its thread has ended before anything it serves with goes.
  LoopbackPeer m_peer{[this](int connection) { serve(connection); }};
};
