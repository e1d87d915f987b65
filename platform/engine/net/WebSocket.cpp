/*
 * Carries one WebSocket connection, plain or over TLS, on an io_context that is polled once a
 * frame. Link goes through resolve, connect, secure for TLS, upgrade and open, then reads message
 * after message; then() leads from one step to the next or, on an error, to end(). Handlers do not
 * call the delegate: they queue reports, which Link::poll() hands over and WebSocket::poll()
 * delivers, so the delegate may destroy the socket from within a callback. m_state moves only
 * forward, and Ended is final.
 */
#include "engine/net/WebSocket.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <optional>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/net/Port.h"

namespace engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using asio::ip::tcp;
using beast::error_code;

constexpr std::chrono::seconds kConnectTimeout{15};
// A connection that ends, by either side or for a broken rule, waits this long for the peer's
// close.
constexpr std::chrono::seconds kClosingPatience{1};
// A peer that sends without pause is heard this far a frame, so that the game goes on meanwhile.
constexpr int kMostMessagesAPoll = 32;

struct Address {
  bool secure;
  std::string authority;
  std::string host;
  std::string port;
  std::string target;
};

std::optional<Address> parseAddress(std::string_view url) {
  Address address{.secure = url.starts_with("wss://")};
  if (!address.secure && !url.starts_with("ws://")) return std::nullopt;
  // Authority and target go into the header of the upgrade request, which a space or line break
  // would split.
  if (url.find_first_of(" \r\n") != url.npos) return std::nullopt;
  url.remove_prefix(url.find("//") + 2);

  std::string_view host = url.substr(0, url.find_first_of("/?"));
  address.authority = host;
  address.target = url.substr(host.size());
  if (!address.target.starts_with('/')) address.target.insert(0, "/");

  address.port = address.secure ? "443" : "80";
  // The last of either sign decides: "[::1]" ends in a bracket, so its colons are not taken for a
  // port's.
  if (size_t colon = host.find_last_of(":]"); colon != host.npos && host[colon] == ':') {
    address.port = host.substr(colon + 1);
    host = host.substr(0, colon);
    if (!isPort(address.port)) return std::nullopt;
  }
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  address.host = host;
  if (host.empty()) return std::nullopt;
  return address;
}

}  // namespace

// The connection's input and output. What happens is queued, to be told to the delegate afterwards.
class WebSocket::Link {
 public:
  using Report = std::function<void(Delegate&, WebSocket*)>;

  // A bad address only queues its error, so the delegate hears of it from the first poll and not
  // during construction. TLS is set up before resolving because it replaces the stream that will
  // connect.
  Link(const std::string& url, size_t mostMessageBytes) : m_mostMessageBytes(mostMessageBytes) {
    if (auto address = parseAddress(url)) {
      m_address = *address;
      if (m_address.secure) useTls();
      resolve();
    } else {
      fail(Error::BadAddress, "not a ws:// or wss:// address");
    }
  }

  std::vector<Report> poll() {
    // An io_context that ran out of work stays stopped until it is restarted.
    m_io.restart();
    m_messagesThisPoll = 0;
    if (std::exchange(m_isReadHeld, false) && m_state == State::Open) read();
    m_io.poll();
    if (m_state == State::Open && !m_isClosing && !isStreamOpen()) awaitClose();
    return std::exchange(m_reports, {});
  }

  // Bytes given before the connection is open, or after its end, are dropped. Beast allows one
  // write at a time, so only the first message in the queue starts one here, and written() starts
  // the rest.
  void send(std::string_view bytes) {
    if (m_state != State::Open) return;
    m_outgoing.emplace_back(bytes);
    if (m_outgoing.size() == 1) write();
  }

 private:
  using PlainStream = beast::websocket::stream<tcp::socket, false>;
  using TlsStream = beast::websocket::stream<asio::ssl::stream<tcp::socket>, false>;
  enum class State { Connecting, Open, Ended };

