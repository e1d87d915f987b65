// The arena: fights against the teams of other roles, for points, grades and a daily prize.
#include "model/config/Prizes.h"
#include "server/core/Feature.h"
#include "server/fight/Simulator.h"

namespace server {
namespace {

using gameobj::ArenaRankInfo;

constexpr int kPointsForWin = 25;
// Away from the floor of zero, two wins in seven fights hold a role level: 2 * 25 against 5 * 10.
constexpr int kPointsForLoss = -10;
constexpr int kPointsPerGrade = 100;  // as the grades' descriptions say
constexpr size_t kRivals = 4;

// Brings the stored grade into line with the points before handing the record out. Code that
// changes the points has to call this again before it reads or sends the grade.
ArenaRankInfo& standingOf(Role& role) {
  ArenaRankInfo& standing = *role.state.mutable_arena();
  standing.set_role_id(role.id());
  // Grades count from 1: 99 points give grade 1, and 250 give 1 + 250 / 100 = 3. The cap keeps a
  // high score within the rows of the reward table.
  standing.set_rank_type(std::min<uint32_t>(1 + standing.rank_socre() / kPointsPerGrade,
                                            tables().arenaRewards.size()));
  return standing;
}

// One of the few other teams that are nearest in power.
const Role& pickOpponent(Call& call) {
  const int power = call.role.teamPower();
  // Sorted by the gap in power, nearest first. It is a multimap because two teams may be equally
  // far away, and a map would drop one. For a power of 1000, rivals at 990, 1050, 900, 1300 and
  // 2000 have gaps of 10, 50, 100, 300 and 1000, so the last is cut and one of the other four is
  // picked at random.
  std::multimap<int, const Role*> byDistance;
  for (const Role* other : call.world.allRoles()) {
    if (other->id() == call.role.id() || other->team().empty()) continue;
    byDistance.emplace(std::abs(other->teamPower() - power), other);
  }
  while (byDistance.size() > kRivals) byDistance.erase(std::prev(byDistance.end()));
  return *call.random.pick(byDistance).second;
}

void sendStanding(Call& call) {
  gameproto::PBArenaPackage reply;
  *reply.mutable_arena_info() = standingOf(call.role);
  call.reply(ReplyCode::ArenaInfo, reply);
}

void challenge(Call& call) {
  call.role.requireOpen(_S_FUNCTION_CONFIG::Arena);
  ArenaRankInfo& standing = standingOf(call.role);
  require(std::cmp_less(standing.challenge_count(), tables().common.arena.challenge_count),
          "no challenges left");
  // Taken before the fight, so a loss costs a challenge too.
  standing.set_challenge_count(standing.challenge_count() + 1);
  call.role.countActivity(_ACTIVE_TASK_TYPE::MineOrArena);

  const Role& opponent = pickOpponent(call);
  const Fight fight = simulate(teamOf(call.role), teamOf(opponent), call.random);
  const int points = fight.won ? kPointsForWin : kPointsForLoss;
  // Added up as int so that the sum can fall below zero before max() lifts it: 5 points and a loss
  // give -5, which is stored as 0.
  standing.set_rank_socre(std::max(0, static_cast<int>(standing.rank_socre()) + points));

  gameproto::PBArenaPackage reply;
  *reply.mutable_arena_info() = standingOf(call.role);
  *reply.mutable_fight_log() = fight.log;
  // Set on the reply's copy, as the simulated log is const here.
  reply.mutable_fight_log()->set_enemy_fighting(opponent.teamPower());
  call.reply(ReplyCode::ArenaFight, reply);
}

// The client credits the first entry of the grade's drop from its own table.
void claimPrize(Call& call) {
  call.role.requireOpen(_S_FUNCTION_CONFIG::Arena);
  ArenaRankInfo& standing = standingOf(call.role);
  // The flag is true while a prize is waiting. Being a flag, it does not add up: days left
  // unclaimed still give one prize.
  require(standing.prize_flag(), "today's prize is taken");
  standing.set_prize_flag(false);
  standing.set_prize_time(now());
  // If the grade has no prize, the Refusal also takes back the flag cleared above, and the claim
  // stays open.
  const auto& prize = need(arenaPrize(standing.rank_type()), "the grade has no prize");
  call.role.credit(prize.id, prize.count);
  call.reply(ReplyCode::ArenaPrize);
}

// Points and grade carry over to the new day; the challenges and the prize are what is renewed.
void renewChallenges(Call& call) {
  ArenaRankInfo& standing = standingOf(call.role);
  standing.set_challenge_count(0);
  standing.set_reset_challenge_time(now());
  standing.set_prize_flag(true);
}

const bool kAdded = addFeature({
    .requests = {{Msg_Sync_Arena_Info_Req, sendStanding, ReplyCode::ArenaInfoFailed},
                 {Msg_Arena_Challenge_Req, challenge, ReplyCode::ArenaFightFailed},
                 {Msg_Get_Arena_Prize_Req, claimPrize, ReplyCode::ArenaPrizeFailed}},
    .onNewDay = renewChallenges,
});

}  // namespace
}  // namespace server
