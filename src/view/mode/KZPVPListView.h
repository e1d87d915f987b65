// The prizes of the arena's grades, with the player's own to claim and the way to the shop.
#pragma once

#include "view/mode/KZPVPViewDelegate.h"
#include "view/widget/KZViewBase.h"

class KZPVPListView : public KZViewBase {
 public:
  static KZPVPListView* create(Size size) { return makeAndInit<KZPVPListView>(size); }
  bool init(Size size);

  void setDelegate(KZPVPViewDelegate* delegate) { m_delegate = delegate; }
  void addListView(const ARENA_RANK_INFO& standing);
  void setClaimable(bool claimable) { find<Widget>("PVP_rewardbtn")->setUsable(claimable); }

 private:
  void showOwnPrize(unsigned grade);

  KZPVPViewDelegate* m_delegate = nullptr;
};
