/*
 * Drives the HTTP client against loopback servers and checks what its callback reports and what
 * its downloads leave on disk. Ordinary requests go to a listener that the fixture polls on the
 * test's own thread, in turn with the Scheduler; huge or dripping replies come from a peer that
 * sends on a thread of its own. A test starts a request with keepResponse(), which clears the last
 * response, and then runs frames until the new one is stored. A request that gets no complete
 * reply is expected to report status 0, whereas a 404 keeps its status.
 */
#include "engine/net/HttpClient.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "engine/core/Scheduler.h"
#include "server/net/Listener.h"
#include "tests/net/LoopbackPeer.h"
#include "tests/net/Memory.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

const std::string kLargeBody(3'000'000, 'x');
constexpr auto kAnyWhile = std::chrono::minutes(1);
constexpr size_t kAnyLength = std::numeric_limits<size_t>::max();

HttpLimits within(size_t mostBytes) { return {mostBytes, kAnyWhile}; }

// Answers one request with a body of 400 MB, sent for as long as the client reads it, or, when
// it drips, one byte at a time with a pause between.
class HugeReply {
 public:
  // 419,430,400 bytes, a hundred times the 4 MB bound used below, so a client that reads on past
  // its bound shows plainly in sent().
  static constexpr size_t kAnnounced = size_t{400} << 20;
  static constexpr auto kDripPause = std::chrono::milliseconds(100);

  explicit HugeReply(bool drips = false) : m_drips(drips) {}

  std::string url() const { return fmt::format("http://127.0.0.1:{}/huge", m_peer.port()); }
  size_t sent() const { return m_sent; }

 private:
  void serve(int connection) {
    std::string request(4096, '\0');
    if (recv(connection, request.data(), request.size(), 0) <= 0) return;
    const std::string header =
        fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n", kAnnounced);
    send(connection, header.data(), header.size(), MSG_NOSIGNAL);
    const std::string chunk(m_drips ? 1 : 64 * 1024, '{');
    while (m_sent < kAnnounced) {
      const ssize_t count = send(connection, chunk.data(), chunk.size(), MSG_NOSIGNAL);
      // Once the client has closed, send() fails and the loop ends; MSG_NOSIGNAL makes that a
      // return value rather than a SIGPIPE, which would kill the test process.
      if (count <= 0) break;
      m_sent += count;
      if (m_drips) std::this_thread::sleep_for(kDripPause);
    }
    shutdown(connection, SHUT_WR);
  }

  bool m_drips;
  std::atomic<size_t> m_sent = 0;
  // Declared last, so that its thread starts after m_drips and m_sent are set and is joined before
  // they are destroyed.
  LoopbackPeer m_peer{[this](int connection) { serve(connection); }};
};

class Http : public testing::Test, server::Listener::Delegate {
 protected:
  struct Owner : Ref {};

  // The body runs after the member initialisers, so m_owner already exists when the pool is
  // drained.
  Http() { Ref::drainAutoreleasePool(); }

  std::string url(std::string_view target) const {
    return fmt::format("http://127.0.0.1:{}{}", m_listener.port(), target);
  }

  // Clearing here, as the arguments of the request are evaluated, keeps runFrames() from stopping
  // at once on the response of an earlier request.
  HttpClient::ResponseCallback keepResponse() {
    m_response.reset();
    return [this](const HttpResponse& response) { m_response = response; };
  }

  // Client and listener take turns on one thread, so a request advances only while this loop runs.
  // It stops at the first response, or after `most` rounds if none comes.
  void runFrames(int most = 5000) {
    for (int frame = 0; frame < most && !m_response; ++frame) {
      Scheduler::getInstance()->update(0);
      m_listener.poll(1ms);
      m_mostResident = std::max(m_mostResident, residentBytes());
    }
  }

  HttpResponse get(const std::string& address, size_t mostBytes = kAnyLength) {
    m_client->get(m_owner, address, within(mostBytes), keepResponse());
    runFrames();
    // Throws if no response came within the rounds, which fails the test instead of hanging it.
    return m_response.value();
  }

  HttpClient* m_client = HttpClient::getInstance();
  RefPtr<Owner> m_owner = make<Owner>();
  std::optional<HttpResponse> m_response;
  TemporaryFolder m_folder;
  size_t m_mostResident = 0;

 private:
  server::HttpReply onHttpGet(std::string_view, std::string_view target) override {
    if (target == "/absent") return server::HttpReply::notFound();
    return {target == "/large" ? kLargeBody : std::string(target)};
  }
  void onFrame(server::ConnectionId, std::string_view) override { FAIL(); }
  void onClosed(server::ConnectionId) override {}

  server::Listener m_listener{*this, "127.0.0.1", 0};
};

TEST_F(Http, ReportsTheReplyOrItsAbsence) {
  const HttpResponse echo = get(url("/ver/1.0 beta"));
  EXPECT_TRUE(echo.succeeded());
  // The listener echoes the target as it received it, so this shows the space escaped on the way
  // out.
  EXPECT_EQ(echo.body, "/ver/1.0%20beta");
  EXPECT_EQ(get(url("/absent")).status, 404);
  EXPECT_EQ(get("http://127.0.0.1:1/").status, 0);
  EXPECT_EQ(get("").status, 0);
}

