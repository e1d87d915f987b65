// The role's heroes and team.
#include "model/config/Stats.h"
#include "model/config/Unserialize.h"
#include "server/role/Role.h"

namespace server {

using gameobj::HeroInfo;

HeroInfo& Role::hero(uint32_t heroId) {
  return need(findBy(*state.mutable_heroes(), &HeroInfo::config_id, heroId), "no such hero");
}

const HeroInfo* Role::findHero(uint32_t heroId) const {
  return findBy(state.heroes(), &HeroInfo::config_id, heroId);
}

void Role::receiveHeroes(std::vector<HeroInfo> heroes) {
  // Of several copies of one hero only the best counts as new or as an improvement.
  std::ranges::stable_sort(heroes, std::greater(), &HeroInfo::quality);
  // The best copy comes first. If a hero not yet owned arrives in Blue and Purple, the Purple one
  // is added and the Blue one goes to the soul branch.
  for (const HeroInfo& received : heroes) {
    HeroInfo* owned = findBy(*state.mutable_heroes(), &HeroInfo::config_id, received.config_id());
    if (!owned) {
      *state.add_heroes() = received;
    } else if (received.quality() > owned->quality()) {
      // Only quality, step and star are taken over, so the owned hero keeps level, experience,
      // skills and equipment.
      owned->set_quality(received.quality());
      owned->set_quality_lv(received.quality_lv());
      owned->set_star(received.star());
    } else if (const auto* factor = tables().getHeroQualityFactor(received.quality())) {
      credit(ItemChildType::Soul, factor->soul_power);
    }
  }
}

void Role::addHeroExp(uint32_t heroId, int exp) {
  HeroInfo& learner = hero(heroId);
  const auto progress = stats::gainExperience({learner.level(), learner.exp()}, exp);
  learner.set_level(progress.level);
  learner.set_exp(progress.exp);
}

// Skips places that hold 0 or name a hero the role does not own. The pointers lead into the role's
// state, so changes to a member show through them, and they must not be used after that hero is
// removed.
std::vector<const HeroInfo*> Role::team() const {
  std::vector<const HeroInfo*> members;
  for (const uint32_t heroId : player().hero_ids()) {
    if (const HeroInfo* member = findHero(heroId)) members.push_back(member);
  }
  return members;
}

AttributeArray Role::attributesOf(const HeroInfo& owned) const {
  std::vector<s_EQUIP_INFO> worn;
  for (const uint32_t pieceId : owned.equip_slot()) {
    // An empty slot's 0 matches no piece, since newId() does not give out 0.
    if (const auto* piece = findBy(state.equipment(), &gameobj::EquipInfo::id, pieceId)) {
      worn.push_back(toRecord<s_EQUIP_INFO>(*piece));
    }
  }
  return stats::totalAttributes(toRecord<_HERO_INFO>(owned), worn);
}

int Role::powerOf(const HeroInfo& owned) const {
  return stats::unitFighting(attributesOf(owned), owned.level());
}

// Worked out afresh on each call, which is why levelUpTeam() sees the effect of a new level at
// once.
int Role::teamPower() const {
  int power = 0;
  for (const HeroInfo* member : team()) power += powerOf(*member);
  return power;
}

}  // namespace server
