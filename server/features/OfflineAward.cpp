// What the idle fight earned while the player was away.
#include <optional>

#include "server/core/Feature.h"

namespace server {
namespace {

using gameobj::OfflineAward;

constexpr uint32_t kLongestPaidAbsence = 12 * kSecondsPerHour;
// Unwatched fights are slower, so that playing pays better than waiting.
constexpr int kShortestFightSeconds = 30;
constexpr int kEquipDropPercent = 10;
// Left free for what the player earns next; further pieces are sold.
constexpr int kSparedBagPlaces = 10;

// The client's own estimate: three in four at the stage's recommended power.
int winPercent(const Role& role, const s_LEVEL_CONFIG& stage) {
  return std::min<int64_t>(100, int64_t{role.teamPower()} * 75 / std::max(1, stage.fighting));
}

void dropEquip(Call& call, int level, OfflineAward& award) {
  const gameobj::EquipInfo piece = rollEquip(level, call.random);
  auto* line = findBy(*award.mutable_equip_drop(), &OfflineAward::EquipDropInfo::equip_quality,
                      piece.quality());
  if (!line) line = award.add_equip_drop();
  line->set_equip_quality(piece.quality());
  line->set_drop_count(line->drop_count() + 1);
  if (call.role.equipRoom() > kSparedBagPlaces) {
    *award.add_equip() = call.role.addEquip(piece);
  } else {
    line->set_sell_count(line->sell_count() + 1);
    award.set_coin(award.coin() + salePrice(piece));
  }
}

// What the heroes earned while the player was away; nothing when the player was not away long
// enough to fight, or won no fight. Time too short for a fight waits for the next absence.
std::optional<OfflineAward> earnedAway(Call& call) {
  Role& role = call.role;
  const s_LEVEL_CONFIG* stage = tables().getLevelConfig(role.player().hook_level_id());
  if (!stage) return std::nullopt;
  const int fights = std::min(role.state.away_seconds(), kLongestPaidAbsence) /
                     std::max(kShortestFightSeconds, stage->interval_time);
  if (fights == 0) return std::nullopt;
  OfflineAward award;
  award.set_offline_time(role.state.away_seconds());
  role.state.clear_away_seconds();

  const int chance = winPercent(role, *stage);
  int wins = 0;
  for (int fight = 0; fight < fights; ++fight) {
    if (!call.random.chance(chance, 100)) continue;
    ++wins;
    if (call.random.chance(kEquipDropPercent, 100)) dropEquip(call, stage->equip_drop_level, award);
  }
  if (wins == 0) return std::nullopt;
  award.set_fight_count(fights);
  award.set_win_count(wins);
  award.set_lose_count(fights - wins);
  award.set_coin(award.coin() + wins * stage->glod_coin_award);
  role.credit(ItemChildType::Coin, award.coin());

  // The reply names each hero's share.
  const int experience = wins * stage->exp_award;
  award.set_exp(experience / std::max<int>(1, role.team().size()));
  role.credit(ItemChildType::Exp, experience);
  return award;
}

// The hub's first request. Only a player whose heroes earned something while away is welcomed
// back: an award of nothing would greet a new role, or one back after a minute, with "0 h 0 min
// 0 s". The game asks for its friends once an award has come, so without one their list comes
// with this answer instead.
void greetHub(Call& call) {
  if (const std::optional<OfflineAward> award = earnedAway(call)) {
    return call.reply(ReplyCode::OfflineAward, *award);
  }
  need(findRequest(Msg_Get_Friend_Info_Req), "no friends are served").handle(call, {});
}

const bool kAdded = addFeature({
    .requests = {{Msg_Offline_Award_Req, greetHub}},
});

}  // namespace
}  // namespace server
