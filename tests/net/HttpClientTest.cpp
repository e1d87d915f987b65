#include "engine/net/HttpClient.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/Scheduler.h"
#include "server/net/Listener.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

const std::string kLargeBody(3'000'000, 'x');

class Http : public testing::Test, server::Listener::Delegate {
 protected:
  struct Owner : Ref {};

  Http() { Ref::drainAutoreleasePool(); }

  std::string url(std::string_view target) const {
    return fmt::format("http://127.0.0.1:{}{}", m_listener.port(), target);
  }

  HttpClient::ResponseCallback keepResponse() {
    m_response.reset();
    return [this](const HttpResponse& response) { m_response = response; };
  }

  void runFrames(int most = 5000) {
    for (int frame = 0; frame < most && !m_response; ++frame) {
      Scheduler::getInstance()->update(0);
      m_listener.poll(1ms);
    }
  }

  HttpResponse get(const std::string& address) {
    m_client->get(m_owner, address, keepResponse());
    runFrames();
    return m_response.value();
  }

  HttpClient* m_client = HttpClient::getInstance();
  RefPtr<Owner> m_owner = make<Owner>();
  std::optional<HttpResponse> m_response;
  TemporaryFolder m_folder;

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
  EXPECT_EQ(echo.body, "/ver/1.0%20beta");
  EXPECT_EQ(get(url("/absent")).status, 404);
  EXPECT_EQ(get("http://127.0.0.1:1/").status, 0);
  EXPECT_EQ(get("").status, 0);
}

TEST_F(Http, SpeaksNothingButHttp) {
  m_folder.write("secret", "secret");
  EXPECT_EQ(get("file://" + (m_folder.path() / "secret").string()).body, "");
}

TEST_F(Http, NothingReachesAnOwnerThatIsGone) {
  m_client->download(m_owner, url("/large"), m_folder.path() / "file", nullptr, keepResponse());
  m_owner = nullptr;
  runFrames(50);
  EXPECT_FALSE(m_response);
  EXPECT_TRUE(std::filesystem::is_empty(m_folder.path()));
}

TEST_F(Http, ADownloadAppearsWholeOrNotAtAll) {
  double progress = 0;
  const auto download = [&](std::string_view target, const char* name) {
    const auto onProgress = [&](double total, double downloaded) { progress = downloaded / total; };
    m_client->download(m_owner, url(target), m_folder.path() / name, onProgress, keepResponse());
    runFrames();
    return m_response.value().succeeded();
  };
  EXPECT_FALSE(download("/absent", "file"));
  EXPECT_FALSE(download("/large", "no-folder/file"));
  EXPECT_TRUE(std::filesystem::is_empty(m_folder.path()));

  EXPECT_TRUE(download("/large", "file"));
  EXPECT_EQ(progress, 1);
  EXPECT_TRUE(m_folder.read("file") == kLargeBody);
}

}  // namespace
}  // namespace engine
