// The sign-in calendar with its packages, and the daily activities with their boxes.
#include <chrono>

#include "server/core/Feature.h"

namespace server {
namespace {

using gameproto::PBActiveTaskData;
using gameproto::PBSignData;

// Dividing by kSecondsPerDay leaves whole days since 1970, so day 31 gives February 1970. The year
// stays in the result, so the same month of another year counts as a different one.
std::chrono::year_month monthOf(uint32_t time) {
  const std::chrono::year_month_day date{
      std::chrono::sys_days(std::chrono::days(time / kSecondsPerDay))};
  return date.year() / date.month();
}

// Brings the calendar up to date, and returns it. Its log_time is when that was last done.
gameobj::SignInfo& turnCalendar(Role& role) {
  // Both comparisons read the old log_time, so it has to be written last. For a new role it is 0,
  // which lies in January 1970, and the calendar is cleared like any old one.
  gameobj::SignInfo& calendar = *role.state.mutable_sign_in();
  if (monthOf(calendar.log_time()) != monthOf(now())) calendar.Clear();
  if (calendar.log_time() / kSecondsPerDay != today()) calendar.set_is_sign_today(false);
  // Kept as 1 to 12, the form that thisMonth() expects.
  calendar.set_now_time(static_cast<unsigned>(monthOf(now()).month()));
  calendar.set_log_time(now());
  return calendar;
}

// Needs a calendar that turnCalendar() has brought up to date. March is stored as 3 and read from
// index 2; at() throws if the table has no such month.
const SIGNACTIVITY& thisMonth(const gameobj::SignInfo& calendar) {
  return tables().signMonths.at(calendar.now_time() - 1);
}

// Showing the calendar also moves log_time to now, which is what lets a later sign() pass its
// month check.
void showCalendar(Call& call) {
  PBSignData reply;
  *reply.mutable_sign_info() = turnCalendar(call.role);
  call.reply(ReplyCode::SignInfo, reply);
}

void sign(Call& call) {
  // The client credits the day that it shows, so it has to have seen this month.
  require(monthOf(call.role.state.sign_in().log_time()) == monthOf(now()), "the month has changed");
  // Turning the calendar sets log_time to now, so doing it before the check above would make that
  // check pass every time.
  gameobj::SignInfo& calendar = turnCalendar(call.role);
  const auto& days = thisMonth(calendar).days;
  require(!calendar.is_sign_today() && calendar.sign_day() < days.size(), "nothing to sign for");
  // sign_day is both the number of days signed and the index of the next one. With 4 signed,
  // days[4], the fifth entry, is granted. A missed date therefore delays the row of gifts and
  // skips none of them.
  const SIGNACTIVITY::Day& day = days[calendar.sign_day()];
  calendar.set_is_sign_today(true);
  calendar.set_sign_day(calendar.sign_day() + 1);

  const Drops drops =
      grant(call.role, {{day.main_type, static_cast<uint32_t>(day.id), day.count, day.quality}});
  // Only a piece or a hero is sent back, read from the first drop; for other types the reply stays
  // empty.
  PBSignData reply;
  if (day.main_type == s_ITEM_MAIN_TYPE::Equip) {
    *reply.mutable_equip_info() = parseBody<gameobj::EquipInfo>(drops[0].item_content());
  } else if (day.main_type == s_ITEM_MAIN_TYPE::Hero) {
    *reply.mutable_hero_info() = parseBody<gameobj::HeroInfo>(drops[0].item_content());
  }
  call.reply(ReplyCode::SignDone, reply);
}

void takePackage(Call& call, const PBSignData& request) {
  gameobj::SignInfo& calendar = turnCalendar(call.role);
  // The number of days a package asks for is also its name, in the request and in receive_reward.
  // Package 7 needs sign_day to be at least 7 and is then logged as 7, until a new month clears
  // the log.
  const uint32_t days = request.award_id();
  const auto& package = need(
      findBy(thisMonth(calendar).packages, &SIGNACTIVITY::Package::days, days), "no such package");
  require(calendar.sign_day() >= days && !contains(calendar.receive_reward(), days), "not due");
  calendar.add_receive_reward(days);
  PBSignData reply;
  *reply.mutable_award() = call.grantDrop(package.drop_id);
  call.reply(ReplyCode::SignReward, reply);
}

void showActivities(Call& call) {
  PBActiveTaskData reply;
  *reply.mutable_active_task_info() = call.role.state.activity();
  call.reply(ReplyCode::ActivityInfo, reply);
}

void claimTask(Call& call, const PBActiveTaskData& request) {
  gameobj::ActiveTaskInfo& day = *call.role.state.mutable_activity();
  const auto& task =
      need(findBy(tables().activities, &EVERYDAYACTIVITY::task_id, request.res_reward_task_id()),
           "no such task");
  // Progress is counted by task type, so tasks of one type share a count and differ in how much of
  // it they ask for. The task_log is what stops a second claim.
  require(
      std::cmp_greater_equal(day.task_completion_times(task.task_type), task.completion_times) &&
          !contains(day.task_log(), task.task_id),
      "not due");
  day.add_task_log(task.task_id);
  // These points are what openBox() measures. A total of 40 and a task worth 10 make 50, enough
  // for a box at 50.
  day.set_total_active_num(day.total_active_num() + task.reward_active_num);
  grant(call.role, {{task.reward_type, static_cast<uint32_t>(task.reward_id), task.reward_num}});
  call.reply(ReplyCode::ActivityReward);
}

void openBox(Call& call, const PBActiveTaskData& request) {
  gameobj::ActiveTaskInfo& day = *call.role.state.mutable_activity();
  // The threshold serves as the box's name. Points are compared and not spent, so opening the box
  // at 50 leaves the total whole for the higher ones.
  const uint32_t points = request.res_active_reward_id();
  const auto& box =
      need(findBy(tables().activityBoxes, &ActivityBox::points, points), "no such box");
  require(day.total_active_num() >= points && !contains(day.receive_reward(), points), "not due");
  day.add_receive_reward(points);
  PBActiveTaskData reply;
  *reply.mutable_active_award() = call.grantDrop(box.drop_id);
  call.reply(ReplyCode::ActivityBox, reply);
}

// Initialising this constant is what registers the handlers, each under its message and with a
// code for failure.
const bool kAdded = addFeature({
    .requests = {{Msg_Get_Sign_Info_Req, showCalendar, ReplyCode::SignInfoFailed},
                 {Msg_Do_Sign_Req, sign, ReplyCode::SignFailed},
                 {Msg_Receive_Sign_Reward_Req, takePackage, ReplyCode::SignRewardFailed},
                 {Msg_Get_Active_Info_Req, showActivities, ReplyCode::ActivityInfoFailed},
                 {Msg_Receive_Active_Task_Reward_Req, claimTask, ReplyCode::ActivityRewardFailed},
                 {Msg_Receive_Active_Cumulative_Reward_Req, openBox, ReplyCode::ActivityBoxFailed}},
});

}  // namespace
}  // namespace server
