/*
 * Copies protocol messages into the records of mail, friends, sign-in and daily activities. Each
 * Unserialize returns false on a null message and leaves the record alone; otherwise it returns
 * true. Lists are emptied or replaced before they take new values, so filling a record twice
 * doesn't double its entries.
 */
#include "model/player/SocialInfo.h"

#include <algorithm>
#include <ranges>

#include "protocol/GameObject.pb.h"
#include "protocol/Mail.pb.h"

// Sets only the fields that come from the server. The seen and shown marks of a CLIENT_MAIL_INFO
// belong to the derived type and are not touched here.
bool _EMAIL_INFO::Unserialize(const MailItem* message) {
  if (!message) return false;
  mail_id = message->mail_id();
  reciver_id = message->reciver_id();
  mail_title = message->mail_title();
  mail_content = message->mail_content();
  mail_expire = message->mail_expire();
  mail_open_time = message->mail_open_time();
  // The loop below appends, so the attachments of an earlier message have to go first.
  attachments.clear();
  for (const auto& item : message->mail_attachment_item()) {
    attachments.push_back(
        {static_cast<s_ITEM_MAIN_TYPE::Enum>(item.item_type()), item.item_id(), item.item_count()});
  }
  return true;
}

bool s_FRIEND_INFO::Unserialize(const gameobj::FriendInfo* message) {
  if (!message) return false;
  friend_name = message->friend_name();
  friend_id = message->friend_id();
  friend_icon = message->friend_icon();
  friend_vip = message->friend_vip();
  friend_fighting_num = message->friend_fighting_num();
  friend_consortia_name = message->friend_consortia_name();
  is_get_friend_point = message->is_get_friend_point();
  is_launch_friend_point = message->is_launch_friend_point();
  markon_type = message->markon_type();
  markon_num = message->markon_num();
  return true;
}

bool SignState::Unserialize(const gameobj::SignInfo* message) {
  if (!message) return false;
  receive_reward.assign(message->receive_reward().begin(), message->receive_reward().end());
  sign_day = message->sign_day();
  now_time = message->now_time();
  log_time = message->log_time();
  is_sign_today = message->is_sign_today();
  return true;
}

bool ActivityState::Unserialize(const gameobj::ActiveTaskInfo* message) {
  if (!message) return false;
  task_log.assign(message->task_log().begin(), message->task_log().end());
  // Zeroed first because the copy below covers only as many counts as were sent; after a shorter
  // list the remaining types stand at 0.
  task_completion_times = {};
  // The array has kCount entries, so take cuts a longer list at its end instead of writing past
  // it.
  std::ranges::copy(message->task_completion_times() | std::views::take(_ACTIVE_TASK_TYPE::kCount),
                    task_completion_times.begin());
  receive_reward.assign(message->receive_reward().begin(), message->receive_reward().end());
  total_active_num = message->total_active_num();
  now_time = message->now_time();
  return true;
}
