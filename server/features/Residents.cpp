// Roles that nobody plays, so that there is someone to fight, to outrank and to befriend.
#include "server/core/Feature.h"
#include "server/role/Outfit.h"

namespace server {
namespace {

constexpr uint32_t kMan = 1;
constexpr uint32_t kWoman = 2;

struct Resident {
  const char* name;
  uint32_t icon;
  uint32_t sex;
  uint32_t vip;
  int power;
};

// From a beginner's equal to a team that has seen the end of the story.
constexpr Resident kResidents[] = {
    {"Bramble", 13, kMan, 0, 1200},  {"Wren", 2, kWoman, 0, 1600},
    {"Tobin", 1, kMan, 0, 2000},     {"Marigold", 12, kWoman, 1, 2500},
    {"Osric", 7, kMan, 0, 3000},     {"Juniper", 14, kWoman, 2, 3600},
    {"Halvard", 9, kMan, 1, 4200},   {"Saffron", 3, kWoman, 0, 4900},
    {"Corwin", 11, kMan, 3, 5600},   {"Thistle", 8, kWoman, 2, 6400},
    {"Fenwick", 15, kMan, 1, 7300},  {"Isolde", 5, kWoman, 4, 8300},
    {"Nightjar", 4, kMan, 3, 9500},  {"Valeria", 10, kWoman, 5, 11000},
    {"Greymane", 6, kMan, 6, 13000},
};

// What a resident has to show in the other rankings goes roughly with its power.
void giveHistory(Role& role, int power, Random& random) {
  constexpr int kPowerPerMineFloor = 1100;
  role.state.set_coins_spent(power * random.between(5, 30));
  role.state.mutable_deepest_mine()->set_highest_layer(power / kPowerPerMineFloor +
                                                       random.between(0, 2));
}

void settleResidents(World& world) {
  if (std::ranges::any_of(world.allRoles(), [](auto* role) { return role->state.resident(); })) {
    return;
  }
  // Dice of their own: the same neighbours in every world, and the world's dice left unrolled.
  Random random(std::size(kResidents));
  for (const Resident& resident : kResidents) {
    // A player's account begins with a server id, so nobody can sign in as one.
    const std::string account = std::string("resident ") + resident.name;
    Role& role = world.createRole(account, resident.name, resident.icon, resident.sex);
    role.state.set_resident(true);
    role.player().set_vip(resident.vip);
    raiseTeam(role, resident.power, random);
    giveHistory(role, resident.power, random);
  }
}

const bool kAdded = addFeature({.onStart = settleResidents});

}  // namespace
}  // namespace server
