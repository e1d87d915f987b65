// The row of one friend, or of one request. Its tag is its position in the list.
#pragma once

#include "view/social/KZFriendSystemDelegate.h"
#include "view/widget/KZViewBase.h"

class KZFriendItemView : public KZViewBase {
 public:
  bool init(Size size, _FRIENDLIST_TYPE list, KZFriendItemDelegate& delegate);

  void onInitWithFriendInfo(const s_FRIEND_INFO& other);

 private:
  void showFriendship(const s_FRIEND_INFO& other);

  KZFriendItemDelegate* m_delegate = nullptr;
  bool m_isRequest = false;
};
