/*
 * Turns frames into calls on the realm, and the packets that result into frames. A session moves
 * through stages: a hello names its server, a login or a new role gives it a role id, and the
 * offline award request shows that its hub runs. Until then pushes for the role are held in the
 * session. Replies and pushes share one queue with due times, which is drained after each frame
 * and in update(), so delayed frames and keep-alives depend on update() being called regularly.
 */
#include "server/core/Gateway.h"

#include <charconv>

#include "engine/core/Log.h"
#include "protocol/MsgPackage.pb.h"
#include "protocol/PackFlag.h"
#include "server/core/ServerList.h"

namespace server {
namespace {

using engine::Clock;

constexpr double kKeepAliveSeconds = 30;

// handle() serves the login and the creation of a role itself, so their codes stand here and not
// with a feature. Without a code, a refusal that brings none of its own gets no reply.
std::optional<ReplyCode> failureOf(uint32_t type) {
  if (type == Msg_Player_Login_Req) return ReplyCode::AccountInUse;
  if (type == Msg_Create_Player_Req) return ReplyCode::CreateRoleFailed;
  const Request* request = findRequest(type);
  return request ? request->failure : std::nullopt;
}

void resendRole(Call& call) { call.reply(ReplyCode::LoginData, Realm::loginData(call.role)); }

// Whether the types held this one; if so, one of it is taken out.
bool takeOne(std::multiset<uint32_t>& types, uint32_t type) {
  const auto found = types.find(type);
  if (found == types.end()) return false;
  // Erasing by iterator removes a single copy. Erasing by value would remove them all, and two
  // calls of refuseNext() would then refuse just one request.
  types.erase(found);
  return true;
}

}  // namespace

bool Gateway::canRefuse(MsgType type) { return failureOf(type).has_value(); }

void Gateway::onFrame(ConnectionId connection, std::string_view frame) {
  // Used only on a connection's first frame, since try_emplace() leaves a session that exists as
  // it is.
  const Session fresh{.connection = connection,
                      .keepAliveAt = Clock::steadySeconds() + kKeepAliveSeconds};
  if (!accept(m_sessions.try_emplace(connection, fresh).first->second, frame)) {
    engine::logWarning("Server: dropping a client whose frame is malformed or out of turn");
    m_listener.close(connection);
  }
  // At once, so that the listener knows how far behind its client is before it reads on.
  sendDue();
}

bool Gateway::accept(Session& session, std::string_view frame) {
  if (frame.empty()) return false;
  const unsigned char flag = frame.front();
  const std::string_view payload = frame.substr(1);

  if (session.serverId == 0) {
    // The payload must be the server's number and nothing more: "12" is read to its end, but "12x"
    // stops at the x and is turned down.
    const char* end = payload.data() + payload.size();
    return flag == kHelloFrame &&
           std::from_chars(payload.data(), end, session.serverId).ptr == end &&
           isServerOpen(session.serverId);
  }

  MsgPackage request;
  if (flag == kAnswerFrame) {
    // An answer frame carries no package of its own, so it is handled and counted as a keep-alive
    // request.
    request.set_msg_type(CMD_KEEPALIVE);
  } else if (flag != kRequestFrame || !request.ParseFromArray(payload.data(), payload.size()) ||
             !MsgType_IsValid(request.msg_type())) {
    return false;
  }
  answer(session, request);
  return true;
}

void Gateway::answer(Session& session, const MsgPackage& request) {
  const uint32_t type = request.msg_type();
  ++m_requestCounts[type];
  if (takeOne(m_swallowed, type)) return;
  // The first sign that the hub runs. What was held goes first, since the award adds to it.
  if (type == Msg_Offline_Award_Req) {
    session.hubRuns = true;
    // The exchange empties the list first, so a later award request does not send the same packets
    // again.
    for (const Packet& packet : std::exchange(session.held, {})) send(session, packet);
  }

  std::optional<ReplyCode> failure;
  try {
    conclude(session, handle(session, request));
  } catch (const Refusal& refusal) {
    engine::logInfo("Server: {} refused: {}", MsgType_Name(type), refusal.what());
    // A code that the refusal carries goes before the one for the request's type. The throw has
    // skipped conclude(), so this code is sent in place of all replies.
    failure = refusal.code ? refusal.code : failureOf(type);
  } catch (const std::exception& error) {
    engine::logError("Server: {} failed: {}", MsgType_Name(type), error.what());
    failure = failureOf(type);
  }
  if (failure) send(session, *failure);
}

Realm::Outcome Gateway::handle(const Session& session, const MsgPackage& request) {
  const uint32_t type = request.msg_type();
  const std::string& body = request.msg_body();
  // Thrown before the realm is reached, so a refusal that a test asks for changes nothing that is
  // stored.
  if (takeOne(m_refusals, type)) throw Refusal("as a test asked");

  switch (type) {
    case Msg_Player_Login_Req:
      return m_realm.logIn(session.serverId, parseBody<gameproto::PBGetPlayerList>(body));
    case Msg_Create_Player_Req:
      return m_realm.createRole(session.serverId, parseBody<gameproto::ReqCreateRole>(body));
    case Msg_Get_Player_List_Info_Req: return m_realm.act(session.roleId, resendRole);
    // Before sign-in there is no role to act for, and act() would refuse the request, so a
    // keep-alive then yields an empty outcome.
    case CMD_KEEPALIVE:
      // A role that is heard from is not away, even if it asks for nothing.
      return session.roleId ? m_realm.act(session.roleId, [](Call&) {}) : Realm::Outcome{};
    default:
      const Request& known = need(findRequest(type), "not served");
      return m_realm.act(session.roleId, [&](Call& call) { known.handle(call, body); });
  }
}

void Gateway::conclude(Session& session, Realm::Outcome outcome) {
  // Replies are queued ahead of the pushes that the same request caused. The role id below is set
  // only by a login or a new role; other requests end at the next line.
  for (const Packet& reply : outcome.replies) send(session, reply);
  if (outcome.roleId == 0) return deliver(outcome.pushes);

  // What the sign-in pushed to the arriving role itself (a new day's greeting, its mail) waits
  // for its hub with the rest; an earlier connection of that role hears nothing more.
  session.roleId = 0;
  // With this session's own id cleared, the search can find only another connection. Otherwise a
  // client that signs in twice on one connection would be told that it was forced offline.
  logOff(outcome.roleId);
  session.roleId = outcome.roleId;
  session.hubRuns = false;
  session.held = std::move(outcome.forHub);
  // Must follow the lines above: the role's own pushes then find this session and join the end of
  // `held`, behind what the features left for the hub.
  deliver(outcome.pushes);
}

void Gateway::deliver(const std::vector<World::Push>& pushes) {
  for (const auto& [roleId, packet] : pushes) {
    Session* session = sessionOf(roleId);
    // A push to a role that is not signed in is dropped here.
    if (!session) continue;
    session->hubRuns ? send(*session, packet) : session->held.push_back(packet);
  }
}

void Gateway::send(const Session& session, const Packet& packet) {
  MsgPackage envelope;
  envelope.set_msg_res_code(static_cast<uint32_t>(packet.code));
  envelope.set_msg_body_len(packet.body ? packet.body->size() : 0);
  if (packet.body) envelope.set_msg_body(*packet.body);
  const double due = Clock::steadySeconds() + m_replyDelay;
  if (!m_interceptor) {
    m_outgoing.push_back({due, session.connection, envelope.SerializeAsString()});
    return;
  }
  Interceptor::Passage passage =
      m_interceptor->pass(session.connection, packet, envelope.SerializeAsString());
  for (std::string& frame : passage.frames) {
    m_outgoing.push_back({due, session.connection, std::move(frame)});
  }
  // Has the same due time as the frames and stands behind them, so the queue reaches them first.
  if (passage.close) m_outgoing.push_back({due, session.connection, {}, true});
}

void Gateway::sendDue() {
  const double time = Clock::steadySeconds();
  // Stops at the first frame that is not yet due, which keeps the order of sending. If the delay
  // falls from 2 seconds to 0, a new frame still waits behind the older ones.
  for (; !m_outgoing.empty() && m_outgoing.front().due <= time; m_outgoing.pop_front()) {
    Outgoing& next = m_outgoing.front();
    if (next.close) {
      m_listener.close(next.connection);
    } else {
      m_listener.send(next.connection, std::move(next.frame), Listener::FrameKind::Binary);
    }
  }
}

void Gateway::update() {
  sendDue();
  const double time = Clock::steadySeconds();
  for (auto& [connection, session] : m_sessions) {
    if (time < session.keepAliveAt) continue;
    // Counted from now and not from the time missed, so a late update() sends one ping and not a
    // burst. Pings go straight to the listener, past the reply delay and the interceptor.
    session.keepAliveAt = time + kKeepAliveSeconds;
    m_listener.send(connection, "ping", Listener::FrameKind::Text);
  }
}

Gateway::Session* Gateway::sessionOf(uint32_t roleId) {
  for (auto& [connection, session] : m_sessions) {
    // Sessions that are signed out have role id 0, so a search for 0 must find none of them.
    if (roleId != 0 && session.roleId == roleId) return &session;
  }
  return nullptr;
}

std::vector<uint32_t> Gateway::signedInRoles() const {
  std::vector<uint32_t> roles;
  for (const auto& [connection, session] : m_sessions) {
    if (session.roleId) roles.push_back(session.roleId);
  }
  return roles;
}

void Gateway::logOff(uint32_t roleId) {
  Session* session = sessionOf(roleId);
  if (!session) return;
  session->roleId = 0;
  session->held.clear();
  // Sent directly and not through deliver(), which would no longer find the session by its role.
  // Only the connection is needed here.
  send(*session, ReplyCode::ForcedOffline);
}

void Gateway::cutConnections() {
  for (const auto& [connection, session] : m_sessions) m_listener.close(connection);
}

int Gateway::requestCount(MsgType type) const {
  const int* count = findRow(m_requestCounts, type);
  return count ? *count : 0;
}

}  // namespace server
