// Each input is a frame from the server, handed to the socket client of a veteran's game: through
// the reply models and the player state to the hub and the screens open on it. The game also goes
// on talking to its own server meanwhile, as it would.
//
// With IDLE_RPG_RECORD=FOLDER it plays the tour of every screen instead, and keeps the first frame
// of each reply code in that folder: the corpus that the fuzzer starts from.
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "drive/Driver.h"
#include "drive/Nodes.h"
#include "drive/Script.h"
#include "engine/Prelude.h"
#include "net/KZSocketClient.h"
#include "server/GameServer.h"
#include "tests/support/Tour.h"

namespace {

// Enough for what a reply starts to play out, and little enough to try many.
constexpr int kFramesAfterAnInput = 2;
// Popups that the replies raise pile up; beyond this many nodes the game starts again.
constexpr int kMostNodes = 20'000;
// A frame larger than this says little more than a smaller one of the same code.
constexpr size_t kLargestRecorded = 24 * 1024;

// Keeps the first frame of each reply code that is not too large.
class Recorder : public server::Gateway::Interceptor {
 public:
  explicit Recorder(std::filesystem::path folder) : m_folder(std::move(folder)) {
    std::filesystem::create_directories(m_folder);
  }

  Passage pass(server::ConnectionId, const server::Packet& packet, std::string frame) override {
    const auto code = static_cast<uint32_t>(packet.code);
    if (frame.size() <= kLargestRecorded && m_codes.insert(code).second) {
      std::ofstream(m_folder / fmt::format("reply-{}", code), std::ios::binary) << frame;
    }
    return {{std::move(frame)}};
  }

 private:
  std::filesystem::path m_folder;
  std::set<uint32_t> m_codes;
};

drive::Driver& driver() {
  static drive::Driver* const instance = new drive::Driver(drive::Options{.veteran = true});
  return *instance;
}

void record(const char* folder) {
  Recorder recorder(folder);
  std::ostringstream ignored;
  for (const std::string& line : tests::tourOfEveryScreen()) {
    // Coming back later starts a server, and a gateway, anew.
    driver().game().server().gateway().intercept(&recorder);
    std::istringstream script(line);
    drive::runScript(driver(), script, ignored);
  }
  driver().game().server().gateway().intercept(nullptr);
}

// The hub, with the idle fight beneath the town and the arena open over it.
void openScreens() {
  driver().login();
  driver().tap("Association_Bg");
  driver().tap("Button_MainMap_11");
  driver().until("view_pvp_kz");
}

bool hubIsGone() {
  return Director::getInstance()->hasEnded() || !driver().shows("MainScene") ||
         drive::countNodes(*runningScene()) > kMostNodes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setLogLevel(LogLevel::Error);
  if (const char* folder = std::getenv("IDLE_RPG_RECORD")) {
    record(folder);
    std::exit(0);
  }
  openScreens();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const engine::WebSocket::Message frame{{reinterpret_cast<const char*>(data), size}, true};
  KZSocketClient::getInstance()->onMessage(nullptr, frame);
  driver().step(kFramesAfterAnInput);
  if (hubIsGone()) {
    // Logged off, say: the player signs in again.
    driver().game().quit();
    openScreens();
  }
  return 0;
}
