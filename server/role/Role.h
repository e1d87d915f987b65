// One role's stored state, and the rules that all features share for changing it. They reach the
// same numbers as the client does by itself. What cannot be done throws a Refusal.
#pragma once

#include <vector>

#include "server/RoleState.pb.h"
#include "server/core/Common.h"
#include "server/core/Refusal.h"

namespace server {

class Role {
 public:
  static constexpr int kTeamPlaces = 5;
  static constexpr int kPrizePlaces = 200;

  uint32_t id() const { return player().role_id(); }
  const gameobj::PlayerInfo& player() const { return state.player(); }
  gameobj::PlayerInfo& player() { return *state.mutable_player(); }

  // For a piece, a prize or a mail; never given twice.
  uint32_t newId();

  // Currencies, by item child type. Experience is shared over the team; other types hold nothing.
  int64_t balance(int currency) const;
  bool canPay(int currency, int64_t amount) const;
  void pay(int currency, int64_t amount);
  void credit(int currency, int64_t amount);

  // Props. Adding does not ask for room, as the client's bag may overflow too.
  int propCount(uint32_t itemId) const;
  // Returns the whole stack.
  const gameobj::PropInfo& addProps(uint32_t itemId, int count);
  void takeProps(uint32_t itemId, int64_t count);
  void takeProps(const ItemCosts& costs);
  int propRoom() const;

  // Equipment. Worn pieces take no place in the bag.
  gameobj::EquipInfo& equip(uint32_t pieceId);
  // Gives the piece its id.
  gameobj::EquipInfo& addEquip(gameobj::EquipInfo piece);
  void removeEquip(uint32_t pieceId);
  // Null for a piece in the bag.
  const gameobj::HeroInfo* wearerOf(uint32_t pieceId) const;
  int equipRoom() const;

  // Heroes, by their id in the hero table.
  gameobj::HeroInfo& hero(uint32_t heroId);
  const gameobj::HeroInfo* findHero(uint32_t heroId) const;
  // Each becomes a new hero, improves the one owned, or turns into soul.
  void receiveHeroes(std::vector<gameobj::HeroInfo> heroes);
  void addHeroExp(uint32_t heroId, int exp);

  // The team in line-up order, without its empty places.
  std::vector<const gameobj::HeroInfo*> team() const;
  // Its own attributes and those of what it wears.
  AttributeArray attributesOf(const gameobj::HeroInfo& owned) const;
  int powerOf(const gameobj::HeroInfo& owned) const;
  int teamPower() const;

  // The story task. Its stage is how far the player has come.
  void startTask(const s_TASK_CONFIG& task);
  uint32_t taskLevel() const;
  // Counts towards a target of that kind that names `targetId`.
  void advanceTask(TaskTarget::Enum kind, uint32_t targetId, int amount = 1);
  bool isTaskDone() const;
  void requireOpen(_S_FUNCTION_CONFIG::Enum feature) const;

  void countActivity(_ACTIVE_TASK_TYPE::Enum kind, int times = 1);
  // When the day has changed: counts it, starts the activities afresh and returns true.
  bool beginDay();

  RoleState state;
};

}  // namespace server
