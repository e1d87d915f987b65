// Finding other players, asking for their friendship, and answering those who ask.
#include "server/core/Feature.h"

namespace server {
namespace {

using gameproto::PBFriendData;

// Built afresh from the role whenever it is sent. Only ids are stored in the lists, so a changed
// name or icon shows up the next time.
gameobj::FriendInfo cardOf(const Role& role) {
  gameobj::FriendInfo card;
  card.set_friend_id(role.id());
  card.set_friend_name(role.player().role_name());
  card.set_friend_icon(role.player().icon_id());
  card.set_friend_vip(role.player().vip());
  card.set_friend_fighting_num(role.teamPower());
  return card;
}

Role& otherRole(Call& call, uint32_t id) { return need(call.world.findRole(id), "no such role"); }

// The own list is tested first, so its code is the one sent when both are full.
void requireRoom(const Role& own, const Role& other) {
  const int limit = tables().getFriendLimit();
  require(own.state.friends_size() < limit, "own list is full", ReplyCode::OwnFriendsFull);
  require(other.state.friends_size() < limit, "their list is full", ReplyCode::OtherFriendsFull);
}

void befriend(Call& call, Role& other) {
  // Needed even though ask() has tested it, since either list may have filled up before the
  // answer. It comes ahead of the loop so that a refusal cannot leave a friendship on one side
  // only.
  requireRoom(call.role, other);
  // Runs twice with the roles exchanged: first the caller gets the other's id and card, then the
  // other gets the caller's.
  for (const auto& [role, newFriend] : {std::pair(&call.role, &other), {&other, &call.role}}) {
    role->state.add_friends(newFriend->id());
    PBFriendData news;
    *news.add_friend_info() = cardOf(*newFriend);
    call.world.push(role->id(), {ReplyCode::FriendAdded, news});
  }
}

void listFriends(Call& call) {
  PBFriendData reply;
  for (const uint32_t id : call.role.state.friends()) {
    *reply.add_friend_info() = cardOf(otherRole(call, id));
  }
  // The requests are sent in their stored order, which answer() relies on because it takes a
  // position in this list.
  for (const uint32_t id : call.role.state.friend_requests()) {
    *reply.add_friend_info_news() = cardOf(otherRole(call, id));
  }
  call.reply(ReplyCode::FriendList, reply);
}

// Here demand_role_id holds the id of a role; in answer() the same field is a position.
void search(Call& call, const PBFriendData& request) {
  const Role& found = otherRole(call, request.demand_role_id());
  PBFriendData reply;
  *reply.add_friend_info() = cardOf(found);
  for (const gameobj::HeroInfo* hero : found.team()) *reply.add_hero_info() = *hero;
  call.reply(ReplyCode::FriendFound, reply);
}

void ask(Call& call, const PBFriendData& request) {
  Role& other = otherRole(call, request.demand_role_id());
  // Comparing addresses catches a player who asks for their own friendship.
  require(&other != &call.role && !contains(call.role.state.friends(), other.id()), "no stranger");
  requireRoom(call.role, other);
  call.reply(ReplyCode::FriendRequestSent);
  // A resident does not have to answer: the friendship is made at once.
  if (other.state.resident()) return befriend(call, other);
  // Asking again gets the same reply, but adds no second request and sends no second notice.
  if (contains(other.state.friend_requests(), call.role.id())) return;

  require(std::cmp_less(other.state.friend_requests_size(), tables().getFriendReqLimit()),
          "too many are asking", ReplyCode::OtherFriendsFull);
  other.state.add_friend_requests(call.role.id());
  PBFriendData news;
  *news.add_friend_info_news() = cardOf(call.role);
  call.world.push(other.id(), {ReplyCode::FriendRequestArrived, news});
}

// False when the request has lapsed, the two having become friends since it was made.
bool settle(Call& call, int position, bool accept) {
  // The id is read before the erase shifts the list, and the request goes whatever the answer is.
  // One can lapse when two players ask each other: once the first accepts, the second still holds
  // a request from someone who is now a friend.
  auto& requests = *call.role.state.mutable_friend_requests();
  const uint32_t askerId = requests[position];
  requests.erase(requests.begin() + position);
  if (contains(call.role.state.friends(), askerId)) return false;
  if (accept) befriend(call, otherRole(call, askerId));
  return true;
}

// A request is named by its position in the list.
void answer(Call& call, const PBFriendData& request) {
  // This refers to the live list, which shrinks with each settle(). That is why the loop below can
  // keep taking position 0 until nothing is left.
  const auto& waiting = call.role.state.friend_requests();
  // Tested for both ways of answering, so answering everyone with an empty list is refused as
  // well.
  require(std::cmp_less(request.demand_role_id(), waiting.size()), "no such request");
  if (request.is_one()) {
    const bool stood = settle(call, static_cast<int>(request.demand_role_id()), request.is_add());
    return call.reply(stood ? ReplyCode::FriendAnswerDone : ReplyCode::FriendRequestExpired);
  }
  while (!waiting.empty()) settle(call, 0, request.is_add());
  // Requests that had lapsed are dropped without mention when all are answered together.
  call.reply(ReplyCode::FriendAnswerDone);
}

const bool kAdded = addFeature({
    .requests = {{Msg_Get_Friend_Info_Req, listFriends},
                 {Msg_Query_FriendInfo_Req, search, ReplyCode::FriendSearchFailed},
                 {Msg_Send_AddFriendNews_Req, ask, ReplyCode::FriendRequestFailed},
                 {Msg_Dispose_AddFriendNews_Req, answer, ReplyCode::FriendAnswerFailed}},
});

}  // namespace
}  // namespace server
