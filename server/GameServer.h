// The local server: the game's gateway and its HTTP services on one port, on the caller's thread.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "server/Options.h"
#include "server/core/ChatRelay.h"
#include "server/core/Gateway.h"
#include "server/core/Release.h"

namespace server {

class GameServer : private Listener::Delegate {
 public:
  // Listens at once. Throws std::runtime_error when it cannot, or cannot open its roles.
  explicit GameServer(const Options& options = {});

  // Serves what has come in, after waiting up to `patience` for something to come.
  void poll(std::chrono::milliseconds patience = {});

  uint16_t port() const { return m_listener.port(); }
  std::string gatewayUrl() const;
  // The entries of an api.xml that points here.
  std::map<std::string, std::string> apis() const;

  Realm& realm() { return m_realm; }
  // Who is signed in, and the faults that a test can ask for.
  Gateway& gateway() { return m_gateway; }

  void publish(Release release) { m_release = std::move(release); }

  // From now on the paths that begin with the prefix get this reply.
  void overrideHttp(const std::string& prefix, HttpReply reply);
  void stopOverriding(const std::string& prefix) { m_overrides.erase(prefix); }

  // Changes the stored roles, and sends what that pushes. A client is told nothing else.
  void edit(const std::function<void(World&)>& change);
  void editRole(uint32_t roleId, const std::function<void(Role&)>& change);
  // A copy of what is stored.
  Role role(uint32_t roleId);
  void push(uint32_t roleId, Packet packet);
  // Pushes the role, its heroes, bags and task anew, as after editRole().
  void refresh(uint32_t roleId);

 private:
  HttpReply onHttpGet(std::string_view host, std::string_view target) override;
  void onFrame(ConnectionId connection, std::string_view bytes) override;
  void onClosed(ConnectionId connection) override;

  HttpReply serveRoute(const Route& route, std::string_view target);

  std::string m_address;
  // Listening comes first, so that a port that is taken leaves no store behind.
  Listener m_listener;
  Realm m_realm;
  Gateway m_gateway{m_realm, m_listener};
  ChatRelay m_chat{m_listener};
  Release m_release;
  std::map<std::string, HttpReply> m_overrides;
};

}  // namespace server
