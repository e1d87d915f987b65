// The arena: the player's grade, score, team and challenges, over a row of tabs.
#pragma once

#include "view/mode/KZPVPViewDelegate.h"
#include "view/widget/KZViewBase.h"

enum class RANK_ENUM { FightJournal, RankList, RankReward };

class KZPVPView : public KZViewBase {
 public:
  bool init();

  void setDelegate(KZPVPViewDelegate* delegate) { m_delegate = delegate; }
  void setonButtonListener();

  // Where the reward list, the line-up and the shop go.
  Node* getVisiblePanel() { return find("visible_Panel"); }

  void onRefreshViewDisplay(const ARENA_RANK_INFO& standing);
  void setHeroEmbattle();

 private:
  void bindTab(RANK_ENUM tab, void (KZPVPViewDelegate::*open)());
  void onChangePvpView(RANK_ENUM tab, bool normalLook);
  void setDispalyTime();
  void onButtonClose();

  KZPVPViewDelegate* m_delegate = nullptr;
  int m_challengesLeft = 0;
};
