/*
 * Runs each request as a transaction on the stored roles: transact() gives the work a World and
 * commits it afterwards, and work that throws never reaches the commit. act() serves a role that
 * is signed in, while logIn() and createRole() also return the role's id, by which the gateway
 * ties it to a connection. What the features reply at sign-in is kept apart in `forHub`. Every
 * transaction goes through start(), which prepares the tables and features once.
 */
#include "server/core/Realm.h"

#include <fmt/format.h>

#include "server/role/Outfit.h"

namespace server {
namespace {

constexpr size_t kMaxAccountBytes = 256;
constexpr size_t kMaxNameBytes = 64;
constexpr uint32_t kMan = 1;
constexpr uint32_t kWoman = 2;

// An account has a role of its own on each server of the list.
std::string accountKey(int serverId, const std::string& account) {
  // The number ends at the first colon, so keys of different servers cannot meet, even if an
  // account has colons: server 2 and "1:ann" give "2:1:ann". The limit counts bytes, not
  // characters.
  require(!account.empty() && account.size() <= kMaxAccountBytes, "not an account");
  return fmt::format("{}:{}", serverId, account);
}

void checkNewRole(const gameproto::ReqCreateRole& request) {
  const std::string& name = request.role_name();
  require(!name.empty() && name.size() <= kMaxNameBytes, "the name is empty or too long");
  // Turns down spaces and control characters. The byte must be unsigned: as a signed char, the
  // bytes of a UTF-8 letter beyond ASCII would be negative and count as control characters.
  require(std::ranges::none_of(name, [](unsigned char byte) { return byte <= ' '; }) &&
              !tables().onCheckScreenChar(name),
          "the name is not allowed");
  for (const uint32_t figure : {request.sex(), request.icon()}) {
    require(figure == kMan || figure == kWoman, "no such figure");
  }
}

void markSeen(Call& call) {
  call.role.state.set_last_seen(now());
  // Runs before the request's own work in act(), and before the sign-in hooks in signIn(), so both
  // find the new day already begun.
  if (call.role.beginDay()) runHooks(&Feature::onNewDay, call);
}

// Returns what the features have for the hub.
std::vector<Packet> signIn(World& world, Role& role) {
  Call call{world, role};
  RoleState& state = role.state;
  // Must come before markSeen(), which overwrites the time last seen. The time away adds up: last
  // seen at 1000, now 1600 and 50 stored gives 650. A new role has no such time and adds nothing,
  // and neither does a clock that went back, where the unsigned difference would wrap.
  if (state.has_last_seen() && now() > state.last_seen()) {
    state.set_away_seconds(state.away_seconds() + now() - state.last_seen());
  }
  markSeen(call);
  runHooks(&Feature::onSignIn, call);
  return std::move(call.replies);
}

}  // namespace

Realm::Realm(const Options& options)
    : m_store(options.dataDir), m_random(options.seed), m_veteran(options.veteran) {}

void Realm::start() {
  if (m_started) return;
  if (!tables().loadAllTables()) throw std::runtime_error("cannot read the game's tables");
  World world(m_store, m_random);
  for (const Feature& feature : features()) {
    if (feature.onStart) feature.onStart(world);
  }
  world.commit();
  // Set last, so that if the tables or a feature fail, the next request tries the whole start
  // again.
  m_started = true;
}

Realm::Outcome Realm::transact(const std::function<void(World&)>& work) {
  start();
  World world(m_store, m_random);
  work(world);
  return {.pushes = world.commit()};
}

Realm::Outcome Realm::act(uint32_t roleId, const std::function<void(Call&)>& work) {
  std::vector<Packet> replies;
  Outcome outcome = transact([&](World& world) {
    Call call{world, need(world.findRole(roleId), "not signed in")};
    markSeen(call);
    work(call);
    // The call ends with the transaction, so its replies are moved out and join the outcome only
    // after the commit.
    replies = std::move(call.replies);
  });
  outcome.replies = std::move(replies);
  return outcome;
}

Realm::Outcome Realm::logIn(int serverId, const gameproto::PBGetPlayerList& request) {
  Outcome outcome;
  const auto enter = [&](World& world) {
    // An account without a role is how every new player starts, and nothing to turn down.
    Role* found = world.findAccount(accountKey(serverId, request.account()));
    if (!found) {
      outcome.replies.emplace_back(ReplyCode::NoRoleYet);
      return;
    }
    Role& role = *found;
    outcome.roleId = role.id();
    outcome.forHub = signIn(world, role);
    // Built after signIn(), so that the data shows what the hooks have just changed.
    outcome.replies.emplace_back(ReplyCode::LoginData, loginData(role));
  };
  outcome.pushes = transact(enter).pushes;
  return outcome;
}

Realm::Outcome Realm::createRole(int serverId, const gameproto::ReqCreateRole& request) {
  Outcome outcome;
  const auto create = [&](World& world) {
    checkNewRole(request);
    Role& role = world.createRole(accountKey(serverId, request.account()), request.role_name(),
                                  request.icon(), request.sex());
    // Comes before the hooks, so that they see the role with its outfit.
    if (m_veteran) outfitVeteran(role);
    Call call{world, role};
    // Replies that these hooks add to `call` are not passed on. Only those gathered by signIn()
    // reach the client, through `forHub`.
    runHooks(&Feature::onNewRole, call);
    outcome.roleId = role.id();
    outcome.forHub = signIn(world, role);

    const gameproto::ResRoleLoginData data = loginData(role);
    gameproto::ResCreateRole created;
    *created.mutable_player_info() = data.player_info();
    *created.mutable_hero_info() = data.hero_info();
    *created.mutable_task_info() = role.state.task();
    outcome.replies.emplace_back(ReplyCode::RoleCreated, created);
    // That reply has no place for bags, so a role that starts with any gets a refresh.
    if (data.equip_info_size() + data.prop_info_size() > 0) {
      // Put in front, so that the client has the full state before the features' sign-in replies.
      outcome.forHub.insert(outcome.forHub.begin(), Packet(ReplyCode::LoginData, data));
    }
  };
  outcome.pushes = transact(create).pushes;
  return outcome;
}

gameproto::ResRoleLoginData Realm::loginData(const Role& role) {
  gameproto::ResRoleLoginData data;
  *data.mutable_player_info() = role.player();
  // Worked out anew from the team each time, in place of whatever the stored player says.
  data.mutable_player_info()->set_fighting(role.teamPower());
  *data.mutable_hero_info() = role.state.heroes();
  *data.mutable_equip_info() = role.state.equipment();
  *data.mutable_prop_info() = role.state.props();
  *data.mutable_level_info() = role.state.win_rates();
  *data.add_task_info() = role.state.task();
  return data;
}

}  // namespace server
