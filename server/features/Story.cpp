// The main road: idle fights, the choice of stage, and the story's goals and bosses.
#include "server/core/Feature.h"
#include "server/fight/Simulator.h"

namespace server {
namespace {

// Runs the idle fights at the stage a role has chosen, and the goals of the story. An idle request
// either finds a random event or fights one monster, and then pays, measures the win rate and
// moves the current goal on. A boss fight only moves the goal on; the prizes come when the goal is
// handed in, which also starts the next one. The story's level limits which stages can be chosen.
constexpr FightRules kIdleRules{.leastOwnHits = 3};
constexpr int kElitePercent = 12;
constexpr int kEliteAwardFactor = 2;
constexpr int kEliteDiamonds = 1;
constexpr int kEquipDropPercent = 20;
// A lost fight pays this part of a won one, so that no team is stuck for good.
constexpr int kConsolationDivisor = 5;
constexpr int kEventPercent = 6;
// Saved events are the tries that a random event draw spends, one each.
constexpr unsigned kMostEvents = 10;
constexpr int kWinRateSamples = 50;

const s_LEVEL_CONFIG& stageOf(uint32_t stageId) {
  return need(tables().getLevelConfig(stageId), "no such stage");
}

bool findsEvent(Call& call) {
  // A role is a beginner while its story stands at a stage with no stage before it, wherever it
  // fights.
  const bool isBeginner = stageOf(call.role.taskLevel()).pre_id == 0;
  return !isBeginner && call.role.player().event_count() < kMostEvents &&
         call.random.chance(kEventPercent, 100);
}

// The client would count such a monster towards the goal, wherever it was met.
bool isBossToCome(const Role& role, uint32_t monsterId) {
  const auto& tasks = tables().tasks;
  // The search runs from the current goal to the last, as the table is ordered by id; bosses of
  // goals already passed may appear again.
  return std::any_of(tasks.lower_bound(role.state.task().task_id()), tasks.end(), [&](auto& task) {
    return findBy(task.second.target, &s_TASK_CONFIG::_TASK_TARGET_INFO::item_id, monsterId);
  });
}

uint32_t pickMonster(const Role& role, const s_LEVEL_CONFIG& stage, Random& random) {
  if (!stage.elite_monster.empty() && random.chance(kElitePercent, 100)) {
    const uint32_t elite = random.pick(stage.elite_monster);
    // An elite that is still to come as a boss is not drawn again: the pick falls back to a normal
    // monster, which makes elites a little rarer there.
    if (!isBossToCome(role, elite)) return elite;
  }
  return random.pick(stage.normal_monster);
}

// Fights 50 trial fights that pay nothing, each against a newly picked monster, so the rate
// describes the stage and not one opponent. It moves in steps of 2: 31 wins give 62. The role
// keeps one rate for each stage, overwritten each time.
int measureWinRate(Call& call, const s_LEVEL_CONFIG& stage, const Side& team) {
  int wins = 0;
  for (int sample = 0; sample < kWinRateSamples; ++sample) {
    const Side enemy = monstersOf({pickMonster(call.role, stage, call.random)});
    wins += simulate(team, enemy, call.random, kIdleRules).won;
  }
  auto& rates = *call.role.state.mutable_win_rates();
  auto* rate = findBy(rates, &gameobj::LevelInfo::level_id, stage.id);
  if (!rate) rate = rates.Add();
  rate->set_level_id(stage.id);
  rate->set_win_prob(100 * wins / kWinRateSamples);
  return rate->win_prob();
}

// A piece for which the bag has no room is sold.
void dropEquip(Call& call, int level, gameobj::FightAwardInfo& award) {
  const gameobj::EquipInfo piece = rollEquip(level, call.random);
  // The flag has to be set first, since the next two lines go by it. A sold piece is still named
  // in the award, but never enters the bag.
  award.set_sell_equip(call.role.equipRoom() <= 0);
  *award.mutable_award_equip() = award.sell_equip() ? piece : call.role.addEquip(piece);
  if (award.sell_equip()) award.set_award_coin(award.award_coin() + salePrice(piece));
}

gameobj::FightAwardInfo payFight(Call& call, const s_LEVEL_CONFIG& stage, bool won, bool elite) {
  // Of 100 coins, a win pays 100, a win over an elite 200 and a defeat 20. The division drops the
  // remainder, so a defeat where a win pays 4 gives nothing.
  const auto earned = [&](int amount) {
    return won ? amount * (elite ? kEliteAwardFactor : 1) : amount / kConsolationDivisor;
  };
  gameobj::FightAwardInfo award;
  award.set_award_coin(earned(stage.glod_coin_award));
  award.set_award_exp(earned(stage.exp_award));
  if (won && elite) award.set_award_diamond(kEliteDiamonds);
  // A beaten elite drops a piece for certain, without a roll. The drop must come before the
  // credits below, because the price of a sold piece is added to the award's coins.
  if (won && (elite || call.random.chance(kEquipDropPercent, 100))) {
    dropEquip(call, stage.equip_drop_level, award);
  }
  call.role.credit(ItemChildType::Coin, award.award_coin());
  call.role.credit(ItemChildType::Exp, award.award_exp());
  call.role.credit(ItemChildType::Diamond, award.award_diamond());
  return award;
}

void fightIdly(Call& call) {
  Role& role = call.role;
  // Finding an event takes the place of the fight, so this request pays nothing else.
  if (findsEvent(call)) {
    role.player().set_event_count(role.player().event_count() + 1);
    return call.reply(ReplyCode::RandomEventFound);
  }
  const s_LEVEL_CONFIG& stage = stageOf(role.player().hook_level_id());
  const Side team = teamOf(role);
  const uint32_t monster = pickMonster(role, stage, call.random);
  Fight fight = simulate(team, monstersOf({monster}), call.random, kIdleRules);
  fight.log.set_win_prob(measureWinRate(call, stage, team));
  *fight.log.mutable_fight_award() =
      payFight(call, stage, fight.won, contains(stage.elite_monster, monster));
  if (fight.won) role.advanceTask(TaskTarget::Monsters, monster);
  call.reply(ReplyCode::HookFight, fight.log);
}

void moveToStage(Call& call, const gameproto::PBUpdateLevel& request) {
  const s_LEVEL_CONFIG& stage = stageOf(request.level_id());
  require(stage.id <= call.role.taskLevel(), "the story has not come that far");
  call.role.player().set_hook_level_id(stage.id);
  call.reply(ReplyCode::HookLevelUpdated, request);
}

void handInGoal(Call& call, const gameproto::ReqFinishTask& request) {
  Role& role = call.role;
  require(request.task_id() == role.state.task().task_id(), "that is not the current goal");
  const s_TASK_CONFIG& task = need(findRow(tables().tasks, request.task_id()), "no such goal");
  require(role.isTaskDone(), "the goal is not reached");
  // Room for the prizes is checked before anything is paid or the goal is replaced.
  requireRoomFor(role, task.drop_id);
  const auto& target = role.state.task().task_tag();
  // A currency goal costs the amount it asks for; for other goals the progress alone counts. The
  // payment must come before startTask, as target refers to the goal that it replaces.
  if (target.tag_type() == TaskTarget::Currency) role.pay(target.item_id(), target.tag_data());

  role.startTask(need(findRow(tables().tasks, task.next_id), "the story has ended"));
  gameproto::ResFinishTask reply;
  // The task is a row of the table, so it still names the finished goal and its drop, although the
  // role has moved on to the next.
  reply.set_finish_task_id(task.id);
  reply.set_new_task(role.state.task().SerializeAsString());
  *reply.mutable_prizes() = call.grantDrop(task.drop_id);
  call.reply(ReplyCode::TaskFinished, reply);
}

void challengeBoss(Call& call, const gameproto::PBChallengeBoss& request) {
  Role& role = call.role;
  const auto& target = role.state.task().task_tag();
  require(request.ext_data() == role.state.task().task_id(), "that is not the current goal");
  require(target.tag_type() == TaskTarget::QteFights, "the goal has no boss");
  // Without the idle rules, this fight goes by the simulator's defaults. A defeat changes no
  // progress, and the boss can be challenged again.
  const Fight fight = simulate(teamOf(role), monstersOf({target.item_id()}), call.random);
  if (fight.won) role.advanceTask(TaskTarget::QteFights, target.item_id());
  call.reply(ReplyCode::TaskBossFight, fight.log);
}

const bool kAdded = addFeature({
    .requests = {{Msg_On_Hook_Fight_Req, fightIdly, ReplyCode::HookFightFailed},
                 {Msg_Update_Hook_Level_Req, moveToStage, ReplyCode::HookLevelFailed},
                 {Msg_Finish_Task_Req, handInGoal, ReplyCode::TaskFinishFailed},
                 {Msg_Challenge_Task_Boss, challengeBoss, ReplyCode::TaskBossFailed}},
});

}  // namespace
}  // namespace server
