// The role's ids, story task and day.
#include "server/role/Role.h"

namespace server {

uint32_t Role::newId() {
  // The client remembers what it has seen by id alone, so the roles on one device must differ.
  constexpr uint32_t kRoleRanges = 2000;
  constexpr uint32_t kIdsPerRange = 1'000'000;
  state.set_last_id(state.last_id() + 1);
  // Role 2003 gets 3,000,001 as its first id. The ranges stay apart as long as last_id is below
  // 1,000,000, and no id is 0, which equipment slots use for empty.
  return id() % kRoleRanges * kIdsPerRange + state.last_id();
}

void Role::startTask(const s_TASK_CONFIG& task) {
  gameobj::TaskInfo& info = *state.mutable_task();
  info.Clear();
  info.set_task_id(task.id);
  info.set_task_type(task.type);
  // Clearing has already dropped the old target and its progress, so a task without targets keeps
  // none of them.
  if (task.target.empty()) return;
  auto& target = *info.mutable_task_tag();
  target.set_tag_type(task.target.front().tag_type);
  target.set_item_id(task.target.front().item_id);
  target.set_tag_data(task.target.front().tag_data);
}

uint32_t Role::taskLevel() const {
  const s_TASK_CONFIG* task = findRow(tables().tasks, state.task().task_id());
  // An unknown task counts as stage 0, before any feature with a positive opening stage.
  return task ? task->level_id : 0;
}

void Role::advanceTask(TaskTarget::Enum kind, uint32_t targetId, int amount) {
  auto& target = *state.mutable_task()->mutable_task_tag();
  if (static_cast<int>(target.tag_type()) != kind || target.item_id() != targetId) return;
  // Progress stops at the goal: 8 of 10 plus 5 gives 10.
  target.set_dyn_data(std::min(target.dyn_data() + amount, target.tag_data()));
}

// Currency and team power are read from the role as it is now, so spending can undo such a target;
// other kinds rely on what advanceTask() has counted.
bool Role::isTaskDone() const {
  const auto& target = state.task().task_tag();
  switch (target.tag_type()) {
    case TaskTarget::None: return false;
    case TaskTarget::Currency: return balance(target.item_id()) >= target.tag_data();
    case TaskTarget::TeamPower: return teamPower() >= target.tag_data();
    default: return target.dyn_data() >= target.tag_data();
  }
}

void Role::requireOpen(_S_FUNCTION_CONFIG::Enum feature) const {
  const _S_FUNCTION_CONFIG* row = tables().getFunctionConfig(feature);
  require(row && static_cast<int>(taskLevel()) >= row->levelId, "the feature is not open yet");
}

void Role::countActivity(_ACTIVE_TASK_TYPE::Enum kind, int times) {
  auto& counters = *state.mutable_activity()->mutable_task_completion_times();
  // Keeps the counts there are and adds zeros for missing kinds, so that the index below is valid.
  counters.Resize(_ACTIVE_TASK_TYPE::kCount, 0);
  counters[kind] += times;
}

bool Role::beginDay() {
  // A clock that goes back starts no new day, and several days away count as one login day.
  if (state.day() >= today()) return false;
  state.set_day(today());
  state.set_login_days(state.login_days() + 1);
  gameobj::ActiveTaskInfo& activity = *state.mutable_activity();
  activity.Clear();
  activity.set_now_time(now());
  activity.mutable_task_completion_times()->Resize(_ACTIVE_TASK_TYPE::kCount, 0);
  return true;
}

}  // namespace server
