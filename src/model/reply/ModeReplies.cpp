// Replies about mining, adventure copies, the expedition, random events, the arena and rankings.
#include "model/config/ConfigData.h"
#include "model/reply/ReplyTable.h"
#include "protocol/GameProtocol.pb.h"

namespace replies {
namespace {

using namespace gameproto;

void takeCopies(const PBGetCopyInfo& copies) {
  player().addGameCopyData(toRecords<_COPY_INFO>(copies.copy_info()));
}

void takeExpedition(const PBExpditionData& data) {
  player().setExpeditionInfo(toRecord<s_EXPEDITION_INFO>(data.expedition_info()));
}

void takeResets(const PBExpditionData& data) {
  player().updateExpeditionResetVal(data.reset_frequency());
}

// The expedition is stored before apply dispatches the event, so a listener that reads the player
// finds the new state. The returned log becomes the event's user data.
_HOOK_FIGHT_LOG takeExpeditionFight(const PBExpditionData& data) {
  takeExpedition(data);
  return toFightLog(data.fight_log());
}

// The refusal comes with the expedition, which is not kept.
void onExpeditionRefused(const PBExpditionData&) {
  // The body is still parsed on the way here, so an unreadable refusal is dropped without this
  // event.
  engine::dispatchEvent("expedition_fightdata_fail_event");
}

// Stands in the table without handle or apply because it does not read the body: the price comes
// from the config, not from the reply. A configured price of 50 changes the diamonds by -50,
// before the event tells the screens.
void onResetBought(KZMainModel&, const NetData&) {
  player().updateExpeditionResetVal(1);
  player().updateExistingMoneyNum(ItemChildType::Diamond,
                                  -ConfigData::getInstance()->getExpeditionResetMoney());
  engine::dispatchEvent("expedition_buyreset_success_event");
}

constexpr const char* kDigDone = "geocach_digup_success_event";
constexpr unsigned kWon = 1;

// A dig whose reply comes once the mining map has closed still brings its find: the stone, or the
// drops of a won fight, go into the bags. The floors come anew when the map opens again.
void onDig(const PBTreasureHunt& dig) {
  // A listener gets the whole message and nothing below runs, so the find is not booked twice.
  if (engine::events().isHeard(kDigDone)) return engine::dispatchEvent(kDigDone, dig);
  player().addBombInfo(toRecords<_BOMB_INFO>(dig.bomb_info()));
  player().addGeocachMapInfo(toRecords<_MINE_MAP_INFO>(dig.map_info()));
  // A reply with map info ends here; a fight log or drops in the same reply are not looked at.
  if (!dig.map_info().empty()) return player().onClearGeocachBoomData();
  KZPlayer::MineChanges changes;
  // A dig without a fight passes false where a won fight passes whether it dropped anything.
  if (!dig.has_fight_log()) return player().onPressGeocachData(changes, false);
  // A fight with any other result stops before the drops are added, so drop items in such a reply
  // are ignored.
  if (toFightLog(dig.fight_log()).fight_result != kWon) return player().popGeocachBoomData();
  // addDropInfo needs a list to fill, but with the map closed it is not shown and ends with this
  // call. For a won fight with two drop items, both go to addDropInfo and onPressGeocachData gets
  // true; with none it gets false.
  AwardList awards;
  player().addDropInfo(toRecords<_DROP_ITEM_INFO>(dig.drop_item()), awards);
  player().onPressGeocachData(changes, !dig.drop_item().empty());
}

// Through apply the bare id becomes the user data, so listeners of this event must read an
// unsigned, not the message.
unsigned eventId(const PBRandomEventData& event) { return event.event_id(); }

void takeStanding(const PBArenaPackage& arena) {
  player().m_arena.Unserialize(&arena.arena_info());
}

// The enemy's value is kept on the player because the record made by toFightLog does not carry it.
// Both player updates come before the event, whose listeners may read them.
_HOOK_FIGHT_LOG takeArenaFight(const PBArenaPackage& arena) {
  takeStanding(arena);
  player().m_arenaEnemyFighting = arena.fight_log().enemy_fighting();
  return toFightLog(arena.fight_log());
}

}  // namespace

Table modeReplies() {
  using enum ReplyCode;
  // Entering and resetting the mine end in the same event with the same message type, so a
  // listener cannot tell them apart by the event's name.
  const Handler enterMine = relay<PBTreasureHunt>("geocach_enter_success_event");
  return {
      {MineEntered, enterMine},
      {MineEnterFailed, announce("geocach_enter_fail_event")},
      {MineReset, enterMine},
      {MineResetFailed, announce("geocach_rest_fail_event")},
      {DigDone, handle(onDig)},
      {DigFailed, announce("geocach_digup_fail_event")},
      {MinePowerRecovered, notify("recover_mine_power_success_mag")},

      {CopyFight, relay<PBCopyAward>("gamecopy_fight_award_suc_event")},
      {CopyInfo, apply(takeCopies, "gamecopy_getinfo_success_event")},
      {CopyFailed, announce("gamecopy_getinfo_fail_event")},
      {CopyCountBought, announce("gamecopy_buy_suc_event")},
      {CopyCountFailed, announce("gamecopy_buy_fail_event")},

      {ExpeditionInfo, apply(takeExpedition, "expedition_getdata_success_event")},
      {ExpeditionResets, apply(takeResets, "expedition_resetval_success_event")},
      // With a _HOOK_FIGHT_LOG.
      {ExpeditionFight, apply(takeExpeditionFight, "expedition_fightdata_suc_event")},
      {ExpeditionFightFailed, handle(onExpeditionRefused)},
      {ExpeditionReset, apply(takeExpedition, "expedition_reset_success_event")},
      {ExpeditionResetFailed, announce("expedition_reset_fail_event")},
      {ExpeditionBought, onResetBought},
      {ExpeditionBuyFailed, announce("expedition_buyreset_fail_event")},
      {ExpeditionReward, relay<PBExpditionData>("expedition_award_success_event")},
      {ExpeditionRewardFailed, announce("expedition_award_fail_event")},

      {RandomEventOffered, apply(eventId, "randevent_get_suc_event")},  // unsigned
      {RandomEventOfferFailed, announce("randevent_get_fail_event")},
      {RandomEventDone, relay<PBRandomEventData>("randevent_do_suc_event")},
      {RandomEventFailed, announce("randevent_do_fail_event")},

      {ArenaInfo, apply(takeStanding, "sync_arena_info_success_event")},
      {ArenaInfoFailed, announce("sync_arena_info_faild_event")},
      {ArenaFight, apply(takeArenaFight, "arena_challenge_success_event")},  // _HOOK_FIGHT_LOG
      {ArenaFightFailed, announce("arena_challenge_faild_event")},
      {ArenaPrize, announce("get_arena_reward_success_event")},
      {ArenaPrizeFailed, announce("get_arena_reward_fail_event")},
      {RankingReward, relay<PBRankingData>("rank_get_award_suc_event")},
      {RankingRewardFailed, announce("rank_get_award_fail_event")},
  };
}

}  // namespace replies
