// The reply model of the login: what the login flow collects, and the replies that end it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/player/ItemInfo.h"
#include "model/reply/KZModelObject.h"

// A gateway of a game server.
struct s_AGENT_SERVER_INFO {
  int id = 0;
  std::string address;
  int extra = 0;
};

struct s_SERVER_INFO {
  // A server in any other state is not listed, but can be the default and be connected to.
  enum State { kNew = 1, kBusy = 2, kClosed = 4 };

  bool isListed() const { return state == kNew || state == kBusy || state == kClosed; }

  int id = 0;
  int state = 0;
  std::string name;
  std::vector<s_AGENT_SERVER_INFO> agents;
};

// One role of the account.
struct s_PLAYER_SELECT {
  unsigned head_icon_id = 0;
  unsigned vip = 0;
  unsigned level = 0;
  std::string role_name;  // at most 31 bytes
  unsigned role_id = 0;
};

// None of its custom events carries user data.
class KZLoginModel : public KZModelObject {
 public:
  static bool handles(const NetData& reply);
  void onUpdate(const NetData* reply) override;

  std::string account;
  std::vector<s_SERVER_INFO> servers;
  std::vector<s_PLAYER_SELECT> roles;
  int selected_server = 0;  // an index into servers

 private:
  using Handler = std::function<void(KZLoginModel&, const NetData&)>;
  static const Handler* handlerOf(const NetData& reply);

  void onRoleData(const NetData& reply);
  void onRoleList(const NetData& reply);
  void onRoleCreated(const NetData& reply);
  void onPrizePack(const NetData& reply);
  void restorePrizes();

  // The prize pack may arrive ahead of the role, whose arrival empties the player's state.
  std::vector<s_ITEM_DATA> m_earlyPrizes;
};
