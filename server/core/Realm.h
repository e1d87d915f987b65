// The game behind the connections: signs roles in and answers their requests, each in a
// transaction of its own. It knows nothing of sockets.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "server/Options.h"
#include "server/core/Feature.h"
#include "server/core/RoleStore.h"

namespace server {

class Realm {
 public:
  // What is left to send after a request has been stored.
  struct Outcome {
    uint32_t roleId = 0;  // the role that has signed in, if one has
    std::vector<Packet> replies;
    std::vector<Packet> forHub;  // to be held until that role's hub runs
    std::vector<World::Push> pushes;
  };

  explicit Realm(const Options& options);

  // Loads the tables and starts the features, once. It is put off until the first transaction, so
  // that a client in the same process loads the tables at its usual moment.
  void start();

  // All of these pass on a Refusal, having changed nothing.
  Outcome transact(const std::function<void(World&)>& work);
  Outcome act(uint32_t roleId, const std::function<void(Call&)>& work);
  Outcome logIn(int serverId, const gameproto::PBGetPlayerList& request);
  Outcome createRole(int serverId, const gameproto::ReqCreateRole& request);

  static gameproto::ResRoleLoginData loginData(const Role& role);

 private:
  RoleStore m_store;
  Random m_random;
  bool m_veteran;
  bool m_started = false;
};

}  // namespace server
