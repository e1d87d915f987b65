// The expedition: a chain of bosses that keep their wounds, against heroes who tire.
#include <set>

#include "server/core/Feature.h"
#include "server/fight/Simulator.h"

namespace server {
namespace {

using gameobj::ExpeditionInfo;
using gameproto::PBExpditionData;

// Waiting has to stay 0, since a cleared or new expedition starts in it. A win leads to Beaten,
// and claimReward() leads on to Waiting for the next boss or to AllBeaten after the last.
enum BossState : uint32_t { Waiting, Beaten, AllBeaten };

// Only the first expedition of the table is used, and the table must have one.
const _s_EXPEDITION_CONFIG& chain() { return tables().expeditions.begin()->second; }

ExpeditionInfo& expeditionOf(Role& role) {
  ExpeditionInfo& expedition = *role.state.mutable_expedition();
  // Written at each access because startOver() clears the message; its answer() comes through here
  // and restores the id.
  expedition.set_expedition_config_id(chain().id);
  return expedition;
}

// kill_boss_index counts the bosses whose rewards were claimed, which makes it the index of the
// one to face now.
const _s_EXPEDITION_CONFIG::_S_BOSSDATA_INFO& currentBoss(const ExpeditionInfo& expedition) {
  require(expedition.kill_boss_index() < chain().boss_list.size(), "no boss is left");
  return chain().boss_list[expedition.kill_boss_index()];
}

// Adds the expedition as it is at this moment, so handlers call it after their last change.
void answer(Call& call, ReplyCode code, PBExpditionData reply = {}) {
  *reply.mutable_expedition_info() = expeditionOf(call.role);
  call.reply(code, reply);
}

void spendFight(ExpeditionInfo& expedition, uint32_t heroId) {
  // Two lists run side by side here: the hero at an index in hero_id_key has its remaining fights
  // at the same index in hero_res_frequency_value. Whatever adds to one must add to the other.
  const auto& heroIds = expedition.hero_id_key();
  const int index = std::find(heroIds.begin(), heroIds.end(), heroId) - heroIds.begin();
  // A hero not seen before gets the index just past the end, and the two additions make it valid.
  // After three known heroes, the new one is at index 3 with its full number of fights.
  if (index == heroIds.size()) {
    expedition.add_hero_id_key(heroId);
    expedition.add_hero_res_frequency_value(tables().getExpeditionPlayVal());
  }
  const uint32_t left = expedition.hero_res_frequency_value(index);
  require(left > 0, "the hero has no fights left");
  expedition.set_hero_res_frequency_value(index, left - 1);
}

Side muster(Role& role, const std::vector<uint32_t>& heroIds) {
  require(std::ssize(heroIds) <= Role::kTeamPlaces, "too many heroes");
  // A set drops repeats, so a smaller size shows that a hero was named more than once.
  require(std::set(heroIds.begin(), heroIds.end()).size() == heroIds.size(), "a hero twice");
  ExpeditionInfo& expedition = expeditionOf(role);
  // The stored line-up is replaced by that of this fight, not extended.
  expedition.clear_hero_embattle();
  for (const uint32_t heroId : heroIds) {
    need(role.findHero(heroId), "the hero is not owned");
    spendFight(expedition, heroId);
    expedition.add_hero_embattle(heroId);
  }
  return teamOf(role, heroIds);
}

void sendExpedition(Call& call) { answer(call, ReplyCode::ExpeditionInfo); }

void fightBoss(Call& call, const PBExpditionData& request) {
  call.role.requireOpen(_S_FUNCTION_CONFIG::Expedition);
  ExpeditionInfo& expedition = expeditionOf(call.role);
  require(expedition.boss_state_type() == Waiting, "the boss is beaten");
  const auto& lineUp = request.expedition_info().hero_embattle();
  // Fights are spent as the team is mustered, so a lost battle tires the heroes just as a won one
  // does.
  const Side heroes = muster(call.role, {lineUp.begin(), lineUp.end()});
  const Side boss = monstersOf({static_cast<uint32_t>(currentBoss(expedition).monster_id)});
  // The boss starts with what the last attempt left: 350 hit points after a defeat are 350 here. A
  // stored 0 stands for an unhurt boss, so a win leaves the value ready for the next one.
  const Fight fight =
      simulate(heroes, boss, call.random, {.enemyHp = static_cast<int>(expedition.boss_res_hp())});
  // A waiting boss without hit points would count as unhurt.
  expedition.set_boss_res_hp(fight.won ? 0 : std::max(1, fight.enemyHpLeft));
  // A win does not move on to the next boss; claimReward() does that, and until then a further
  // fight is refused.
  expedition.set_boss_state_type(fight.won ? Beaten : Waiting);

  PBExpditionData reply;
  *reply.mutable_fight_log() = fight.log;
  answer(call, ReplyCode::ExpeditionFight, std::move(reply));
}

void claimReward(Call& call) {
  ExpeditionInfo& expedition = expeditionOf(call.role);
  require(expedition.boss_state_type() == Beaten, "no reward is waiting");
  PBExpditionData reply;
  *reply.mutable_award() = call.grantDrop(currentBoss(expedition).drop_id);
  // The index moves only after the drop is granted, because currentBoss() reads it. In a chain of
  // 5, claiming at index 4 gives 5, which is no longer below the size, so the state becomes
  // AllBeaten.
  const uint32_t next = expedition.kill_boss_index() + 1;
  expedition.set_kill_boss_index(next);
  expedition.set_boss_state_type(next < chain().boss_list.size() ? Waiting : AllBeaten);
  answer(call, ReplyCode::ExpeditionReward, std::move(reply));
}

void startOver(Call& call) {
  require(std::cmp_greater_equal(call.role.player().vip(), tables().getExpeditionOpenVIp()),
          "the VIP level is too low");
  ExpeditionInfo& expedition = expeditionOf(call.role);
  // Read before Clear(), which wipes the number of resets too. Clear() also forgets the tired
  // heroes, the wounds and the progress, so the chain begins again at its first boss.
  const uint32_t resets = expedition.reset_frequency();
  require(resets > 0, "no resets left");
  expedition.Clear();
  expedition.set_reset_frequency(resets - 1);
  expedition.set_reset_time(now());
  answer(call, ReplyCode::ExpeditionReset);
}

// Resets do not pile up.
void giveReset(Call& call) { expeditionOf(call.role).set_reset_frequency(1); }

// Uses the same step as a new day, so a bought reset and a daily one share the limit of one.
void buyReset(Call& call) {
  call.role.pay(ItemChildType::Diamond, tables().getExpeditionResetMoney());
  giveReset(call);
  call.reply(ReplyCode::ExpeditionBought);
}

const bool kAdded = addFeature({
    .requests = {{Msg_Get_ExpeditionInfo_Req, sendExpedition},
                 {Msg_Synchronization_Expedition_Req, sendExpedition},
                 {Msg_Send_Expedition_Dekaron_Req, fightBoss, ReplyCode::ExpeditionFightFailed},
                 {Msg_Buy_Expedition_Frequency_Req, buyReset, ReplyCode::ExpeditionBuyFailed},
                 {Msg_Reset_Expedition_Req, startOver, ReplyCode::ExpeditionResetFailed},
                 {Msg_Receive_Expedition_Reward_Req, claimReward,
                  ReplyCode::ExpeditionRewardFailed}},
    .onNewDay = giveReset,
});

}  // namespace
}  // namespace server
