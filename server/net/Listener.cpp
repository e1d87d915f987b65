#include "server/net/Listener.h"

#include <fmt/format.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <map>

#include "protocol/PackFlag.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;
using beast::error_code;

// A client whose replies pile up beyond these is not read from until they have gone, so that its
// requests wait in its own socket and not in the server's memory.
constexpr size_t kHoldingBackFrames = 64;
constexpr size_t kHoldingBackBytes = 256 << 10;
// One that lets this much pile up even so, with pushes and keep-alives, is not reading at all.
constexpr size_t kMaxUnsentFrames = 1024;
constexpr size_t kMaxUnsentBytes = 4 << 20;
// A client has this long from connecting to the end of its request's header, and of the WebSocket
// handshake that may follow; a silent one, or one that drips a header, holds a descriptor no
// longer.
constexpr auto kHandshakePatience = std::chrono::seconds(5);
// After a failed accept, most often for want of descriptors, the next waits this long.
constexpr auto kAcceptRest = std::chrono::milliseconds(100);

std::string_view view(beast::string_view text) { return {text.data(), text.size()}; }

}  // namespace

// One accepted socket: a single HTTP exchange, or a WebSocket for as long as it lasts.
class Listener::Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(ConnectionId id, tcp::socket socket, Delegate& delegate)
      : m_id(id),
        m_delegate(delegate),
        m_stream(std::move(socket)),
        m_deadline(m_stream.get_executor()) {}

  void start() {
    m_deadline.expires_after(kHandshakePatience);
    m_deadline.async_wait([weak = weak_from_this()](error_code error) {
      if (const auto self = weak.lock(); self && !error) self->close();
    });
    http::async_read(m_stream.next_layer(), m_incoming, m_request, then(&Connection::route));
  }

  void send(std::string bytes, FrameKind kind) {
    if (m_outgoing.size() >= kMaxUnsentFrames || m_unsentBytes > kMaxUnsentBytes) return close();
    m_unsentBytes += bytes.size();
    m_outgoing.emplace_back(std::move(bytes), kind);
    if (m_outgoing.size() == 1) write();
  }

  // The pending read then fails, which tells the delegate.
  void close() {
    error_code ignored;
    m_stream.next_layer().close(ignored);
  }

 private:
  // A completion handler that goes on with `step`, or ends the connection on an error.
  std::function<void(error_code, size_t)> then(void (Connection::*step)()) {
    return [self = shared_from_this(), step](error_code error, size_t) {
      if (error) return self->end();
      ((*self).*step)();
    };
  }

  void route() {
    if (!beast::websocket::is_upgrade(m_request)) m_deadline.cancel();
    if (!beast::websocket::is_upgrade(m_request)) return answerHttp();
    m_incoming.clear();
    m_stream.read_message_max(kMaxClientFrameSize);
    m_stream.auto_fragment(false);
    m_stream.async_accept(m_request,
                          [next = then(&Connection::read)](error_code error) { next(error, 0); });
  }

  void answerHttp() {
    HttpReply reply = HttpReply::notFound();
    if (m_request.method() == http::verb::get) {
      reply = m_delegate.onHttpGet(view(m_request[http::field::host]), view(m_request.target()));
    }
    m_response.result(reply.status);
    m_response.set(http::field::content_type, reply.contentType);
    m_response.keep_alive(false);
    m_response.body() = std::move(reply.body);
    m_response.prepare_payload();
    http::async_write(m_stream.next_layer(), m_response, then(&Connection::end));
  }

  void read() {
    m_deadline.cancel();
    m_stream.async_read(m_incoming, then(&Connection::received));
  }

  void received() {
    if (!m_stream.got_binary() || !m_stream.next_layer().is_open()) return end();
    m_delegate.onFrame(m_id, beast::buffers_to_string(m_incoming.data()));
    m_incoming.clear();
    m_holdingBack = m_outgoing.size() >= kHoldingBackFrames || m_unsentBytes >= kHoldingBackBytes;
    if (!m_holdingBack) read();
  }

  void write() {
    const auto& [bytes, kind] = m_outgoing.front();
    m_stream.binary(kind == FrameKind::Binary);
    m_stream.async_write(asio::buffer(bytes), then(&Connection::written));
  }

  void written() {
    m_unsentBytes -= m_outgoing.front().first.size();
    m_outgoing.pop_front();
    if (!m_outgoing.empty()) return write();
    if (std::exchange(m_holdingBack, false)) read();
  }

  void end() {
    close();
    m_delegate.onClosed(m_id);
  }

  ConnectionId m_id;
  Delegate& m_delegate;
  beast::flat_buffer m_incoming;
  http::request<http::empty_body> m_request;
  http::response<http::string_body> m_response;
  std::deque<std::pair<std::string, FrameKind>> m_outgoing;
  size_t m_unsentBytes = 0;
  bool m_holdingBack = false;  // no read is pending
  beast::websocket::stream<tcp::socket, false> m_stream;
  asio::steady_timer m_deadline;
};

class Listener::Acceptor {
 public:
  Acceptor(Delegate& delegate, const tcp::endpoint& endpoint)
      : m_delegate(delegate), m_acceptor(m_io, endpoint) {
    accept();
  }

  uint16_t port() const { return m_acceptor.local_endpoint().port(); }

  void poll(std::chrono::milliseconds patience) {
    if (patience.count() > 0) m_io.run_one_for(patience);
    m_io.poll();
  }

  std::shared_ptr<Connection> find(ConnectionId id) const {
    const auto found = m_connections.find(id);
    return found == m_connections.end() ? nullptr : found->second.lock();
  }

 private:
  void accept() {
    m_acceptor.async_accept([this](error_code error, tcp::socket socket) {
      if (error == asio::error::operation_aborted) return;
      // Trying again at once would only fail again, as fast as it can, while nothing is freed.
      if (error) return rest();
      socket.set_option(tcp::no_delay(true), error);
      if (!error) admit(std::move(socket));
      accept();
    });
  }

  void rest() {
    m_rest.expires_after(kAcceptRest);
    m_rest.async_wait([this](error_code error) {
      if (!error) accept();
    });
  }

  void admit(tcp::socket socket) {
    std::erase_if(m_connections, [](const auto& entry) { return entry.second.expired(); });
    const auto connection = std::make_shared<Connection>(++m_lastId, std::move(socket), m_delegate);
    m_connections[m_lastId] = connection;
    connection->start();
  }

  Delegate& m_delegate;
  asio::io_context m_io{1};
  tcp::acceptor m_acceptor;
  asio::steady_timer m_rest{m_io};
  // Each is kept alive by its own pending operations.
  std::map<ConnectionId, std::weak_ptr<Connection>> m_connections;
  ConnectionId m_lastId = 0;
};

Listener::Listener(Delegate& delegate, const std::string& address, uint16_t port) {
  try {
    m_acceptor =
        std::make_unique<Acceptor>(delegate, tcp::endpoint(asio::ip::make_address(address), port));
  } catch (const boost::system::system_error& error) {
    throw std::runtime_error(
        fmt::format("cannot listen on {}:{}: {}", address, port, error.code().message()));
  }
}

Listener::~Listener() = default;

uint16_t Listener::port() const { return m_acceptor->port(); }

void Listener::poll(std::chrono::milliseconds patience) { m_acceptor->poll(patience); }

void Listener::send(ConnectionId connection, std::string bytes, FrameKind kind) {
  if (const auto found = m_acceptor->find(connection)) found->send(std::move(bytes), kind);
}

void Listener::close(ConnectionId connection) {
  if (const auto found = m_acceptor->find(connection)) found->close();
}

}  // namespace server
