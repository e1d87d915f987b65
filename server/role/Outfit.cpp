/*
 * Gives a role its starting state, mostly through Role's own methods, so that balances, ids and
 * stacks follow the shared rules. The beginner's outfit comes first: it creates the team places
 * that recruit() looks for and seats one hero per occupation. The veteran's outfit and raiseTeam()
 * both build on that state. Levels are what finally bring a team up to a wanted power, and as worn
 * pieces count towards it too, the veteran's team is dressed before it is levelled.
 */
#include "server/role/Outfit.h"

#include <set>

#include "model/config/Stats.h"
#include "model/config/Unserialize.h"
#include "server/role/Rewards.h"

namespace server {
namespace {

constexpr int kBeginnerCoins = 2000;
constexpr int kBeginnerDiamonds = 100;
constexpr int kBeginnerBagPlaces = 50;
constexpr int kDrawCounters = 4;

constexpr int kVeteranCoins = 5'000'000;
constexpr int kVeteranPoints = 20'000;  // of every other currency
constexpr int kVeteranBagPlaces = 100;
constexpr int kVeteranHeroes = 8;
constexpr int kVeteranQuality = e_QUALITY_TYPE::Purple;
constexpr int kVeteranProps = 99;  // of each kind, or as many as one place holds
constexpr int kVeteranEvents = 3;

// Levels that an outfitted hero has yet to gain.
constexpr int kSpareLevels = 10;

// The last stage at which anything opens or the guide has something to show.
uint32_t lastOpeningStage() {
  const ConfigData& config = tables();
  uint32_t last = 0;
  const auto reach = [&](uint32_t stage) {
    // A feature that never opens names a stage that does not exist.
    if (config.getLevelConfig(stage)) last = std::max(last, stage);
  };
  for (const auto& [id, feature] : config.functions) reach(feature.levelId);
  for (const auto& [stage, plans] : config.guidePlans) reach(stage);
  for (const auto& [type, area] : config.mineAreas) reach(area.open_level_id);
  for (const auto& kind : config.adventures) reach(kind.open_level);
  for (const auto& slot : config.common.hero_slots) reach(slot.open_level);
  return last;
}

// The first task beyond that stage, or else the last of all.
const s_TASK_CONFIG& taskAfter(uint32_t stage) {
  // Takes the first match, so the table has to run in the order of the stages.
  for (const auto& [id, task] : tables().tasks) {
    if (task.level_id > stage) return task;
  }
  return tables().tasks.rbegin()->second;
}

void beginAt(Role& role, const s_TASK_CONFIG& task) {
  role.startTask(task);
  role.player().set_hook_level_id(task.level_id);
}

// A hero already owned is improved or turned into soul by receiveHeroes(). The hero then takes the
// first place that holds 0, unless already seated; with no such place it is owned but stays out of
// the team.
void recruit(Role& role, uint32_t heroId, int quality) {
  role.receiveHeroes({makeHero(heroId, quality)});
  auto& places = *role.player().mutable_hero_ids();
  const auto free = std::find(places.begin(), places.end(), 0u);
  if (free != places.end() && !contains(places, heroId)) *free = heroId;
}

// Raises the whole team one level at a time and measures again before each step, so the result may
// land a little above `power`, or below it when the top level comes first.
void levelUpTeam(Role& role, int power) {
  const int topLevel = tables().common.level_upper_limit - kSpareLevels;
  for (int level = 2; level <= topLevel && role.teamPower() < power; ++level) {
    for (const auto* member : role.team()) role.hero(member->config_id()).set_level(level);
  }
}

// Puts new pieces of that level on every hero of the team.
void dressTeam(Role& role, int level) {
  for (const auto* member : role.team()) {
    const int weapon = tables().getHeroByID(member->config_id())->equip_weapon_type;
    for (const auto& [id, item] : tables().items) {
      if (item.primary_type != s_ITEM_MAIN_TYPE::Equip || item.real_level != level) continue;
      const gameobj::EquipInfo piece = makeEquip(id, e_QUALITY_TYPE::Green);
      const auto slot = stats::equipSlot(toRecord<s_EQUIP_INFO>(piece));
      // `member` points at the live hero, so a slot filled earlier in this loop is no longer 0
      // here. The first fitting item in the table gets the slot.
      if (member->equip_slot(slot) != 0) continue;
      if (slot == _EQUIP_SLOTS::Attack && item.child_type != weapon) continue;
      role.hero(member->config_id()).set_equip_slot(slot, role.addEquip(piece).id());
    }
  }
}

void stockBags(Role& role, int equipLevel) {
  for (const auto& [id, item] : tables().items) {
    if (item.primary_type == s_ITEM_MAIN_TYPE::Prop) {
      // With piles of 20 this gives 20, with piles of 999 it gives 99: one bag place either way
      // for a prop not held before.
      role.addProps(id, std::min(kVeteranProps, item.pile_number));
    } else if (item.primary_type == s_ITEM_MAIN_TYPE::Equip && item.real_level == equipLevel) {
      for (int quality = e_QUALITY_TYPE::Green; quality <= e_QUALITY_TYPE::Flash; ++quality) {
        role.addEquip(makeEquip(id, quality));
      }
    }
  }
}

}  // namespace

void outfitBeginner(Role& role) {
  gameobj::PlayerInfo& player = role.player();
  player.set_role_level(1);
  player.set_prop_limit(kBeginnerBagPlaces);
  player.set_equip_limit(kBeginnerBagPlaces);
  // Must come before the first recruit(), which seats heroes only in places that exist and hold 0.
  player.mutable_hero_ids()->Resize(Role::kTeamPlaces, 0);
  player.mutable_draw_count()->Resize(kDrawCounters, 0);
  role.credit(ItemChildType::Coin, kBeginnerCoins);
  role.credit(ItemChildType::Diamond, kBeginnerDiamonds);
  std::set<_OCCUPATION_TYPE::Enum> filled;
  for (const auto& [id, hero] : tables().heroes) {
    // insert() reports true just for the first hero of an occupation, so later ones in the table
    // are passed over.
    if (filled.insert(hero.occupation).second) recruit(role, id, e_QUALITY_TYPE::Green);
  }
  beginAt(role, taskAfter(0));
}

// Expects a role that outfitBeginner() has set up. The task is started first because the stage
// looked up further down comes from it.
void outfitVeteran(Role& role) {
  beginAt(role, taskAfter(lastOpeningStage()));
  role.player().set_prop_limit(kVeteranBagPlaces);
  role.player().set_equip_limit(kVeteranBagPlaces);
  role.player().set_event_count(kVeteranEvents);
  // Credits add to what the beginner got: 2,000 coins become 5,002,000 and 100 diamonds become
  // 20,100.
  role.credit(ItemChildType::Coin, kVeteranCoins);
  for (const int currency :
       {ItemChildType::Diamond, ItemChildType::Soul, ItemChildType::FriendPoint,
        ItemChildType::ExpeditionPoint, ItemChildType::RankPoint, ItemChildType::ArenaPoint}) {
    role.credit(currency, kVeteranPoints);
  }
  // The starters are owned and seated already, so this raises their quality in place and leaves
  // the line-up alone.
  for (const auto* starter : role.team()) recruit(role, starter->config_id(), kVeteranQuality);
  for (const auto& [id, hero] : tables().heroes) {
    if (role.state.heroes_size() < kVeteranHeroes && !role.findHero(id)) {
      recruit(role, id, kVeteranQuality);
    }
  }

  // The team wears an older set, so that the bag holds something better.
  const auto& stage = need(tables().getLevelConfig(role.taskLevel()), "no such stage");
  dressTeam(role, tables().levels.begin()->second.equip_drop_level);
  stockBags(role, stage.equip_drop_level);
  // A stage with a fighting value of 3,000 asks for a team power of 6,000.
  levelUpTeam(role, 2 * stage.fighting);
}

void raiseTeam(Role& role, int power, Random& random) {
  std::vector<uint32_t> heroIds;
  tables().getAllHeroIDs(heroIds);
  random.shuffle(heroIds);
  role.state.clear_heroes();
  // The places must read 0 again. Ids of the cleared heroes would still occupy them, and recruit()
  // would seat nobody.
  std::ranges::fill(*role.player().mutable_hero_ids(), 0);
  for (const uint32_t heroId : heroIds) {
    if (std::ssize(role.team()) < Role::kTeamPlaces) recruit(role, heroId, e_QUALITY_TYPE::Green);
  }
  levelUpTeam(role, power);
}

}  // namespace server
