// How chapters and their stages are numbered, and how far the story has come among them.
#pragma once

#include "other/Shortcuts.h"

inline constexpr int kFirstChapter = 11000;
inline constexpr int kChapterStep = 100;
// No chapter or stage above this id can be opened.
inline constexpr int kLastOpenId = 11399;

// The stage of the latest story task; 0 without one.
inline int storyTargetLevel() {
  std::vector<_TASK_INFO> tasks;
  player()->getTaskInfo(_TASK_TYPE::Story, tasks);
  const s_TASK_CONFIG* task =
      tasks.empty() ? nullptr : findRow(config()->tasks, tasks.back().task_id);
  return task ? static_cast<int>(task->level_id) : 0;
}
