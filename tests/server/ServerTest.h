// A local server on the virtual clock, with one role signed in and its hub running.
#pragma once

#include <gmock/gmock.h>

#include "tests/server/TestClient.h"

namespace server {

class ServerTest : public testing::Test {
 protected:
  static constexpr int64_t kNoonOfMarch10 = 1'741'608'000;

  explicit ServerTest(const Options& options = {.veteran = true}) : server(options) {
    engine::Clock::useVirtualTime(kNoonOfMarch10);
    roleId = client.enterAs("Tester");
  }

  template <class... Body>
  Reply ask(MsgType type, const Body&... body) {
    return client.ask(type, body...);
  }

  // A copy of the role as it is stored now.
  Role role() { return server.role(roleId); }
  void edit(const std::function<void(Role&)>& change) { server.editRole(roleId, change); }

  GameServer server;
  TestClient client{server};
  uint32_t roleId = 0;
};

}  // namespace server
