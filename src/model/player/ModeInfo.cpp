/*
 * Copies protocol messages into the records of the game modes. Each Unserialize returns false on a
 * null message and leaves the record untouched; otherwise it overwrites the fields and returns
 * true. Lists are replaced rather than extended, so the same record can be filled again and again.
 */
#include "model/player/ModeInfo.h"

#include "protocol/GameObject.pb.h"

bool _MINE_MAP_INFO::Unserialize(const gameobj::MapInfo* message) {
  if (!message) return false;
  map_level = static_cast<_MINE_AREA_TYPE::Enum>(message->map_level());
  map_floor = message->map_floor();
  digup_stone_count = message->digup_stone_count();
  kill_monster_count = message->kill_monster_count();
  exit_open = message->exit_open();
  reset_count = message->reset_count();
  // With fewer than 8 * 6 = 48 cells, the slots keep their earlier content. The fields above are
  // already taken by then, and the result is still true.
  if (message->map_slots_size() < kRows * kColumns) return true;
  for (int i = 0; i < kRows * kColumns; ++i) {
    const auto& slot = message->map_slots(i);
    // The cells come row by row: cell 13 goes to row 13 / 6 = 2, column 13 % 6 = 1.
    slots[i / kColumns][i % kColumns] = {static_cast<_MAP_SLOT::Type>(slot.slot_type()),
                                         static_cast<_MAP_SLOT::Status>(slot.slot_status()),
                                         slot.slot_hp(), slot.slot_item(), slot.slot_key()};
  }
  return true;
}

// The values are assigned by position, so their order must follow the order of the fields in
// _BOMB_INFO.
bool _BOMB_INFO::Unserialize(const gameobj::BombInfo* message) {
  if (!message) return false;
  *this = {message->bomb_id(), message->remain_count(), message->max_count(),
           message->recover_remain_time(), message->last_recover_time()};
  return true;
}

bool _COPY_INFO::Unserialize(const gameobj::CopyInfo* message) {
  if (!message) return false;
  copy_type = static_cast<_COPY_TYPE::Enum>(message->copy_type());
  challenge_count = message->challenge_count();
  buy_count = message->buy_count();
  finish_copy_id.assign(message->finish_copy_id().begin(), message->finish_copy_id().end());
  return true;
}

bool s_EXPEDITION_INFO::Unserialize(const gameobj::ExpeditionInfo* message) {
  if (!message) return false;
  expedition_config_id = message->expedition_config_id();
  kill_boss_index = message->kill_boss_index();
  boss_res_hp = message->boss_res_hp();
  reset_frequency = message->reset_frequency();
  reset_time = message->reset_time();
  boss_state_type = message->boss_state_type();
  hero_embattle.assign(message->hero_embattle().begin(), message->hero_embattle().end());
  // Without this, heroes that are absent from the new message would keep their old entry.
  hero_values.clear();
  // Ids and values travel as two parallel lists. The shorter one sets the limit, so three ids with
  // two values give two pairs and no read past the end.
  const int pairs = std::min(message->hero_id_key_size(), message->hero_res_frequency_value_size());
  for (int i = 0; i < pairs; ++i) {
    hero_values[message->hero_id_key(i)] = message->hero_res_frequency_value(i);
  }
  return true;
}

void s_EXPEDITION_INFO::reset() {
  // Saved first, because the assignment below puts every field back to its default.
  const unsigned resets = reset_frequency;
  *this = {};
  reset_frequency = resets;
}

// As with the bombs, the values are matched to the fields by position; a field added to
// ARENA_RANK_INFO needs its value at the same place here.
bool ARENA_RANK_INFO::Unserialize(const gameobj::ArenaRankInfo* message) {
  if (!message) return false;
  *this = {message->role_id(),
           message->rank_socre(),
           message->rank_type(),
           message->prize_flag(),
           message->prize_time(),
           message->challenge_count(),
           message->reset_challenge_time()};
  return true;
}
