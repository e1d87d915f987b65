// The friends screen: lists friends and requests, answers those, and looks other players up.
#pragma once

#include <optional>

#include "view/social/KZFriendSystemDelegate.h"
#include "view/social/KZOtherInfoView.h"

class KZFriendSystemView;

class KZFriendSystemController : public Node,
                                 public KZFriendSystemDelegate,
                                 public KZFriendItemDelegate,
                                 public KZOtherInfoViewDelegate {
 public:
  static KZFriendSystemController* create(Size size) {
    return makeAndInit<KZFriendSystemController>(size);
  }
  bool init(Size size);

  void onTouchFriendList(_FRIENDLIST_TYPE list) override;
  void onOnceSendDotTouch() override;
  void onOnceGetDotTouch() override;
  void onAllDisposReqTouch() override;
  void onSearchFriendTouch(const std::string& typed) override;
  void onFriendShopTouch() override;
  void onTouchFriendClose() override;
  int getItemSize() const override;
  Node* getFriendItem(int index, Size size) override;

  void onTouchGiftButton(bool alreadySent) override;
  void onDisposeReqNewsTouch(int index, bool accept) override;

  void onTouchOtherBackground() override;
  void onLeftOtherBtnTouch() override;
  void onRightOtherBtnTouch() override;

 private:
  void listenToReplies();
  void refresh();
  // Answers the request at that position, or all of them.
  void answer(std::optional<int> index, bool accept);
  void dropAnsweredRequests();
  void onPlayerFound(const Event& event);
  void onInitOtherView(const s_FRIEND_INFO& other, const std::vector<_HERO_INFO>& heroes);

  KZFriendSystemView* m_view = nullptr;
  KZOtherInfoView* m_otherView = nullptr;
  _FRIENDLIST_TYPE m_list = _FRIENDLIST_TYPE::Friends;
  std::optional<int> m_answeredIndex;  // of the last answer; none when it was for all
};
