// A client that sends request after request and reads none of the replies must neither keep the
// server from the other players nor fill its memory.
#include <sys/resource.h>
#include <sys/socket.h>

#include <atomic>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/websocket.hpp>
#include <filesystem>
#include <set>
#include <thread>

#include "protocol/PackFlag.h"
#include "tests/server/TestClient.h"
#include "tests/support/HeapInUse.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using boost::system::error_code;

std::string requestFrame(MsgType type, const std::string& body = {}) {
  MsgPackage envelope;
  envelope.set_msg_type(type);
  envelope.set_msg_body(body);
  return static_cast<char>(kRequestFrame) + envelope.SerializeAsString();
}

// A player on a thread of its own, over a real socket, as the server's other clients are: it
// makes a role, then plays. The server is polled on the test's thread meanwhile.
class Peer {
 public:
  Peer(uint16_t port, const std::string& name, std::function<void(Peer&)> play)
      : m_thread([this, port, name, play = std::move(play)] { run(port, name, play); }) {}

  ~Peer() {
    m_stopping = true;
    if (const int socket = m_socket; socket >= 0) ::shutdown(socket, SHUT_RDWR);
    m_thread.join();
  }

  bool stopping() const { return m_stopping; }
  // Once its role is made.
  bool ready() const { return m_ready; }
  bool ended() const { return m_ended; }
  // From asking for the role to its creation, in wall time.
  double creationSeconds() const { return m_creationSeconds; }

  void send(const std::string& frame) { m_stream->write(asio::buffer(frame)); }

  // The code of the next reply; keep-alives are let by.
  ReplyCode receive() {
    beast::flat_buffer frame;
    do {
      frame.clear();
      m_stream->read(frame);
    } while (!m_stream->got_binary());
    return static_cast<ReplyCode>(
        parseBody<MsgPackage>(beast::buffers_to_string(frame.data())).msg_res_code());
  }

 private:
  void run(uint16_t port, const std::string& name, const std::function<void(Peer&)>& play) {
    try {
      asio::io_context io;
      beast::websocket::stream<asio::ip::tcp::socket> stream(io);
      m_stream = &stream;
      stream.next_layer().connect({asio::ip::make_address("127.0.0.1"), port});
      m_socket = stream.next_layer().native_handle();
      stream.handshake("127.0.0.1", "/");
      stream.binary(true);
      send(std::string{static_cast<char>(kHelloFrame), '1'});

      gameproto::ReqCreateRole role;
      role.set_account(name);
      role.set_role_name(name);
      role.set_icon(1);
      role.set_sex(1);
      const Clock::time_point asked = Clock::now();
      send(requestFrame(Msg_Create_Player_Req, role.SerializeAsString()));
      const ReplyCode created = receive();
      m_creationSeconds = Seconds(Clock::now() - asked).count();
      if (created == ReplyCode::RoleCreated) {
        m_ready = true;
        play(*this);
      }
    } catch (const boost::system::system_error&) {
      // Dropped by the server, or stopped by the test.
    }
    m_ended = true;
  }

  beast::websocket::stream<asio::ip::tcp::socket>* m_stream = nullptr;
  std::atomic<int> m_socket = -1;
  std::atomic<double> m_creationSeconds = 0;
  std::atomic<bool> m_ready = false;
  std::atomic<bool> m_stopping = false;
  std::atomic<bool> m_ended = false;
  std::thread m_thread;
};

// The most heap in use while it lives, sampled a few hundred times a second.
class HeapPeak {
 public:
  HeapPeak()
      : m_thread([this](const std::stop_token& stop) {
          while (!stop.stop_requested()) {
            size_t seen = m_peak;
            const size_t now = heapInUse();
            while (now > seen && !m_peak.compare_exchange_weak(seen, now)) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
          }
        }) {}

  size_t bytes() const { return m_peak; }

 private:
  std::atomic<size_t> m_peak = heapInUse();
  std::jthread m_thread;
};

TEST(FloodTest, AClientThatNeverReadsHoldsUpNoOtherPlayerAndFillsNoMemory) {
  constexpr int kFloodRequests = 300'000;
  constexpr int kRoleRequests = 10;
  constexpr auto kBetweenRequests = std::chrono::milliseconds(100);
  constexpr auto kPatience = std::chrono::milliseconds(10);
  constexpr double kPromptSeconds = 0.5;
  constexpr size_t kBoundedBytes = 32 << 20;

  GameServer server({});
  const auto pollUntil = [&](const std::function<bool()>& done) {
    for (const Clock::time_point start = Clock::now();
         !done() && Clock::now() - start < std::chrono::minutes(5);) {
      server.poll(kPatience);
    }
  };
  const size_t heapBefore = heapInUse();
  const HeapPeak heap;

  std::atomic<int> flooded = 0;
  const Peer flooder(server.port(), "Flood", [&](Peer& self) {
    const std::string ask = requestFrame(Msg_Get_Player_List_Info_Req);
    for (; flooded < kFloodRequests && !self.stopping(); ++flooded) self.send(ask);
    // Closing would tell the server to forget the rest.
    while (!self.stopping()) std::this_thread::sleep_for(kPatience);
  });
  pollUntil([&] { return flooder.ready() || flooder.ended(); });
  ASSERT_TRUE(flooder.ready());
  // Long enough for its requests to fill the socket.
  std::this_thread::sleep_for(kBetweenRequests);

  std::vector<double> answeredIn;
  const Peer player(server.port(), "Player", [&](Peer& self) {
    answeredIn.push_back(self.creationSeconds());
    for (int request = 0; request < kRoleRequests; ++request) {
      const Clock::time_point asked = Clock::now();
      self.send(requestFrame(Msg_Get_Player_List_Info_Req));
      while (self.receive() != ReplyCode::LoginData) {
      }
      answeredIn.push_back(Seconds(Clock::now() - asked).count());
      std::this_thread::sleep_for(kBetweenRequests);
    }
  });
  pollUntil([&] { return player.ended(); });

  ASSERT_EQ(answeredIn.size(), kRoleRequests + 1);
  const double slowest = std::ranges::max(answeredIn);
  const double grownMegabytes = (heap.bytes() - heapBefore) / double(1 << 20);
  testing::Test::RecordProperty("slowest_role_request_ms", std::to_string(slowest * 1000));
  testing::Test::RecordProperty("heap_growth_mb", std::to_string(grownMegabytes));
  testing::Test::RecordProperty("flood_requests_sent", std::to_string(flooded));
  EXPECT_LT(slowest, kPromptSeconds);
  EXPECT_LT(heap.bytes() - heapBefore, kBoundedBytes) << grownMegabytes << " MB";
}

double cpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](timeval time) { return time.tv_sec + time.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The limit on descriptors under which exactly `free` numbers are not in use, the one that reads
// the folder not counted.
rlim_t limitLeaving(int free) {
  std::set<int> used;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    if (!std::filesystem::read_symlink(entry.path()).string().ends_with("/fd")) {
      used.insert(std::stoi(entry.path().filename().string()));
    }
  }
  int limit = 0;
  for (; free > 0 || used.contains(limit); ++limit) free -= used.contains(limit) ? 0 : 1;
  return limit;
}

// The server may accept two sockets more, and three are held against it: one silent, one that
// drips a header that never ends, one that waits its turn. A player comes after them.
TEST(FloodTest, SpentDescriptorsCostNoCpuAndHeldSocketsKeepNoPlayerOut) {
  constexpr auto kPatience = std::chrono::milliseconds(10);
  constexpr double kMostBusy = 0.2;  // of each second
  constexpr double kMostSecondsToGetIn = 8;
  constexpr auto kDrip = std::chrono::milliseconds(100);
  GameServer server({});
  const asio::ip::tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), server.port());
  asio::io_context io;
  beast::websocket::stream<asio::ip::tcp::socket> player(io);
  player.next_layer().open(asio::ip::tcp::v4());

  // With no descriptor left the sanitizer cannot read the objects whose types it checks, and takes
  // them to be broken; it checks a type once. So a first player comes and goes while descriptors
  // are to be had, and the second one's thread starts then too.
  {
    beast::websocket::stream<asio::ip::tcp::socket> first(io);
    first.next_layer().connect(endpoint);
    std::atomic<bool> done = false;
    std::thread knocking([&] {
      error_code error;
      first.handshake("127.0.0.1", "/", error);
      done = true;
    });
    while (!done) server.poll(kPatience);
    knocking.join();
    error_code ignored;
    first.next_layer().close(ignored);
    server.poll(kPatience);
  }
  std::atomic<bool> running = false;
  std::atomic<bool> connected = false;
  std::atomic<bool> inside = false;
  std::thread playing([&] {
    running = true;
    running.notify_one();
    connected.wait(false);
    error_code error;
    player.handshake("127.0.0.1", "/", error);
    inside = !error;
  });
  running.wait(false);

  rlimit usual{};
  getrlimit(RLIMIT_NOFILE, &usual);
  constexpr int kHeld = 3;
  rlimit tight = usual;
  tight.rlim_cur = limitLeaving(kHeld + 2);
  if (setrlimit(RLIMIT_NOFILE, &tight) != 0) {
    connected = true;
    connected.notify_one();
    playing.join();
    FAIL() << "cannot lower the limit of descriptors";
  }
  std::vector<asio::ip::tcp::socket> held;
  for (int i = 0; i < kHeld; ++i) held.emplace_back(io).connect(endpoint);
  player.next_layer().connect(endpoint);
  connected = true;
  connected.notify_one();

  held[1].non_blocking(true);
  error_code ignored;
  asio::write(held[1], asio::buffer(std::string_view("GET / HTTP/1.1\r\nX-Long: ")), ignored);

  const Clock::time_point start = Clock::now();
  const double cpuAtStart = cpuSeconds();
  double busyFirstSecond = -1;
  for (Clock::time_point dripped = start;
       !inside && Clock::now() - start < Seconds(kMostSecondsToGetIn);) {
    server.poll(kPatience);
    if (Clock::now() - dripped >= kDrip) {
      asio::write(held[1], asio::buffer(std::string_view("x")), ignored);
      dripped = Clock::now();
    }
    if (busyFirstSecond < 0 && Clock::now() - start >= Seconds(1)) {
      busyFirstSecond = cpuSeconds() - cpuAtStart;
    }
  }
  const double waited = Seconds(Clock::now() - start).count();
  setrlimit(RLIMIT_NOFILE, &usual);
  if (!inside) player.next_layer().close(ignored);
  playing.join();

  testing::Test::RecordProperty("cpu_seconds_in_first_second", std::to_string(busyFirstSecond));
  testing::Test::RecordProperty("seconds_to_get_in", std::to_string(waited));
  EXPECT_GE(busyFirstSecond, 0);
  EXPECT_LT(busyFirstSecond, kMostBusy);
  EXPECT_TRUE(inside) << "after " << waited << " s";
  char byte = 0;
  error_code dropped;
  held[1].read_some(asio::buffer(&byte, 1), dropped);
  EXPECT_TRUE(dropped && dropped != asio::error::would_block) << dropped.message();
}

}  // namespace
}  // namespace server