  tcp::socket& socket() {
    return std::visit([](auto& ws) -> tcp::socket& { return beast::get_lowest_layer(ws); },
                      m_stream);
  }

  bool isStreamOpen() const {
    return std::visit([](const auto& ws) { return ws.is_open(); }, m_stream);
  }

  // The stream has begun to close, for a close from the peer or a rule that the peer broke, and
  // waits for the peer to end the connection; one that never does would hold it open for good.
  void awaitClose() {
    m_isClosing = true;
    m_deadline.expires_after(kClosingPatience);
    m_deadline.async_wait([this](error_code error) {
      if (error || m_state != State::Open) return;
      // Closing the socket fails the pending read, which leads to end(); the flag has it report a
      // lost connection there, whatever the read's own error says.
      m_isCloseOverdue = true;
      socket().close(error);
    });
  }

  void useTls() {
    m_tls.emplace(asio::ssl::context::tls_client);
    m_tls->set_default_verify_paths();
    auto& tls = m_stream.emplace<TlsStream>(m_io, *m_tls).next_layer();
    tls.set_verify_mode(asio::ssl::verify_peer);
    tls.set_verify_callback(asio::ssl::host_name_verification(m_address.host));
    SSL_set_tlsext_host_name(tls.native_handle(), m_address.host.c_str());
  }

  // A completion handler that goes on with `step`, or ends the connection on an error.
  std::function<void(error_code)> then(void (Link::*step)()) {
    return [this, step](error_code error) {
      if (error) return end(error);
      (this->*step)();
    };
  }

  void resolve() {
    // One deadline covers all steps up to open(). Its handler looks at the state and not at the
    // error, so it does nothing once the connection is open, even when awaitClose() sets the timer
    // anew.
    m_deadline.expires_after(kConnectTimeout);
    m_deadline.async_wait([this](error_code) {
      if (m_state == State::Connecting) end(asio::error::timed_out);
    });
    // A numeric address skips the resolver's thread, so it connects in the same frame every run.
    error_code named;
    auto numeric =
        m_resolver.resolve(m_address.host, m_address.port, tcp::resolver::numeric_host, named);
    if (!named) return connect(numeric);
    m_resolver.async_resolve(m_address.host, m_address.port,
                             [this](error_code error, const tcp::resolver::results_type& found) {
                               error ? end(error) : connect(found);
                             });
  }

  void connect(const tcp::resolver::results_type& endpoints) {
    asio::async_connect(socket(), endpoints, [this](error_code error, const tcp::endpoint&) {
      if (!error) socket().set_option(tcp::no_delay(true), error);
      then(m_address.secure ? &Link::secure : &Link::upgrade)(error);
    });
  }

  void secure() {
    std::get<TlsStream>(m_stream).next_layer().async_handshake(asio::ssl::stream_base::client,
                                                               then(&Link::upgrade));
  }

  void upgrade() {
    std::visit(
        [this](auto& ws) {
          ws.binary(true);
          ws.auto_fragment(false);
          // A longer message ends the connection as lost, before any more of it is read.
          ws.read_message_max(m_mostMessageBytes);
          ws.async_handshake(m_address.authority, m_address.target, then(&Link::open));
        },
        m_stream);
  }

  void open() {
    // A step under way can finish after the deadline has ended the connection.
    if (m_state != State::Connecting) return;
    m_state = State::Open;
    // Queued before the first read starts, so onOpen comes ahead of any message.
    m_reports.emplace_back([](Delegate& delegate, WebSocket* owner) { delegate.onOpen(owner); });
    read();
  }

  void read() {
    std::visit([this](auto& ws) { ws.async_read(m_incoming, transferThen(&Link::received)); },
               m_stream);
  }

