// The stage choice: the list of chapters and, over it, the map of one of them.
#pragma once

#include "view/battle/KZStageItemView.h"
#include "view/battle/KZStageSelectView.h"
#include "view/battle/KZStageViewDelegate.h"

class KZStageView : public KZViewBase,
                    public KZStageItemViewDelegate,
                    public KZStatgeSelectDelegate {
 public:
  // How far down a map slides to show its top.
  static constexpr float kLowestMapY = -3220;
  static constexpr const char* kFightSign = "backFightImage";

  bool init(Size size);

  KZStageViewDelegate* getStageViewDelegate() const { return m_delegate; }
  void setStageViewDelegate(KZStageViewDelegate* delegate) { m_delegate = delegate; }

  void createStageTableView();
  // Shows that chapter's map, in place of any other.
  void jumpToLitterStage(int chapterId);

  void onStageItemClick(KZStageItemView* sender) override;
  void onSwitchChapterTouch() override { m_strip->setSwitchAction(); }
  void onShowChapter(int chapterId) override;
  void onShowWorld() override;

 private:
  void onCloseStageSelect() { closeViewFromParent(); }

  // The touches on a map.
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

  std::vector<RefPtr<Sprite>> m_dots;
  float m_lastTouchY = 0;
  Node* m_mapNode = nullptr;
  int m_chapterId = 0;
  KZStageSelectView* m_strip = nullptr;
  KZStageViewDelegate* m_delegate = nullptr;
};
