/*
 * Runs the game's server on one port, with HTTP for versions, server lists and routes, and
 * WebSocket frames for the chat relay and the gateway. Work on the world goes through edit(),
 * whose transaction returns the packets that the gateway then delivers. Nothing moves by itself:
 * the owner has to keep calling poll().
 */
#include "server/GameServer.h"

#include "engine/core/Log.h"
#include "server/core/ServerList.h"

namespace server {
namespace {

constexpr std::string_view kVersionPath = "/version/ver/";
constexpr std::string_view kServerListPath = "/servers/";

}  // namespace

GameServer::GameServer(const Options& options)
    : m_address(options.address),
      m_listener(*this, options.address, options.port),
      m_realm(options) {}

void GameServer::poll(std::chrono::milliseconds patience) {
  m_listener.poll(patience);
  m_gateway.update();
  // This pass does not wait; it gives the listener another turn after the gateway's update.
  m_listener.poll({});
}

std::string GameServer::gatewayUrl() const { return fmt::format("ws://{}:{}/", m_address, port()); }

std::map<std::string, std::string> GameServer::apis() const {
  const std::string root = fmt::format("http://{}:{}", m_address, port());
  // Only the root is filled in here. The %s and %d stay in the text as places for the values of a
  // request.
  return {{"version_check_api", root + "/version/"},
          {"server_list_api", root + "/servers/%s/%s"},
          {"ranking_api", root + "/rankings/%d/%d"},
          {"chat_relay_api", gatewayUrl()}};
}

void GameServer::overrideHttp(const std::string& prefix, HttpReply reply) {
  // A second reply for the same prefix replaces the first.
  m_overrides[prefix] = std::move(reply);
}

void GameServer::edit(const std::function<void(World&)>& change) {
  m_gateway.deliver(m_realm.transact(change).pushes);
}

void GameServer::editRole(uint32_t roleId, const std::function<void(Role&)>& change) {
  edit([&](World& world) { change(need(world.findRole(roleId), "no such role")); });
}

// The copy is made inside a transaction; changing it leaves the stored role as it was.
Role GameServer::role(uint32_t roleId) {
  Role copy;
  editRole(roleId, [&copy](Role& stored) { copy = stored; });
  return copy;
}

void GameServer::push(uint32_t roleId, Packet packet) {
  m_gateway.deliver({{roleId, std::move(packet)}});
}

void GameServer::refresh(uint32_t roleId) {
  // Sends the role's stored state again as login data, for instance after editRole() has changed
  // it.
  Role stored = role(roleId);
  push(roleId, {ReplyCode::LoginData, Realm::loginData(stored)});
}

HttpReply GameServer::onHttpGet(std::string_view host, std::string_view target) {
  // Overrides are tried first, so they can stand in for any reply below. An empty prefix would
  // match every target.
  for (const auto& [prefix, reply] : m_overrides) {
    if (target.starts_with(prefix)) return reply;
  }
  if (target.starts_with(kVersionPath)) {
    // For "/version/ver/1.2" the release is asked about "1.2".
    return m_release.describe(host, target.substr(kVersionPath.size()));
  }
  // While the release is Current there is nothing to download, and the target falls through to the
  // routes.
  if (target == Release::kDownloadPath && m_release.kind != Release::Current) {
    return {m_release.content, "application/octet-stream"};
  }
  if (target.starts_with(kServerListPath)) return serverList(host);
  const Route* route = findRoute(target);
  return route ? serveRoute(*route, target) : HttpReply::notFound();
}

HttpReply GameServer::serveRoute(const Route& route, std::string_view target) {
  try {
    HttpReply reply;
    // The route sees only what follows its prefix. Packets that its change causes are delivered
    // before the reply is returned.
    edit([&](World& world) { reply = route.handle(world, target.substr(route.prefix.size())); });
    return reply;
  } catch (const Refusal&) {
    // A refusal looks like an unknown address to the client, while other exceptions are logged and
    // answered with 500. Neither gets out to the listener.
    return HttpReply::notFound();
  } catch (const std::exception& error) {
    engine::logError("Server: {} failed: {}", route.prefix, error.what());
    return {"Internal error\n", "text/plain", 500};
  }
}

void GameServer::onFrame(ConnectionId connection, std::string_view bytes) {
  // Both services share the port, so the frame itself tells which of them it is for.
  if (ChatRelay::isRelayFrame(bytes)) return m_chat.onFrame(connection, bytes);
  m_gateway.onFrame(connection, bytes);
}

void GameServer::onClosed(ConnectionId connection) {
  // A connection is not tied to one service, so both are told that it has gone.
  m_chat.onClosed(connection);
  m_gateway.onClosed(connection);
}

}  // namespace server
