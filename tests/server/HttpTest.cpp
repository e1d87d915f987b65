/*
 * Fetches the server's HTTP pages with the engine's own client: the version check, release
 * downloads, server lists and a route added by a feature. Client and server run in the same
 * thread, so `fetch` keeps pumping both until the answer has come.
 */
#include <fmt/format.h>
#include <rapidjson/document.h>

#include <limits>

#include "engine/net/HttpClient.h"
#include "tests/server/ServerTest.h"

namespace server {
namespace {

using testing::HasSubstr;

constexpr engine::HttpLimits kAnyLength{std::numeric_limits<size_t>::max(),
                                        std::chrono::minutes(1)};

// Runs while static objects are initialised, before any test starts a server. The handler gets
// what follows "/echo/" in the path; a failed `require` is answered with 404.
const bool kAdded = addFeature({.routes = {{"/echo/", [](World&, std::string_view rest) {
                                              require(!rest.empty(), "nothing to echo");
                                              return HttpReply{std::string(rest)};
                                            }}}});

class HttpTest : public ServerTest, public engine::Ref {
 protected:
  engine::HttpResponse fetch(const std::string& url) {
    std::optional<engine::HttpResponse> response;
    engine::HttpClient::getInstance()->get(this, url, kAnyLength,
                                           [&](const auto& got) { response = got; });
    while (!response) client.settle();
    return *response;
  }

  engine::HttpResponse get(std::string_view path) {
    return fetch(fmt::format("http://127.0.0.1:{}{}", server.port(), path));
  }

  rapidjson::Document checkVersion(const std::string& installed) {
    rapidjson::Document reply;
    reply.Parse(fetch(server.apis()["version_check_api"] + "ver/" + installed).body.c_str());
    return reply;
  }
};

TEST_F(HttpTest, OffersAReleaseToOtherVersionsOnly) {
  EXPECT_EQ(checkVersion("1.0")["update"].GetInt(), Release::Current);
  EXPECT_EQ(checkVersion("1.0").MemberCount(), 6u);

  server.publish(Release::of(Release::Patch, "1.1", "new.patch", "abc"));
  EXPECT_EQ(checkVersion("1.1")["update"].GetInt(), Release::Current);
  const rapidjson::Document offer = checkVersion("1.0");
  EXPECT_EQ(offer["update"].GetInt(), Release::Patch);
  // The content "abc" is 3 bytes long, and the digest below is its well-known MD5.
  EXPECT_EQ(offer["file_size"].GetInt(), 3);
  EXPECT_STREQ(offer["md5"].GetString(), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(fetch(offer["download_url"].GetString()).body, "abc");
  // "%2F" is an encoded slash: decoded, the path would climb out of the update folder.
  EXPECT_EQ(get("/update/..%2Froles.db").status, 404);
}

TEST_F(HttpTest, ListsServersThatLeadHere) {
  const std::string list = get("/servers/android/").body;
  for (const char* state : {"state=\"1\"", "state=\"2\"", "state=\"4\""}) {
    EXPECT_THAT(list, HasSubstr(state));
  }
  EXPECT_THAT(list, HasSubstr(server.gatewayUrl()));
}

TEST_F(HttpTest, AFeatureAddsARoute) {
  // The rest of the path is handed over whole, slashes included.
  EXPECT_EQ(get("/echo/1/2").body, "1/2");
  EXPECT_EQ(get("/echo/").status, 404);
}

}  // namespace
}  // namespace server
