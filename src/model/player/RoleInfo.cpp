/*
 * Copies protocol messages into the records of the role, its tasks and the win rates. Each
 * Unserialize returns false on a null message and changes nothing. Plain fields are overwritten,
 * while the fixed arrays take just the values that the message brings, and their other entries
 * stay as they were.
 */
#include "model/player/RoleInfo.h"

#include <algorithm>
#include <ranges>

#include "protocol/GameObject.pb.h"

namespace {

// A list that is longer than the places starts over at the first.
template <class Values, class Places>
void copyWrapping(const Values& values, Places& places) {
  // The remainder keeps the index inside the array whatever the length of the list. With five
  // places, the sixth value has index 5, and 5 % 5 = 0 puts it over the first.
  for (int i = 0; i < values.size(); ++i) places[i % places.size()] = values[i];
}

}  // namespace

bool s_PLAYER_INFO::Unserialize(const gameobj::PlayerInfo* message) {
  if (!message) return false;
  role_id = message->role_id();
  icon_id = message->icon_id();
  role_name = message->role_name();
  role_sex = message->role_sex();
  role_level = message->role_level();
  genius = message->genius();
  vip = message->vip();
  diamond = message->diamond();
  coin = message->coin();
  risk_dot = message->risk_dot();
  friend_dot = message->friend_dot();
  boss_dot = message->boss_dot();
  hun_dot = message->hun_dot();
  expedition_dot = message->expedition_dot();
  rank_dot = message->rank_dot();
  pvp_dot = message->pvp_dot();
  fighting = message->fighting();
  prop_limit = message->prop_limit();
  equip_limit = message->equip_limit();
  event_count = message->event_count();
  offline_time = message->offline_time();
  hook_level_id = message->hook_level_id();
  mine_power_limit = message->mine_power_limit();
  mine_power = message->mine_power();
  win_rate = message->win_rate();
  skill_dot = message->skill_dot();
  recover_skill_dot_time = message->recover_skill_dot_time();
  last_reset_treasure_time = message->last_reset_treasure_time();
  last_reset_copy_time = message->last_reset_copy_time();
  copyWrapping(message->hero_ids(), hero_ids);
  copyWrapping(message->qte_skill(), qte_skill);
  // Unlike the two lists above, extra values are dropped here: take stops after four, so the copy
  // can't write past draw_count.
  std::ranges::copy(message->draw_count() | std::views::take(draw_count.size()),
                    draw_count.begin());
  return true;
}

// The new record is built with a copy of the name before it is assigned, so the name survives
// while every field not named here gets its default.
void s_PLAYER_INFO::reset() { *this = {.role_name = role_name}; }

bool _TASK_INFO::Unserialize(const gameobj::TaskInfo* message) {
  if (!message) return false;
  task_id = message->task_id();
  task_type = static_cast<_TASK_TYPE::Enum>(message->task_type());
  // A message carries at most one target. When it has one, it replaces the whole list; without
  // one, the list stays as it is.
  if (message->has_task_tag()) {
    const auto& tag = message->task_tag();
    targets = {{static_cast<TaskTarget::Enum>(tag.tag_type()), tag.item_id(), tag.tag_data(),
                tag.dyn_data()}};
  }
  return true;
}

// The values are assigned by position: the stage id first, then its win rate.
bool _LEVEL_INFO::Unserialize(const gameobj::LevelInfo* message) {
  if (!message) return false;
  *this = {message->level_id(), message->win_prob()};
  return true;
}
