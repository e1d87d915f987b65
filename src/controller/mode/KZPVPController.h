// The arena: asks for the standing, starts challenges, and opens the line-up, prizes and shop.
#pragma once

#include "engine/Prelude.h"
#include "view/mode/KZPVPViewDelegate.h"

class KZPVPListView;
class KZPVPView;
struct _HOOK_FIGHT_LOG;

class KZPVPController : public Node, KZPVPViewDelegate {
 public:
  bool init();

 private:
  void listenToReplies();
  void showStanding();
  void showTeam();

  void setPVPFighting() override;
  void setEditArmy() override;
  void onButtonGetReward() override;
  void onButtonShop() override;
  void setFightJournal() override;
  void setRankList() override;
  void setRankReward() override;

  void onFight(const _HOOK_FIGHT_LOG& log);
  void onPrizeClaimed();

  KZPVPView* m_view = nullptr;
  Node* m_panel = nullptr;
  WeakPtr<KZPVPListView> m_rewardList;
  int m_shownPower = 0;
};
