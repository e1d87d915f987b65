/*
 * Keeps the player's tasks by type and follows the steps of the guide. The story task in force is
 * the last entry of its list, and its first target decides whether it is fulfilled. The guide's
 * position lives in m_guide: setGuideStep starts a step, setGuideNextId moves through its entries
 * and getGuideStatus ends it when they run out. What must outlast a session goes into the
 * key-value store under keys built from role and step.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/io/KeyValueStore.h"
#include "model/config/ConfigData.h"
#include "model/player/KZPlayer.h"

namespace {

// Stopped before this entry, the mining guide is not taken up again.
constexpr int kFirstResumableEntry = 3;

engine::KeyValueStore& store() { return *engine::KeyValueStore::getInstance(); }

// True until the role has been shown the step.
std::string freshStepKey(unsigned roleId, unsigned step) {
  // Role 7 and step 2 give "guide72". With another format the stored flags would not be found, and
  // steps already shown would start again.
  return fmt::format("guide{}{}", roleId, step);
}

std::string miningEntryKey(unsigned roleId) {
  return freshStepKey(roleId, KZPlayer::kMiningGuideStep) + "Geo";
}

}  // namespace

void KZPlayer::getTaskInfo(_TASK_TYPE::Enum type, std::vector<_TASK_INFO>& out) const {
  // Without a list for the type, out keeps what it held.
  if (const auto* tasks = findRow(m_tasks, type)) out = *tasks;
}

void KZPlayer::addTaskData(_TASK_TYPE::Enum type, const std::vector<_TASK_INFO>& tasks) {
  // Does nothing when the type already has an entry, even an empty one.
  m_tasks.try_emplace(type, tasks);
}

void KZPlayer::deleteTaskData(unsigned taskId) {
  const auto list = std::ranges::find_if(m_tasks, [taskId](const auto& entry) {
    // Compares only the first task of a list; the test for emptiness has to come before front().
    return !entry.second.empty() && entry.second.front().task_id == taskId;
  });
  if (list == m_tasks.end()) return;
  if (list->first == _TASK_TYPE::Story) {
    // Removes the entry itself, so that addTaskData can store the next story list; lists of other
    // types are emptied but stay.
    m_tasks.erase(list);
  } else {
    list->second.clear();
  }
}

void KZPlayer::updateQTETaskData(_TASK_TYPE::Enum type) {
  auto* tasks = findRow(m_tasks, type);
  if (!tasks || tasks->empty() || tasks->back().targets.empty()) return;
  _TASK_INFO::_TARGET_INFO& target = tasks->back().targets.front();
  if (target.tag_type != TaskTarget::QteFights) return;
  // Progress stops at the goal: with a tag_data of 3, a fourth fight leaves it at 3.
  target.dyn_data = std::min(stats::add(target.dyn_data, 1), target.tag_data);
}

const _TASK_INFO* KZPlayer::getStoryTask() const {
  const auto* tasks = findRow(m_tasks, _TASK_TYPE::Story);
  return tasks && !tasks->empty() ? &tasks->back() : nullptr;
}

unsigned KZPlayer::getMaxTaskId() const {
  const _TASK_INFO* task = getStoryTask();
  return task ? task->task_id : 0;
}

int KZPlayer::getMaxTaskLevel() const {
  const _TASK_INFO* task = getStoryTask();
  const auto* row = task ? findRow(ConfigData::getInstance()->tasks, task->task_id) : nullptr;
  return row ? row->level_id : 0;
}

bool KZPlayer::getStoryTaskState() const {
  const _TASK_INFO* task = getStoryTask();
  if (!task || task->targets.empty()) return false;
  const _TASK_INFO::_TARGET_INFO& target = task->targets.front();
  switch (target.tag_type) {
    case TaskTarget::Currency:
      // Currency and team power are compared as they stand now, so a fulfilled target can become
      // open again when they fall.
      return getCoinNum(static_cast<Currency>(target.item_id)) >= target.tag_data;
    case TaskTarget::TeamPower: return getPlayerFight() >= target.tag_data;
    default: return target.dyn_data >= target.tag_data;
  }
}

void KZPlayer::setGuideStep(unsigned step, bool check) {
  std::tuple<int, int> entries;
  ConfigData::getInstance()->getSGuideId(step, entries);
  const auto [firstEntry, entryCount] = entries;
  const std::string key = freshStepKey(m_role.role_id, step);

  // Cleared first, so that a step which is neither fresh nor resumable leaves no guide running.
  m_guide = {};
  // A missing key reads as true, which makes a step never shown before count as fresh. Without
  // check the step starts in any case.
  if (!check || store().getBool(key, true)) {
    m_guide = {static_cast<int>(step), firstEntry, entryCount};
    store().setBool(key, false);
  } else if (step == kMiningGuideStep) {
    const int stoppedAt = store().getInt(miningEntryKey(m_role.role_id), 1);
    // With 5 entries, a guide stopped at 3, 4 or 5 goes on from there; one stopped earlier, or
    // already past the end at 6, does not.
    if (stoppedAt >= kFirstResumableEntry && stoppedAt <= entryCount) {
      m_guide = {kMiningGuideStep, stoppedAt, entryCount};
    }
  }
}

void KZPlayer::setGuideNextId(int entries) {
  m_guide.entry += entries;
  if (m_guide.step == kMiningGuideStep)
    store().setInt(miningEntryKey(m_role.role_id), m_guide.entry);
}

bool KZPlayer::getGuideStatus() {
  if (m_guide.entryCount != 0 && m_guide.entry <= m_guide.entryCount) return true;
  // The key needs the step, so it is built before m_guide is reset.
  store().setBool(freshStepKey(m_role.role_id, m_guide.step), false);
  m_guide = {};
  return false;
}
