/*
 * Builds heroes and pieces that belong to no role yet, turns drop rows into lists of rewards, and
 * writes such lists into a role. A drop usually passes through rollDrop() and then grant(), which
 * merges props, makes the heroes and pieces, and records each credit as a drop for the client.
 * grant() does not look at bag room itself; requireRoomFor() is the separate check for that, and
 * it has to run before anything is credited.
 */
#include "server/role/Rewards.h"

#include "model/config/Stats.h"
#include "model/config/Unserialize.h"

namespace server {
namespace {

using Attribute = s_ATTRIBUTE_ITEM_TYPE;
using Type = s_ITEM_MAIN_TYPE;

struct QualityOdds {
  e_QUALITY_TYPE::Enum quality;
  int weight;
};

// The weights add up to 1,000, so picking in proportion gives Green 68% of the time and Flash
// 0.2%.
constexpr std::array<QualityOdds, 5> kEquipOdds{{{e_QUALITY_TYPE::Green, 680},
                                                 {e_QUALITY_TYPE::Blue, 240},
                                                 {e_QUALITY_TYPE::Purple, 65},
                                                 {e_QUALITY_TYPE::Orange, 13},
                                                 {e_QUALITY_TYPE::Flash, 2}}};

// The value stays 0 where the table below leaves it out, which is in the first line of each slot;
// setQuality() reads that one from the item.
struct Line {
  Attribute::Enum attribute;
  int value;
};

// A piece has one line for each step of its quality. The first takes its value from the item.
constexpr std::array kLineKinds{e_ATTRIBUTE_TYPE::Base, e_ATTRIBUTE_TYPE::Extra,
                                e_ATTRIBUTE_TYPE::Extra, e_ATTRIBUTE_TYPE::Extra,
                                e_ATTRIBUTE_TYPE::Rare};
// Rows follow the order of _EQUIP_SLOTS and columns the steps of quality, in parallel with
// kLineKinds. A change to either order has to be made here too.
constexpr Line kLinesBySlot[_EQUIP_SLOTS::kCount][kLineKinds.size()]{
    {{Attribute::PhyAtk},
     {Attribute::Crit, 50},
     {Attribute::CritHurt, 50},
     {Attribute::Dodge, 30},
     {Attribute::SuckBlood, 100}},
    {{Attribute::PhyDef},
     {Attribute::Dodge, 50},
     {Attribute::Hp, 100},
     {Attribute::Crit, 30},
     {Attribute::BackHurt, 100}},
    {{Attribute::Hp},
     {Attribute::Dodge, 30},
     {Attribute::Crit, 30},
     {Attribute::PhyDef, 15},
     {Attribute::CritHurt, 100}},
};

const s_ITEM& itemRow(uint32_t itemId) { return need(tables().getItem(itemId), "no such item"); }

const s_DROP_CONFIG& dropRow(uint32_t dropId) {
  return need(tables().getDropConfig(dropId), "no such drop");
}

// A prop's drop carries the new total, so each prop may come only once.
std::vector<Reward> mergeProps(const std::vector<Reward>& rewards) {
  std::vector<Reward> merged;
  for (const Reward& reward : rewards) {
    Reward* same = reward.type == Type::Prop ? findBy(merged, &Reward::id, reward.id) : nullptr;
    if (same && same->type == Type::Prop) {
      // Prop 7 three times and then twice becomes a single reward of 5.
      same->count += reward.count;
    } else if (reward.count > 0) {
      merged.push_back(reward);
    }
  }
  return merged;
}

}  // namespace

gameobj::HeroInfo makeHero(uint32_t heroId, int quality) {
  const s_HERO& row = need(findRow(tables().heroes, heroId), "no such hero");
  gameobj::HeroInfo hero;
  hero.set_id(heroId);
  hero.set_config_id(heroId);
  hero.set_level(1);
  hero.set_quality(quality);
  // One entry per skill in the hero's row, each starting at level 1.
  hero.mutable_skill_level()->Resize(row.skills.size(), 1);
  // 0 marks an empty slot.
  hero.mutable_equip_slot()->Resize(_EQUIP_SLOTS::kCount, 0);
  // Starts at the first strength step for this occupation and quality. Without such a row the step
  // and star keep their default of 0.
  if (const auto* steps = findRow(tables().heroStrength, {row.occupation, quality})) {
    hero.set_quality_lv(steps->front().quality_level);
    hero.set_star(steps->front().star);
  }
  return hero;
}

gameobj::EquipInfo makeEquip(uint32_t itemId, int quality) {
  const s_ITEM& row = itemRow(itemId);
  gameobj::EquipInfo piece;
  piece.set_config_id(itemId);
  piece.set_level(row.real_level);
  // Needs the config id set above, which decides the slot and the value of the first line.
  setQuality(piece, quality);
  // Comes last because the fighting value is worked out from the finished piece, lines included.
  piece.set_org_fighting(stats::equipFighting(toRecord<s_EQUIP_INFO>(piece)));
  return piece;
}

// Replaces the old lines instead of adding to them, and leaves org_fighting as it was. Quality 3
// in the first slot gives a Base line of PhyAtk from the item, then Extra lines of Crit 50 and
// CritHurt 50.
void setQuality(gameobj::EquipInfo& piece, int quality) {
  // The quality is also the number of lines read below, so this check keeps the loop within both
  // tables.
  require(quality >= e_QUALITY_TYPE::Green && quality <= e_QUALITY_TYPE::Flash, "no such quality");
  piece.set_quality(quality);
  piece.clear_attris();
  const auto& lines = kLinesBySlot[stats::equipSlot(toRecord<s_EQUIP_INFO>(piece))];
  for (int i = 0; i < quality; ++i) {
    auto& line = *piece.add_attris();
    line.set_attri_type(kLineKinds[i]);
    line.set_item_type(lines[i].attribute);
    line.set_value(i == 0 ? itemRow(piece.config_id()).data[0] : lines[i].value);
  }
}

gameobj::EquipInfo rollEquip(int level, Random& random) {
  std::vector<uint32_t> candidates;
  for (const auto& [id, item] : tables().items) {
    // No hero wields a magic weapon.
    if (item.child_type == ItemChildType::MagicWeapon) continue;
    if (item.primary_type == Type::Equip && item.real_level == level) candidates.push_back(id);
  }
  // Drawn in a statement of its own, which fixes the order of the two draws; as two arguments of
  // one call they could be evaluated either way round.
  const uint32_t itemId = random.pick(candidates);
  return makeEquip(itemId, random.pickWeighted(kEquipOdds, &QualityOdds::weight).quality);
}

// A sell price of 120 at quality 3 brings 360.
int salePrice(const gameobj::EquipInfo& piece) {
  return itemRow(piece.config_id()).sell_price * piece.quality();
}

std::vector<Reward> rollDrop(uint32_t dropId, Random& random) {
  using Entry = s_DROP_CONFIG::s_DROP_CONTENT;
  const s_DROP_CONFIG& drop = dropRow(dropId);
  std::vector<Reward> rewards;
  const auto take = [&rewards](const Entry& entry) {
    rewards.push_back(
        {entry.main_type, static_cast<uint32_t>(entry.id), entry.count, entry.quality});
  };

  // Here the weights compete and exactly one entry comes out. In the other kind of drop each entry
  // is rolled by itself against kFactorOne, so the result may hold several entries or none.
  if (drop.drop_type == s_DROP_CONFIG::OneOf) {
    take(random.pickWeighted(drop.drop_content, &Entry::weight));
    return rewards;
  }
  for (const Entry& entry : drop.drop_content) {
    if (random.chance(entry.weight, kFactorOne)) take(entry);
  }
  return rewards;
}

void requireRoomFor(const Role& role, uint32_t dropId) {
  const s_DROP_CONFIG& drop = dropRow(dropId);
  // An overfull bag has negative room. Counting that as 0 still lets through a drop that asks for
  // no places: 0 <= 0 holds, where 0 <= -3 would refuse.
  require(drop.drop_equip_count <= std::max(0, role.equipRoom()), "the equipment bag is full");
  require(drop.drop_prop_count <= std::max(0, role.propRoom()), "the prop bag is full");
}

Drops grant(Role& role, const std::vector<Reward>& rewards) {
  Drops drops;
  std::vector<gameobj::HeroInfo> heroes;
  for (const Reward& reward : mergeProps(rewards)) {
    // Pieces and heroes go one to a drop.
    const bool stacks = reward.type == Type::Prop || reward.type == Type::Currency;
    // Three pieces make three drops with a count of 1, while five props make one drop with a count
    // of 5.
    for (int copies = stacks ? 1 : reward.count; copies > 0; --copies) {
      gameobj::DropItemInfo& drop = *drops.Add();
      drop.set_item_type(reward.type);
      drop.set_item_id(reward.id);
      drop.set_drop_count(stacks ? reward.count : 1);
      std::string* content = drop.mutable_item_content();
      switch (reward.type) {
        case Type::Equip:
          // addEquip() gives the piece its id before it is serialized, so the client learns the id
          // the role uses.
          role.addEquip(makeEquip(reward.id, reward.quality)).SerializeToString(content);
          break;
        // The content is the whole stack: with 4 held and 5 granted, the drop count is 5 and the
        // content says 9.
        case Type::Prop: role.addProps(reward.id, reward.count).SerializeToString(content); break;
        case Type::Hero:
          heroes.emplace_back(makeHero(reward.id, reward.quality)).SerializeToString(content);
          break;
        case Type::Currency: role.credit(reward.id, reward.count); break;
        default: throw Refusal("no such kind of reward");
      }
    }
  }
  // Handed over together, because receiveHeroes() has to see all copies of a hero at once to put
  // the best first.
  role.receiveHeroes(std::move(heroes));
  return drops;
}

}  // namespace server