TEST_F(Http, SpeaksNothingButHttp) {
  // The file exists and has content, so an empty body means that the scheme was refused, not that
  // there was nothing to read.
  m_folder.write("secret", "secret");
  EXPECT_EQ(get("file://" + (m_folder.path() / "secret").string()).body, "");
}

TEST_F(Http, NothingReachesAnOwnerThatIsGone) {
  m_client->download(m_owner, url("/large"), m_folder.path() / "file", within(kAnyLength), nullptr,
                     keepResponse());
  // The owner goes before any frame has run. No response is expected, so the loop below runs all
  // its rounds; hence the small number.
  m_owner = nullptr;
  runFrames(50);
  EXPECT_FALSE(m_response);
  EXPECT_TRUE(std::filesystem::is_empty(m_folder.path()));
}

TEST_F(Http, ADownloadAppearsWholeOrNotAtAll) {
  double progress = 0;
  const auto download = [&](std::string_view target, const char* name) {
    const auto onProgress = [&](double total, double downloaded) { progress = downloaded / total; };
    // The bound is exactly the length of the large body, which must still pass.
    m_client->download(m_owner, url(target), m_folder.path() / name, within(kLargeBody.size()),
                       onProgress, keepResponse());
    runFrames();
    return m_response.value().succeeded();
  };
  EXPECT_FALSE(download("/absent", "file"));
  EXPECT_FALSE(download("/large", "no-folder/file"));
  EXPECT_TRUE(std::filesystem::is_empty(m_folder.path()));

  EXPECT_TRUE(download("/large", "file"));
  EXPECT_EQ(progress, 1);
  // Compared inside EXPECT_TRUE so that a mismatch does not print two bodies of 3 MB.
  EXPECT_TRUE(m_folder.read("file") == kLargeBody);
}

TEST_F(Http, AReplyEndsAtItsBound) {
  EXPECT_TRUE(get(url("/large"), kLargeBody.size()).succeeded());
  // One byte less than the body, 2,999,999, turns success into status 0, and the part already read
  // is not handed over.
  const HttpResponse cut = get(url("/large"), kLargeBody.size() - 1);
  EXPECT_EQ(cut.status, 0);
  EXPECT_TRUE(cut.body.empty());

  m_client->download(m_owner, url("/large"), m_folder.path() / "file",
                     within(kLargeBody.size() - 1), nullptr, keepResponse());
  runFrames();
  EXPECT_EQ(m_response.value().status, 0);
  EXPECT_TRUE(std::filesystem::is_empty(m_folder.path()));
}

TEST_F(Http, AHugeReplyIsNeitherHeldNorReadToTheEnd) {
  constexpr size_t kBound = size_t{4} << 20;
  for (const bool isDownload : {false, true}) {
    SCOPED_TRACE(isDownload ? "download" : "reply");
    const HugeReply huge;
    const size_t before = residentBytes();
    // Starting from `before` keeps the unsigned difference below from wrapping if the process
    // shrinks.
    m_mostResident = before;
    if (isDownload) {
      m_client->download(m_owner, huge.url(), m_folder.path() / "file", within(kBound), nullptr,
                         keepResponse());
    } else {
      m_client->get(m_owner, huge.url(), within(kBound), keepResponse());
    }
    runFrames(50'000);
    EXPECT_EQ(m_response.value().status, 0);
    EXPECT_TRUE(m_response->body.empty());
    // Up to 40 MB for a bound of 4 MB: the peer also counts bytes that sit in socket buffers and
    // were never read by the client.
    EXPECT_LT(huge.sent(), HugeReply::kAnnounced / 10);
    EXPECT_LT(m_mostResident - before, size_t{64} << 20);
    EXPECT_TRUE(std::filesystem::is_empty(m_folder.path()));
  }
}

// Never stalled, so only a deadline ends it; then its connection goes too.
TEST_F(Http, ADrippingReplyEndsAtItsDeadline) {
  constexpr auto kDeadline = std::chrono::seconds(1);
  for (const bool isDownload : {false, true}) {
    SCOPED_TRACE(isDownload ? "download" : "reply");
    const HugeReply drip(true);
    const auto start = std::chrono::steady_clock::now();
    if (isDownload) {
      m_client->download(m_owner, drip.url(), m_folder.path() / "file", {kAnyLength, kDeadline},
                         nullptr, keepResponse());
    } else {
      m_client->get(m_owner, drip.url(), {kAnyLength, kDeadline}, keepResponse());
    }
    while (!m_response && std::chrono::steady_clock::now() - start < 4 * kDeadline) runFrames(1);
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(m_response);
    EXPECT_EQ(m_response->status, 0);
    EXPECT_GE(took, kDeadline);
    EXPECT_LT(took, kDeadline + 1s);
    EXPECT_TRUE(std::filesystem::is_empty(m_folder.path()));
    const size_t sentAtTheEnd = drip.sent();
    std::this_thread::sleep_for(4 * HugeReply::kDripPause);
    // Four pauses would let about four more bytes out on an open connection. One is allowed, since
    // a send can still succeed just as the client closes.
    EXPECT_LE(drip.sent(), sentAtTheEnd + 1) << "the connection is still read";
  }
}

}  // namespace
}  // namespace engine
