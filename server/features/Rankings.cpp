// The rankings by power, gold spent and depth mined: served over HTTP, each with a daily reward.
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "model/config/TableCell.h"
#include "server/core/Feature.h"

namespace server {
namespace {

using JsonWriter = rapidjson::Writer<rapidjson::StringBuffer>;

// Builds the rankings afresh from all roles each time they are read or a reward is claimed, so
// that places are those of the moment. The HTTP route writes all of them as one JSON object for a
// reader, while the claim handler looks at a single one. Both go through rank and placeOf, so they
// count places alike. Of all this, only the list of rewards taken is stored, in the role, and it
// is emptied on a new day.
constexpr size_t kPlaces = 100;

struct Ranking {
  _RANKING_TYPE::Enum kind;
  // A plain function pointer is enough because the lambdas below capture nothing, which also lets
  // the table be constexpr.
  uint64_t (*valueOf)(const Role&);
};

constexpr Ranking kRankings[] = {
    {_RANKING_TYPE::Fighting, [](const Role& role) -> uint64_t { return role.teamPower(); }},
    {_RANKING_TYPE::Gold, [](const Role& role) -> uint64_t { return role.state.coins_spent(); }},
    {_RANKING_TYPE::Chaos,
     [](const Role& role) -> uint64_t { return role.state.deepest_mine().highest_layer(); }},
};

struct Entry {
  const Role* role;
  uint64_t value;
};

// Best first, and of equals the older role. Those with nothing to show take no part.
std::vector<Entry> rank(World& world, const Ranking& ranking) {
  std::vector<Entry> entries;
  for (const Role* role : world.allRoles()) {
    if (const uint64_t value = ranking.valueOf(*role)) entries.push_back({role, value});
  }
  // The sort must be stable to keep equals in the order of allRoles: values 500, 700, 500 become
  // 700, then the first 500, then the second. The cut comes afterwards, so that it drops the
  // lowest.
  std::ranges::stable_sort(entries, std::greater(), &Entry::value);
  if (entries.size() > kPlaces) entries.resize(kPlaces);
  return entries;
}

// 0 for a role that is not listed.
int placeOf(const Role& role, const std::vector<Entry>& entries) {
  // Roles are compared by address, so the role passed in must be the world's own object and not a
  // copy. The third entry gives place 3.
  const auto found = std::ranges::find(entries, &role, &Entry::role);
  return found == entries.end() ? 0 : static_cast<int>(found - entries.begin()) + 1;
}

// The client reads numbers as texts too.
void writeText(JsonWriter& json, const char* key, const std::string& text) {
  json.Key(key);
  json.String(text.data(), text.size());
}

void writeEntry(JsonWriter& json, const Entry& entry) {
  const gameobj::PlayerInfo& player = entry.role->player();
  json.StartObject();
  writeText(json, "role_id", std::to_string(player.role_id()));
  writeText(json, "role_name", player.role_name());
  writeText(json, "role_head_icon", std::to_string(player.icon_id()));
  // The team's power is written in every ranking, next to the value that the ranking goes by.
  writeText(json, "role_fighting", std::to_string(entry.role->teamPower()));
  writeText(json, "vip_lv", std::to_string(player.vip()));
  writeText(json, "value", std::to_string(entry.value));
  json.EndObject();
}

void writeRanking(JsonWriter& json, World& world, const Ranking& ranking, const Role& reader) {
  const std::vector<Entry> entries = rank(world, ranking);
  const int place = placeOf(reader, entries);
  // Each ranking stands under the number of its kind, written as text because JSON keys are
  // strings.
  json.Key(std::to_string(ranking.kind).c_str());
  json.StartObject();
  writeText(json, "player_ranking", std::to_string(place));
  json.Key("is_partake");
  json.Bool(place > 0);
  json.Key("is_rec_reward");
  // The list of rewards taken is cleared only with the day's first request.
  json.Bool(reader.state.day() == today() &&
            contains(reader.state.ranking_rewards_taken(), ranking.kind));
  json.Key("rank");
  json.StartArray();
  for (const Entry& entry : entries) writeEntry(json, entry);
  json.EndArray();
  json.EndObject();
}

// The path is "server id/role id"; all servers share their rankings.
HttpReply serveRankings(World& world, std::string_view path) {
  // For "3/1042" this reads 1042. Without a slash, find returns npos, and adding 1 wraps to 0, so
  // the whole path is taken as the role id.
  const int roleId = TableCell(path.substr(path.find('/') + 1)).number();
  const Role& reader = need(world.findRole(roleId), "no such role");
  rapidjson::StringBuffer text;
  JsonWriter json(text);
  json.StartObject();
  for (const Ranking& ranking : kRankings) writeRanking(json, world, ranking, reader);
  json.EndObject();
  return {text.GetString()};
}

void claimReward(Call& call, const gameproto::PBRankingData& request) {
  call.role.requireOpen(_S_FUNCTION_CONFIG::Rankings);
  const auto* ranking = std::ranges::find(kRankings, request.rank_type(), &Ranking::kind);
  require(ranking != std::end(kRankings), "no such ranking");
  require(!contains(call.role.state.ranking_rewards_taken(), ranking->kind), "taken today");
  // The place is worked out at the time of the claim. A role outside the list has place 0, and the
  // reward table decides what that earns.
  const int place = placeOf(call.role, rank(call.world, *ranking));
  const int dropId = tables().getRankReward(ranking->kind, place);
  require(dropId != 0, "the place earns nothing");
  // The reward is marked as taken only once the place has proved to earn one, so a refused claim
  // does not use up the day's chance.
  call.role.state.add_ranking_rewards_taken(ranking->kind);

  gameproto::PBRankingData reply;
  reply.set_rank_type(ranking->kind);
  *reply.mutable_award() = call.grantDrop(dropId);
  call.reply(ReplyCode::RankingReward, reply);
}

void renewRewards(Call& call) { call.role.state.clear_ranking_rewards_taken(); }

const bool kAdded = addFeature({
    .requests = {{Msg_Receive_Ranking_Reward_Req, claimReward, ReplyCode::RankingRewardFailed}},
    .routes = {{"/rankings/", serveRankings}},
    .onNewDay = renewRewards,
});

}  // namespace
}  // namespace server
