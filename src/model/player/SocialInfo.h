// The records of mail, friends, chat, the daily sign-in and the daily activities.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/config/GameEnums.h"
#include "model/config/ItemEnums.h"

class MailItem;

namespace gameobj {
class ActiveTaskInfo;
class FriendInfo;
class SignInfo;
}  // namespace gameobj

struct _ATTACHMENT_ITEM_INFO {
  s_ITEM_MAIN_TYPE::Enum item_type{};
  unsigned item_id = 0;
  unsigned item_count = 0;
};

struct _EMAIL_INFO {
  unsigned mail_id = 0;
  unsigned reciver_id = 0;
  std::string mail_title;
  std::string mail_content;
  std::vector<_ATTACHMENT_ITEM_INFO> attachments;
  unsigned mail_expire = 0;  // seconds since 1970, as is the open time
  unsigned mail_open_time = 0;

  bool Unserialize(const MailItem* message);
};

struct CLIENT_MAIL_INFO : _EMAIL_INFO {
  bool seen = false;   // the mail screen has listed it before
  bool shown = false;  // it has been among the mails to show
};

// A friend, or a player who asks to be one.
struct s_FRIEND_INFO {
  std::string friend_name;
  unsigned friend_id = 0;
  unsigned friend_icon = 0;
  unsigned friend_vip = 0;
  unsigned friend_fighting_num = 0;
  std::string friend_consortia_name;
  bool is_get_friend_point = false;
  bool is_launch_friend_point = false;
  unsigned markon_type = 0;
  unsigned markon_num = 0;

  bool Unserialize(const gameobj::FriendInfo* message);
};

// One chat line, ready to be shown.
struct _PLAYER_CHAT_INFO {
  enum Kind : unsigned { kText = 0, kVoice = 2 };

  bool is_self = false;
  std::string name;
  std::string head_icon;
  std::string time;
  std::string chat;
  Kind kind = kText;
  float voice_seconds = 0;
};

struct SignState {
  std::vector<unsigned> receive_reward;  // the packages taken, by the sign-ins that they need
  int sign_day = 0;
  int now_time = 0;  // the month, 1 to 12; 0 until the server has told
  int log_time = 0;
  bool is_sign_today = false;

  bool Unserialize(const gameobj::SignInfo* message);
};

struct ActivityState {
  std::vector<unsigned> task_log;  // the tasks whose reward is taken
  std::array<int, _ACTIVE_TASK_TYPE::kCount> task_completion_times{};
  std::vector<unsigned> receive_reward;  // the boxes taken, by the points that they need
  int total_active_num = 0;
  int now_time = 0;

  bool Unserialize(const gameobj::ActiveTaskInfo* message);
};
