// One chapter's row in the list of chapters.
#pragma once

#include "engine/Prelude.h"

// Declares the row and the interface through which it reports a tap, passing itself along so that
// the receiver can ask which chapter it stands for.
class KZStageItemView;

class KZStageItemViewDelegate {
 public:
  virtual ~KZStageItemViewDelegate() = default;
  virtual void onStageItemClick(KZStageItemView* sender) = 0;
};

class KZStageItemView : public Node {
 public:
  bool init(int chapterId);

  KZStageItemViewDelegate* getStageItemViewDelegate() const { return m_delegate; }
  void setStageItemViewDelegate(KZStageItemViewDelegate* delegate) { m_delegate = delegate; }

  int getChapterId() const { return m_chapterId; }
  void setStageItemIsUnlock(bool unlocked);

  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  void setGrayIcon(bool grey);

  Node* m_pictures = nullptr;
  Sprite* m_lock = nullptr;
  int m_chapterId = 0;
  // Not owned. It must be set before a tap, which calls it without a null check.
  KZStageItemViewDelegate* m_delegate = nullptr;
};
