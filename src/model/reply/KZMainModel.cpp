/*
 * Routes each reply of the running game to the handler registered for its code, and turns protocol
 * fights into the records that the game reads. The four topic tables are joined into one map,
 * which onUpdate searches by reply code. Handlers reach the fight conversion through
 * replies::toFightLog when they need a new record, or call getTypeFightLog to refill one that
 * already exists.
 */
#include "model/reply/KZMainModel.h"

#include "model/config/ConfigData.h"
#include "model/reply/ReplyTable.h"
#include "protocol/GameProtocol.pb.h"

namespace {

// merge keeps the row already present when two tables hold the same code, so the earlier table
// wins without a warning.
replies::Table allReplies() {
  replies::Table table = replies::storyReplies();
  table.merge(replies::itemReplies());
  table.merge(replies::modeReplies());
  table.merge(replies::socialReplies());
  return table;
}

_FIGHT_CAMP_INFO toCamp(const gameobj::FightCampInfo& camp) {
  return {camp.avr_level(), camp.total_hp(), camp.phy_def(),
          camp.mag_def(),   camp.dodge(),    camp.back_hurt()};
}

_FIGHT_INFO toAction(const gameobj::FightItemInfo& action) {
  return {.attack_camp = action.attack_camp(),
          .attacker_effect = action.attacker_effect(),
          .attacker_id = action.attacker_id(),
          .skill_id = action.skill_id(),
          .attacker_idx = static_cast<int>(action.attacker_idx()),
          .hurt = action.hurt(),
          .attack_count = action.attack_count(),
          .suck_blood = action.suck_blood(),
          .back_hurt = action.back_hurt(),
          .injurter_effect = action.injurter_effect()};
}

s_FIGHT_AWARD toAward(const gameobj::FightAwardInfo& award) {
  return {award.award_coin(), award.award_exp(), award.award_diamond(),
          toRecord<s_EQUIP_INFO>(award.award_equip()), award.sell_equip()};
}

}  // namespace

void KZMainModel::onUpdate(const NetData* reply) {
  // Built on the first call and reused by later ones. A code without a row is ignored.
  static const replies::Table table = allReplies();
  if (!reply) return;
  if (const auto* handler = findRow(table, static_cast<ReplyCode>(reply->m_code))) {
    (*handler)(*this, *reply);
  }
}

void KZMainModel::getTypeFightLog(const gameproto::PBFightLog& log, _HOOK_FIGHT_LOG& out) {
  out.fight_result = log.fight_result();
  out.self_camp = toCamp(log.self_camp_info());
  out.enemy_camp = toCamp(log.enemy_camp_info());
  out.seq_times.assign(log.seq_times().begin(), log.seq_times().end());
  out.enemy_ids.assign(log.enemy_ids().begin(), log.enemy_ids().end());
  // The model's hook_fight_log is filled anew for each idle fight, so the actions of the previous
  // one must go first.
  out.fight_items.clear();
  for (const auto& action : log.fight_log()) out.fight_items.push_back(toAction(action));
  out.award = toAward(log.fight_award());
}

_HOOK_FIGHT_LOG replies::toFightLog(const gameproto::PBFightLog& log) {
  _HOOK_FIGHT_LOG record;
  KZMainModel::getTypeFightLog(log, record);
  return record;
}
