// ConfigData: what the ranking service last reported.
#include <rapidjson/document.h>

#include "model/config/ConfigData.h"
#include "model/config/TableCell.h"

namespace {

using Json = rapidjson::Value;

// Null unless `object` is an object with that member.
const Json* member(const Json& object, const char* name) {
  // FindMember may only be called on an object, so the type is tested first. Callers can thus pass
  // a player or ranking of any JSON type.
  if (!object.IsObject()) return nullptr;
  const auto found = object.FindMember(name);
  return found == object.MemberEnd() ? nullptr : &found->value;
}

// A number counts as missing too: only JSON strings are passed on, everything else becomes an
// empty text.
std::string text(const Json* value) { return value && value->IsString() ? value->GetString() : ""; }

_RANK_MY_DATA readStanding(_RANKING_TYPE::Enum type, const Json& ranking) {
  const Json* place = member(ranking, "player_ranking");
  const Json* received = member(ranking, "is_rec_reward");
  const Json* takesPart = member(ranking, "is_partake");
  // Without a full standing there is no reward to offer.
  if (!place || !received || !takesPart) return {.type = type, .is_rec_reward = true};
  return {.type = type,
          .player_ranking = TableCell(text(place)).number(),
          .is_rec_reward = received->IsTrue(),
          .is_partake = takesPart->IsTrue()};
}

_RANK_DATA_STRUCT readPlayer(const Json& player) {
  return {.role_id = text(member(player, "role_id")),
          .role_name = text(member(player, "role_name")),
          .role_head_icon = text(member(player, "role_head_icon")),
          .role_fighting = text(member(player, "role_fighting")),
          .vip_lv = text(member(player, "vip_lv")),
          .value = text(member(player, "value"))};
}

}  // namespace

bool ConfigData::setRankData(const std::string& reply) {
  // Cleared before parsing, so a reply that cannot be parsed leaves both tables empty instead of
  // showing old rankings.
  rankLists.clear();
  rankStandings.clear();

  rapidjson::Document document;
  // Iterative, so that deep nesting in a reply cannot exhaust the stack.
  if (document.Parse<rapidjson::kParseIterativeFlag>(reply.c_str()).HasParseError()) return false;

  // The reply names its rankings by number, from "1" up to kLast.
  for (int kind = 1; kind <= _RANKING_TYPE::kLast; ++kind) {
    const Json* ranking = member(document, std::to_string(kind).c_str());
    if (!ranking || !ranking->IsObject()) continue;
    const auto type = static_cast<_RANKING_TYPE::Enum>(kind);
    // Stored before the player list is checked, so a ranking without a list still has a standing.
    rankStandings[type] = readStanding(type, *ranking);

    const Json* players = member(*ranking, "rank");
    if (!players || !players->IsArray()) continue;
    for (const Json& player : players->GetArray()) rankLists[type].push_back(readPlayer(player));
  }
  return true;
}

void ConfigData::getRankListData(_RANKING_TYPE::Enum type,
                                 std::vector<_RANK_DATA_STRUCT>& out) const {
  // Leaves the caller's list unchanged when no players were received for this ranking.
  if (const auto* players = findRow(rankLists, type)) out = *players;
}

const _RANK_MY_DATA* ConfigData::getRankMySequence(_RANKING_TYPE::Enum type) const {
  return findRow(rankStandings, type);
}

void ConfigData::setRankMyState(_RANKING_TYPE::Enum type, bool received) {
  // Creates the standing if the reply had none, which is why the type is set as well.
  _RANK_MY_DATA& standing = rankStandings[type];
  standing.type = type;
  standing.is_rec_reward = received;
}
