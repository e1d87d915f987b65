// What the sign-in calendar and the daily activities share: a title that drops in, and a bar with
// four chests along it.
#pragma once

#include "view/widget/KZViewBase.h"

class ChestTrackView : public KZViewBase {
 protected:
  static constexpr int kChests = 4;

  // A chest, its glow and its caption are named by these and their number from 1.
  struct TrackNames {
    const char* title;
    const char* bar;
    const char* pointer;
    const char* chest;
    const char* glow;
  };

  void initTrack(const TrackNames& names, const std::function<void(int index)>& onChest);

  // `goal` is the progress that fills the bar, and `due` that at which the chest can be opened.
  void showProgress(int progress, int goal);
  void showChest(int index, int due, bool taken);

 private:
  TrackNames m_names{};
  int m_progress = 0;
  int m_goal = 1;
};
