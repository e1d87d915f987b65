// Adventure copies: series of bosses, of which so many may be fought each day.
#include "server/core/Feature.h"
#include "server/fight/Simulator.h"

namespace server {
namespace {

using gameobj::CopyInfo;
using gameproto::PBCopyAward;

// Finds the role's record for this kind, or adds an empty one, so callers need not treat a first
// visit separately.
CopyInfo& progressIn(Role& role, uint32_t type) {
  CopyInfo* progress = findBy(*role.state.mutable_copies(), &CopyInfo::copy_type, type);
  if (!progress) progress = role.state.add_copies();
  progress->set_copy_type(type);
  return *progress;
}

// The kind that the request names, which the story must have reached.
_COPY_TYPE::Enum openKind(const Role& role, const PBCopyAward& request) {
  role.requireOpen(_S_FUNCTION_CONFIG::Adventure);
  const auto& kind =
      need(findBy(tables().adventures, &_s_ADVENTURE_CONFIG::copy_type, request.copy_type()),
           "no such kind");
  // The two sides may differ in signedness, and std::cmp_greater_equal compares their true values.
  require(std::cmp_greater_equal(role.taskLevel(), kind.open_level), "it is not open yet");
  return kind.copy_type;
}

// Goes by the table and not by the role's records, so a kind that was never fought is listed too,
// with zero counts.
void sendCopies(Call& call) {
  gameproto::PBGetCopyInfo reply;
  for (const auto& kind : tables().adventures) {
    *reply.add_copy_info() = progressIn(call.role, kind.copy_type);
  }
  call.reply(ReplyCode::CopyInfo, reply);
}

void fightCopy(Call& call, const PBCopyAward& request) {
  const _COPY_TYPE::Enum type = openKind(call.role, request);
  const auto& stages = need(findRow(tables().copyStages, type), "it has no stages");
  const auto& stage =
      need(findBy(stages, &s_GAME_COPY_CONFIG::id, request.copy_id()), "no such stage");
  CopyInfo& progress = progressIn(call.role, type);
  // The number of stages passed stands for how far the role has come, which relies on stage ids
  // running from 1. With three passed, stages 1 to 4 may be fought, and the earlier ones again.
  require(stage.id <= progress.finish_copy_id_size() + 1, "the stage before is not passed");
  // The count belongs to the kind, not to the stage. If the stage allows 3 and 2 more were bought,
  // the sixth fight of the day is refused.
  require(progress.challenge_count() < progress.buy_count() + stage.challenge_count,
          "no challenges left");
  // Counted before the fight, so a defeat uses up a challenge as well. A Refusal further on undoes
  // it along with everything else.
  progress.set_challenge_count(progress.challenge_count() + 1);
  call.role.countActivity(_ACTIVE_TASK_TYPE::Adventure);

  const Side boss = monstersOf({static_cast<uint32_t>(stage.monster_id)});
  const Fight fight = simulate(teamOf(call.role), boss, call.random);
  PBCopyAward reply;
  reply.set_copy_type(type);
  reply.set_copy_id(stage.id);
  *reply.mutable_fight_log() = fight.log;
  if (fight.won) {
    // Each id goes in once, because the length of this list decides which stage is open. Without
    // the check, winning stage 1 twice would open stage 3. The drop is granted for repeated wins
    // too.
    if (!contains(progress.finish_copy_id(), stage.id)) progress.add_finish_copy_id(stage.id);
    *reply.mutable_award() = call.grantDrop(stage.drop_id);
  }
  call.reply(ReplyCode::CopyFight, reply);
}

void buyChallenge(Call& call, const PBCopyAward& request) {
  const _COPY_TYPE::Enum type = openKind(call.role, request);
  const auto& limits = need(tables().getAdvCopyConfig(type), "it has no stages");
  CopyInfo& progress = progressIn(call.role, type);
  // The count is of purchases made since the last renewal: with a limit of 2, the third is
  // refused. Each one raises the allowance in fightCopy() by one.
  require(progress.buy_count() < limits.buy_count, "no more for sale today");
  call.role.pay(ItemChildType::Diamond, limits.buy_price);
  progress.set_buy_count(progress.buy_count() + 1);
  call.reply(ReplyCode::CopyCountBought);
}

// Clears what was used and bought, but leaves the list of passed stages, so progress outlasts the
// day.
void renewChallenges(Call& call) {
  for (CopyInfo& progress : *call.role.state.mutable_copies()) {
    progress.clear_challenge_count();
    progress.clear_buy_count();
  }
}

// A fight has no failure code of its own; that of the list releases the client's wait view.
const bool kAdded = addFeature({
    .requests = {{MSg_Get_Copy_Info_Req, sendCopies, ReplyCode::CopyFailed},
                 {Msg_Copy_Fight_Award_Req, fightCopy, ReplyCode::CopyFailed},
                 {Msg_Buy_Adventure_Challenge_Count, buyChallenge, ReplyCode::CopyCountFailed}},
    .onNewDay = renewChallenges,
});

}  // namespace
}  // namespace server
