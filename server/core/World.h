// The stored roles as one request sees them. What it changes and pushes takes effect together at
// commit(), or not at all.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "server/core/Packet.h"
#include "server/core/Random.h"
#include "server/role/Rewards.h"
#include "server/role/Role.h"

namespace server {

class RoleStore;

class World {
 public:
  struct Push {
    uint32_t roleId;
    Packet packet;
  };

  World(RoleStore& store, Random& generator);
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  // Null when there is none. A role stays where it is for as long as the world lasts.
  Role* findRole(uint32_t id);
  Role* findAccount(const std::string& account);
  std::vector<const Role*> allRoles();

  // A beginner. Refuses an account that has a role, and a name that is taken.
  Role& createRole(const std::string& account, const std::string& name, uint32_t icon,
                   uint32_t sex);

  // Reaches the role only if it is signed in, and not before its hub runs.
  void push(uint32_t roleId, Packet packet);

  // The attachments are props and currencies.
  void sendMail(Role& receiver, const std::string& title, const std::string& content,
                const std::vector<Reward>& attachments);

  // Stores the roles, and hands over the pushes that may now go out.
  std::vector<Push> commit();

  Random& random;

 private:
  Role* load(uint32_t id);

  RoleStore& m_store;
  std::map<uint32_t, Role> m_roles;
  std::set<uint32_t> m_changeable;
  std::vector<Push> m_pushes;
  bool m_committed = false;
};

}  // namespace server
