// What the arena's view and its reward list report.
#pragma once

class KZPVPViewDelegate {
 public:
  virtual ~KZPVPViewDelegate() = default;

  virtual void setPVPFighting() = 0;
  virtual void setEditArmy() = 0;
  virtual void onButtonGetReward() = 0;
  virtual void onButtonShop() = 0;

  // The three tabs.
  virtual void setFightJournal() = 0;
  virtual void setRankList() = 0;
  virtual void setRankReward() = 0;
};
