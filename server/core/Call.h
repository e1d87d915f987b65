// One request being answered: whose it is, what it may reach, and what goes back.
#pragma once

#include <vector>

#include "server/core/World.h"

namespace server {

struct Call {
  // Replies go out in this order, once the changes are stored.
  void reply(ReplyCode code) { replies.emplace_back(code); }
  void reply(ReplyCode code, const google::protobuf::Message& body) {
    replies.emplace_back(code, body);
  }

  // Rolls a row of the drop table and credits it to the role.
  Drops grantDrop(uint32_t dropId) { return grant(role, rollDrop(dropId, random)); }

  World& world;
  Role& role;
  Random& random = world.random;
  std::vector<Packet> replies;
};

}  // namespace server
