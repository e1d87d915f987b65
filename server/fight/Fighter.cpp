/*
 * Turns line-ups into the fighters that a fight is played with, and sums up a finished side. A
 * hero's level, skill levels and quality come from the role, a monster's whole set-up from its
 * table row, and the skills of both pass through the same filter.
 */
#include "server/fight/Fighter.h"

#include "model/config/Stats.h"

namespace server {
namespace {

constexpr int kHealingSkill = 2;  // of initiative_skill_hurt_type

// Skills keep the order they are learnt in, and the simulator tries them in that order. Level 1
// gives the bare effect: a base of 10000 with 500 a level makes 11000 at level 3.
void learn(Fighter& fighter, uint32_t skillId, int level, int quality) {
  const s_SKILL_CONFIG* skill = findRow(tables().skills, skillId);
  if (!skill || skill->skill_free_type == s_SKILL_CONFIG::kPassive) return;
  if (skill->need_hero_quality > quality) return;
  fighter.skills.push_back(
      {.id = skillId,
       .chance = skill->initiative_trigger_prob,
       .effect = skill->initiative_hurt_effect + (level - 1) * skill->initiative_upgrade_addtion,
       .heals = skill->initiative_skill_hurt_type == kHealingSkill});
}

}  // namespace

Side teamOf(const Role& role) {
  const auto& places = role.player().hero_ids();
  return teamOf(role, {places.begin(), places.end()});
}

Side teamOf(const Role& role, const std::vector<uint32_t>& heroIds) {
  Side side;
  for (const uint32_t heroId : heroIds) {
    // Empty places close up: 7, 0, 9 makes two fighters, with 9 at index 1.
    if (heroId == 0) continue;
    const gameobj::HeroInfo& hero = need(role.findHero(heroId), "no such hero");
    const s_HERO& row = need(tables().getHeroByID(heroId), "no such hero");
    Fighter fighter{heroId, hero.level(), role.attributesOf(hero), {}};
    // The shorter list decides, so a skill without a level is passed over.
    const int slots = std::min<int>(row.skills.size(), hero.skill_level_size());
    for (int i = 0; i < slots; ++i) {
      learn(fighter, row.skills[i], hero.skill_level(i), hero.quality());
    }
    side.push_back(std::move(fighter));
  }
  return side;
}

Side monstersOf(const std::vector<uint32_t>& monsterIds) {
  Side side;
  for (const uint32_t monsterId : monsterIds) {
    const s_HERO& row = need(tables().getHeroByID(monsterId), "no such monster");
    Fighter fighter{monsterId, row.lv, row.init, {}};
    for (const unsigned skillId : row.skills) learn(fighter, skillId, 1, e_QUALITY_TYPE::Flash);
    side.push_back(std::move(fighter));
  }
  return side;
}

int totalOf(const Side& side, s_ATTRIBUTE_ITEM_TYPE::Enum attribute) {
  int total = 0;
  for (const Fighter& fighter : side) total = stats::add(total, fighter.attributes[attribute]);
  return total;
}

int powerOf(const Side& side) {
  int power = 0;
  for (const Fighter& fighter : side) {
    power = stats::add(power, stats::unitFighting(fighter.attributes, fighter.level));
  }
  return power;
}

}  // namespace server