  void received() {
    if (m_state != State::Open) return;
    const bool binary = std::visit([](auto& ws) { return ws.got_binary(); }, m_stream);
    // The message moves on as it was read: the delegate sees the very bytes, copied nowhere.
    auto bytes = std::make_shared<beast::flat_buffer>(std::exchange(m_incoming, {}));
    // std::function needs a closure that can be copied, hence the shared pointer. The view given
    // to the delegate points into this buffer and lasts no longer than the report.
    m_reports.emplace_back([bytes, binary](Delegate& delegate, WebSocket* owner) {
      const auto data = bytes->cdata();
      delegate.onMessage(owner, {{static_cast<const char*>(data.data()), data.size()}, binary});
    });
    // Messages 1 to 31 of a poll each start another read; the 32nd leaves that to the next poll.
    if (++m_messagesThisPoll < kMostMessagesAPoll) return read();
    m_isReadHeld = true;
  }

  void write() {
    std::visit(
        [this](auto& ws) {
          // The buffer only refers to the front string, which must stay until written() removes
          // it; a deque keeps it in place while send() appends.
          ws.async_write(asio::buffer(m_outgoing.front()), transferThen(&Link::written));
        },
        m_stream);
  }

  void written() {
    m_outgoing.pop_front();
    if (!m_outgoing.empty()) write();
  }

  std::function<void(error_code, size_t)> transferThen(void (Link::*step)()) {
    return [next = then(step)](error_code error, size_t) { next(error); };
  }

  void end(error_code error) {
    // Closing the socket fails whatever else is pending, and those errors come here too; the first
    // one counts.
    if (m_state == State::Ended) return;
    if (m_isCloseOverdue) error = asio::error::timed_out;
    if (error == beast::websocket::error::closed) {
      m_state = State::Ended;
      m_reports.emplace_back([](Delegate& delegate, WebSocket* owner) { delegate.onClose(owner); });
    } else {
      fail(m_state == State::Open ? Error::ConnectionLost : Error::ConnectionFailed,
           error.message());
    }
    socket().close(error);
  }

  void fail(Error error, const std::string& reason) {
    logWarning("WebSocket {}: {}", m_address.authority, reason);
    m_state = State::Ended;
    m_reports.emplace_back(
        [error](Delegate& delegate, WebSocket* owner) { delegate.onError(owner, error); });
  }

  Address m_address{};
  size_t m_mostMessageBytes;
  int m_messagesThisPoll = 0;
  bool m_isReadHeld = false;
  bool m_isClosing = false;
  bool m_isCloseOverdue = false;
  State m_state = State::Connecting;
  std::vector<Report> m_reports;
  beast::flat_buffer m_incoming;
  std::deque<std::string> m_outgoing;
  // Declared before the resolver, timer and stream built on it, so it outlives them; handlers
  // still pending are then destroyed without being called.
  asio::io_context m_io{1};
  tcp::resolver m_resolver{m_io};
  asio::steady_timer m_deadline{m_io};
  std::optional<asio::ssl::context> m_tls;
  std::variant<PlainStream, TlsStream> m_stream{std::in_place_type<PlainStream>, m_io};
};

WebSocket::WebSocket(Delegate& delegate, const std::string& url, size_t mostMessageBytes)
    : m_delegate(delegate), m_link(std::make_shared<Link>(url, mostMessageBytes)) {
  Scheduler::getInstance()->schedule(this, "poll", 0, [this](float) { poll(); });
}

// The scheduled function holds `this`, so it must go with the object.
WebSocket::~WebSocket() { Scheduler::getInstance()->unscheduleAll(this); }

void WebSocket::send(std::string_view bytes) { m_link->send(bytes); }

void WebSocket::poll() {
  // A report may destroy this WebSocket and its Link with it. The reports are in a vector apart
  // from both, so the loop can test `alive` and leave without touching a member.
  const std::weak_ptr<Link> alive = m_link;
  for (const Link::Report& report : m_link->poll()) {
    report(m_delegate, this);
    if (alive.expired()) return;
  }
}

}  // namespace engine
