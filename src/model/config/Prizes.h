// The single prize that the arena and the rankings show for a drop: its first entry.
#pragma once

#include "model/config/ConfigData.h"

using DropEntry = s_DROP_CONFIG::s_DROP_CONTENT;

// Both are null when the tables have no such row.
inline const DropEntry* firstOfDrop(unsigned dropId) {
  const s_DROP_CONFIG* drop = ConfigData::getInstance()->getDropConfig(dropId);
  return drop && !drop->drop_content.empty() ? &drop->drop_content.front() : nullptr;
}

inline const DropEntry* arenaPrize(unsigned grade) {
  const PVPRANKREWARDCONFIG* row = findRow(ConfigData::getInstance()->arenaRewards, grade);
  return row ? firstOfDrop(row->drop_id) : nullptr;
}
