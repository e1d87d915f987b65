// Random events: a try draws a monster or a box, which can then be carried out once.
#include "server/core/Feature.h"
#include "server/fight/Simulator.h"

namespace server {
namespace {

using gameproto::PBRandomEventData;

// Spends one of the role's saved tries on a randomly drawn event, then carries that event out on a
// second request. The two steps share offered_event in the role's state: the draw stores the id
// there, and only a request with the same id is accepted. A new draw replaces an offer not yet
// carried out.
void drawEvent(Call& call) {
  gameobj::PlayerInfo& player = call.role.player();
  require(player.event_count() > 0, "no try is left");
  player.set_event_count(player.event_count() - 1);

  std::vector<uint32_t> candidates;
  for (const auto& [id, event] : tables().randomEvents) {
    if (event.type != s_RAND_EVENT::Filler) candidates.push_back(id);
  }
  require(!candidates.empty(), "the table holds only fillers");
  PBRandomEventData reply;
  reply.set_event_id(call.random.pick(candidates));
  call.role.state.set_offered_event(reply.event_id());
  call.reply(ReplyCode::RandomEventOffered, reply);
}

void carryOutEvent(Call& call, const PBRandomEventData& request) {
  const s_RAND_EVENT& event =
      need(tables().getRandEventConfig(request.event_id()), "no such event");
  require(event.id == call.role.state.offered_event(), "it was not drawn");
  // The offer is used up before the outcome is known, so a lost fight cannot be repeated without
  // another draw.
  call.role.state.clear_offered_event();

  PBRandomEventData reply;
  reply.set_event_id(event.id);
  // Only a monster can cost the player the award; other events grant their drop at once.
  bool earned = true;
  if (event.type == s_RAND_EVENT::Monster) {
    const auto monsterId = static_cast<uint32_t>(event.monster_id);
    const Fight fight = simulate(teamOf(call.role), monstersOf({monsterId}), call.random);
    *reply.mutable_fight_log() = fight.log;
    earned = fight.won;
  }
  if (earned) *reply.mutable_chest_award() = call.grantDrop(event.drop_id);
  call.reply(ReplyCode::RandomEventDone, reply);
}

const bool kAdded = addFeature({
    .requests = {{Msg_Get_Random_Event_Req, drawEvent, ReplyCode::RandomEventOfferFailed},
                 {Msg_Do_Random_Event_Req, carryOutEvent, ReplyCode::RandomEventFailed}},
});

}  // namespace
}  // namespace server
