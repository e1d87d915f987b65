/*
 * Loads the friends scene, puts a table into its panel and passes touches to the delegate. The
 * look of the tabs, the count, the tips and the rows change only through the public setters, not
 * from the touch handlers here. init has to succeed before they are called, because it loads the
 * widgets and sets the two pointers they rely on.
 */
#include "view/social/KZFriendSystemView.h"

#include "view/social/KZFriendTableView.h"
#include "view/widget/Tabs.h"

namespace {

constexpr Color4B kRoomLeftColor{150, 255, 0};
constexpr float kGapBelowSearch = 5;

}  // namespace

bool KZFriendSystemView::init(Size size, KZFriendSystemDelegate& delegate) {
  loadScene("Friends.csb", size);
  Node* panel = find("Panel_List_FriendInfo");
  // Leaving here keeps m_delegate and m_table null, so a view whose init gave false cannot be
  // used.
  if (!panel) return false;
  setName("view_friend_system_kz");
  m_delegate = &delegate;
  m_table = panel->addChild(make<KZFriendTableView>(delegate, panel->getContentSize()));
  bindButtons();
  return true;
}

void KZFriendSystemView::bindButtons() {
  const auto bind = [this](const char* name, std::function<void()> action) {
    onRelease(name, std::move(action), kTabSound);
  };
  // Shared by the search button and the field's submit. The text is read at that moment, not when
  // the handler is bound.
  const auto search = [this] {
    m_delegate->onSearchFriendTouch(find<TextField>("TextField_InputSearchFri")->getString());
  };
  bind("Icon_FriendListTag", [this] { m_delegate->onTouchFriendList(_FRIENDLIST_TYPE::Friends); });
  bind("Icon_FrindRequestTag",
       [this] { m_delegate->onTouchFriendList(_FRIENDLIST_TYPE::Requests); });
  bind("Button_FriendSendBtn", [this] { m_delegate->onOnceSendDotTouch(); });
  bind("Button_FriendGetBtn", [this] { m_delegate->onOnceGetDotTouch(); });
  bind("Button_FriendShopBtn", [this] { m_delegate->onFriendShopTouch(); });
  bind("Btn_FriendAgreeOnce", [this] { m_delegate->onAllDisposReqTouch(); });
  bind("Button_OkSearchFriend", search);
  find<TextField>("TextField_InputSearchFri")->onSubmit(search);
  onRelease(
      "Button_CloseFriend", [this] { m_delegate->onTouchFriendClose(); }, kCloseSound);
}

void KZFriendSystemView::setLabelAlign(_FRIENDLIST_TYPE list) {
  const bool friends = list == _FRIENDLIST_TYPE::Friends;
  showTab(find<Sprite>("Icon_FriendListTag"), find<Label>("Label_FriendList"), friends, kWhite);
  showTab(find<Sprite>("Icon_FrindRequestTag"), find<Label>("Label_FriendRequest"), !friends,
          kWhite);
  setShown("Panel_FriendList", friends);
  setShown("Panel_FriendAddList", !friends);
  const Node* search = setShown("Image_SearchFriInput", !friends);

  // Starts from the panel's size, not the table's own, so repeated switches do not shrink the
  // table further. With a panel 800 high and a search box of 75, requests get 800 - 75 - 5 = 720,
  // and friends get 800 again.
  Size size = m_table->getParent()->getContentSize();
  if (!friends) size.height -= search->getContentSize().height + kGapBelowSearch;
  m_table->setContentSize(size);
}

void KZFriendSystemView::setFriendCount(int count, int limit) {
  // 49 of 50 shows in the room-left colour; 50 of 50, or more, shows in red.
  setText("Label_FriendValue", fmt::format("({}/{})", count, limit),
          count < limit ? kRoomLeftColor : kRed);
}

void KZFriendSystemView::setTagTipsView(_FRIENDLIST_TYPE list, bool shown) {
  setShown(list == _FRIENDLIST_TYPE::Friends ? "Sprite_FriListTips" : "Sprite_AddFriListTips",
           shown);
}

void KZFriendSystemView::reloadList() {
  m_table->reloadData();
  // The rows and the empty note both come from the delegate, so it must hold the new list before
  // this call.
  setShown("Friends_Empty", m_delegate->getItemSize() == 0);
}
