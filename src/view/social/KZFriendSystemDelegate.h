// What the friends screen and its rows ask of their controller.
#pragma once

#include <string>

#include "engine/Prelude.h"

enum class _FRIENDLIST_TYPE { Friends, Requests };

class KZFriendSystemDelegate {
 public:
  virtual ~KZFriendSystemDelegate() = default;

  virtual void onTouchFriendList(_FRIENDLIST_TYPE list) = 0;
  // Sending and collecting friend points, for all friends at once.
  virtual void onOnceSendDotTouch() = 0;
  virtual void onOnceGetDotTouch() = 0;
  virtual void onAllDisposReqTouch() = 0;
  virtual void onSearchFriendTouch(const std::string& typed) = 0;
  virtual void onFriendShopTouch() = 0;
  virtual void onTouchFriendClose() = 0;

  // The rows of the list on show: how many, and a new widget for one.
  virtual int getItemSize() const = 0;
  virtual Node* getFriendItem(int index, Size size) = 0;
};

class KZFriendItemDelegate {
 public:
  virtual ~KZFriendItemDelegate() = default;

  virtual void onTouchGiftButton(bool alreadySent) = 0;
  virtual void onDisposeReqNewsTouch(int index, bool accept) = 0;
};
