// What the stage strip asks of the screen that it lies on.
#pragma once

class KZStatgeSelectDelegate {
 public:
  virtual ~KZStatgeSelectDelegate() = default;

  virtual void onSwitchChapterTouch() = 0;
  virtual void onShowChapter(int chapterId) = 0;
  virtual void onShowWorld() = 0;
};
