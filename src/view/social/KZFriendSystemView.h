// The friends screen: a tab of friends, and a tab of requests with the search for other players.
#pragma once

#include "view/social/KZFriendSystemDelegate.h"
#include "view/widget/KZViewBase.h"

class KZFriendSystemView : public KZViewBase {
 public:
  bool init(Size size, KZFriendSystemDelegate& delegate);

  // Switches to the look of that tab.
  void setLabelAlign(_FRIENDLIST_TYPE list);
  void setFriendCount(int count, int limit);
  // The red point of a tab.
  void setTagTipsView(_FRIENDLIST_TYPE list, bool shown);
  void reloadList();

 private:
  void bindButtons();

  KZFriendSystemDelegate* m_delegate = nullptr;
  TableView* m_table = nullptr;
};
