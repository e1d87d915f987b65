// The game connections: reads their frames, has the realm answer, and sends replies and pushes.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <vector>

#include "server/core/Realm.h"
#include "server/net/Listener.h"

class MsgPackage;

namespace server {

class Gateway {
 public:
  Gateway(Realm& realm, Listener& listener) : m_realm(realm), m_listener(listener) {}

  void onFrame(ConnectionId connection, std::string_view frame);
  void onClosed(ConnectionId connection) { m_sessions.erase(connection); }

  // Sends the frames that are due, and the keep-alives.
  void update();

  void deliver(const std::vector<World::Push>& pushes);

  // In the order of their connections.
  std::vector<uint32_t> signedInRoles() const;
  // Tells the role's client so, and leaves its connection open but signed out.
  void logOff(uint32_t roleId);

  // Faults, for tests.
  void cutConnections();
  void refuseNext(MsgType type) { m_refusals.insert(type); }
  void refuseNothing() { m_refusals.clear(); }
  // Whether a refusal of that request has a reply; the others are always answered.
  static bool canRefuse(MsgType type);
  void setReplyDelay(double seconds) { m_replyDelay = seconds; }
  // The next request of that type is counted, and then lost, as if on its way.
  void swallowNext(MsgType type) { m_swallowed.insert(type); }

  // How many requests of that type have come in.
  int requestCount(MsgType type) const;

  // Sees every reply and push as it goes out, and sends what it likes in its place: a test's
  // server that lies. Null ends it.
  class Interceptor {
   public:
    struct Passage {
      std::vector<std::string> frames;
      bool close = false;  // then at once, which may cut those frames short
    };
    virtual ~Interceptor() = default;
    virtual Passage pass(ConnectionId connection, const Packet& packet, std::string frame) = 0;
  };
  void intercept(Interceptor* interceptor) { m_interceptor = interceptor; }

 private:
  struct Session {
    ConnectionId connection = 0;
    int serverId = 0;     // 0 until the hello
    uint32_t roleId = 0;  // 0 unless signed in
    bool hubRuns = false;
    std::vector<Packet> held;
    double keepAliveAt = 0;
  };

  struct Outgoing {
    double due;
    ConnectionId connection;
    std::string frame;
    bool close = false;  // instead of a frame
  };

  // False when the frame is malformed or out of turn.
  bool accept(Session& session, std::string_view frame);
  void answer(Session& session, const MsgPackage& request);
  Realm::Outcome handle(const Session& session, const MsgPackage& request);
  void conclude(Session& session, Realm::Outcome outcome);
  void send(const Session& session, const Packet& packet);
  void sendDue();
  Session* sessionOf(uint32_t roleId);

  Realm& m_realm;
  Listener& m_listener;
  std::map<ConnectionId, Session> m_sessions;
  std::deque<Outgoing> m_outgoing;
  std::multiset<uint32_t> m_refusals;
  std::multiset<uint32_t> m_swallowed;
  std::map<uint32_t, int> m_requestCounts;
  double m_replyDelay = 0;
  Interceptor* m_interceptor = nullptr;
};

}  // namespace server
