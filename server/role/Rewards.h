// Makes heroes and equipment, rolls the drop table, and credits a role as the client will.
#pragma once

#include <vector>

#include "server/core/Random.h"
#include "server/role/Role.h"

namespace server {

struct Reward {
  s_ITEM_MAIN_TYPE::Enum type{};
  uint32_t id = 0;  // of a currency: its child type
  int count = 1;
  int quality = e_QUALITY_TYPE::Green;  // of a hero or a piece
};

// As replies carry them: *reply.mutable_award() = call.grantDrop(id).
using Drops = google::protobuf::RepeatedPtrField<gameobj::DropItemInfo>;

// Neither belongs to a role yet, and the piece has no id.
gameobj::HeroInfo makeHero(uint32_t heroId, int quality);
gameobj::EquipInfo makeEquip(uint32_t itemId, int quality);

// Gives the piece the attribute lines of that quality too.
void setQuality(gameobj::EquipInfo& piece, int quality);

// Any wearable piece of that equipment level, of a quality that is the rarer the better it is.
gameobj::EquipInfo rollEquip(int level, Random& random);

// In coins.
int salePrice(const gameobj::EquipInfo& piece);

std::vector<Reward> rollDrop(uint32_t dropId, Random& random);

// Refuses unless the bags have the free places that the drop asks for.
void requireRoomFor(const Role& role, uint32_t dropId);

// Credits the rewards. The client reaches the same state by applying the drops returned.
Drops grant(Role& role, const std::vector<Reward>& rewards);

}  // namespace server
