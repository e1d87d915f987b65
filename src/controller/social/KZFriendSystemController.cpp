/*
 * Runs the friends screen: it fills two lists from player(), sends requests to the server and
 * updates the lists when replies come back as events. The view and its rows ask for data and
 * report touches through the delegate methods, and m_list decides which list they get. Touches
 * that need the server go through sendAndWait; onPlayerFound and dropAnsweredRequests end that
 * wait. The position of an answered friend request stays in m_answeredIndex until the reply, so
 * that the same entry can be dropped here.
 */
#include "controller/social/KZFriendSystemController.h"

#include <charconv>

#include "protocol/GameProtocol.pb.h"
#include "view/social/KZFriendItemView.h"
#include "view/social/KZFriendSystemView.h"

namespace {

// The replies that end a request with nothing but a tip.
constexpr std::pair<const char*, const char*> kTips[] = {
    {"friend_search_fail_event", "error_Again"},
    {"friend_addnews_send_success_event", "addNewsSendSuc"},
    {"friend_addnews_send_fail_event", "error_Again"},
    {"friend_agree_add_fail_event", "error_Again"},
    {"friend_self_full_event", "friendCountLimit"},
    {"friend_other_full_event", "otherCountLimit"},
    {"friend_addnews_expire_event", "NewsExpire"},
};

// For messages that name a player by role id. Answers to friend requests put a list position in
// the same field instead.
void sendAbout(MsgType type, unsigned roleId) {
  gameproto::PBFriendData request;
  request.set_demand_role_id(roleId);
  sendAndWait(type, request);
}

}  // namespace

bool KZFriendSystemController::init(Size size) {
  setName("ctr_friend_system_kz");
  setContentSize(size);
  m_view = addChild(makeAndInit<KZFriendSystemView>(size, *this));
  // refresh() and the reply handlers use m_view unchecked, so a failed view ends init before they
  // can run.
  if (!m_view) return false;
  m_view->setLabelAlign(m_list);
  refresh();
  listenToReplies();
  return true;
}

void KZFriendSystemController::listenToReplies() {
  for (const auto& [event, tip] : kTips) listen(event, refusal(tip));
  listen("friend_search_success_event", [this](const Event& event) { onPlayerFound(event); });
  listen("friend_get_reqaddinfo_suc_event", [this] { refresh(); });
  listen("friend_addnews_other_dispose_event", [this] { refresh(); });
  // A successful answer and one to an expired request both take the entry off the list. The
  // expired one has a tip in kTips as well.
  listen("friend_agree_add_success_event", [this] { dropAnsweredRequests(); });
  listen("friend_addnews_expire_event", [this] { dropAnsweredRequests(); });
}

void KZFriendSystemController::refresh() {
  m_view->reloadList();
  m_view->setFriendCount(player()->getFriendCount(), config()->getFriendLimit());
  m_view->setTagTipsView(_FRIENDLIST_TYPE::Friends, player()->getFriendNewState());
  m_view->setTagTipsView(_FRIENDLIST_TYPE::Requests, player()->getFriendReqNewState());
}

int KZFriendSystemController::getItemSize() const {
  return m_list == _FRIENDLIST_TYPE::Requests ? player()->getFriendReqCount()
                                              : player()->getFriendCount();
}

Node* KZFriendSystemController::getFriendItem(int index, Size size) {
  // There is no row past the end of the open list: with 3 friends, index 2 gives a row and index 3
  // gives null.
  auto* row = index < getItemSize() ? makeAndInit<KZFriendItemView>(size, m_list, *this) : nullptr;
  if (!row) return nullptr;
  row->setTag(index);
  row->onInitWithFriendInfo(m_list == _FRIENDLIST_TYPE::Requests
                                ? *std::next(player()->getFriendReqInfo().begin(), index)
                                : player()->getFriendInfo()[index]);
  return row;
}

void KZFriendSystemController::onTouchFriendList(_FRIENDLIST_TYPE list) {
  // m_list already holds the new list when the view reloads, because getItemSize and getFriendItem
  // read it. A touch on the tab that is already open changes nothing.
  if (std::exchange(m_list, list) == list) return;
  m_view->setLabelAlign(list);
  m_view->reloadList();
}

void KZFriendSystemController::onOnceSendDotTouch() {
  if (player()->getFriendCount() == 0) showTip("friendCountNull");
}

void KZFriendSystemController::onOnceGetDotTouch() { onOnceSendDotTouch(); }

void KZFriendSystemController::onTouchGiftButton(bool alreadySent) {
  if (alreadySent) showTip("friendGiftHas");
}

void KZFriendSystemController::onFriendShopTouch() { showTip("developFunction"); }

void KZFriendSystemController::onTouchFriendClose() {
  dispatchEvent("Chat_Button_View_Event");
  // This comes last, because leaving the parent can free the controller.
  removeFromParent();
}

void KZFriendSystemController::onDisposeReqNewsTouch(int index, bool accept) {
  answer(index, accept);
}

void KZFriendSystemController::onAllDisposReqTouch() {
  if (player()->getFriendReqCount() == 0) return showTip("friendReqCountNull");
  answer(std::nullopt, true);
}

void KZFriendSystemController::answer(std::optional<int> index, bool accept) {
  // Accepting needs room, refusing does not: with 50 friends and a limit of 50, accepting stops
  // here with a tip, while a refusal still goes out.
  if (accept && player()->getFriendCount() >= config()->getFriendLimit()) {
    return showTip("friendCountLimit");
  }
  // dropAnsweredRequests takes nothing from the reply, so the position has to be kept here.
  m_answeredIndex = index;
  gameproto::PBFriendData request;
  // The field holds a position in the request list here, not a role id. In an answer to all
  // requests it stays unset and is_one is false.
  if (index) request.set_demand_role_id(*index);
  request.set_is_one(index.has_value());
  request.set_is_add(accept);
  sendAndWait(Msg_Dispose_AddFriendNews_Req, request);
}

// Requests are named by position, so the list has to shrink as the server's does.
void KZFriendSystemController::dropAnsweredRequests() {
  auto& requests = player()->getFriendReqInfo();
  // No index stands for an answer to all requests. With index 1 of 3, the second entry goes and
  // the third moves up to position 1. An index past the end removes nothing.
  if (!m_answeredIndex) {
    requests.clear();
  } else if (*m_answeredIndex < std::ssize(requests)) {
    requests.erase(std::next(requests.begin(), *m_answeredIndex));
  }
  refresh();
  hideWait();
}

void KZFriendSystemController::onSearchFriendTouch(const std::string& typed) {
  if (typed.empty()) return;
  unsigned roleId = 0;
  // Reads the leading digits: "12ab" gives 12. Text that starts with no digit, or a number too
  // large for unsigned, leaves roleId at 0, and that is what is sent.
  std::from_chars(typed.data(), typed.data() + typed.size(), roleId);
  sendAbout(Msg_Query_FriendInfo_Req, roleId);
}

void KZFriendSystemController::onPlayerFound(const Event& event) {
  // Done before the check below, so that a reply without a player ends the wait too.
  hideWait();
  const auto& found = *event.data<gameproto::PBFriendData>();
  if (found.friend_info().empty()) return;
  onInitOtherView(toRecord<s_FRIEND_INFO>(found.friend_info(0)),
                  toRecords<_HERO_INFO>(found.hero_info()));
}

void KZFriendSystemController::onInitOtherView(const s_FRIEND_INFO& other,
                                               const std::vector<_HERO_INFO>& heroes) {
  // A new search result replaces the open panel instead of stacking another one on it.
  if (m_otherView) m_otherView->removeFromParent();
  m_otherView = addChild(KZOtherInfoView::create(getContentSize()));
  if (!m_otherView) return;
  const bool hasGuild = !other.friend_consortia_name.empty();
  m_otherView->onInitWithFriend(other, heroes, _OTHERVIEW_TYPE::Searched);
  // The invitation text is for players without a guild; for the others the left text is empty.
  m_otherView->setOtherLeftText(hasGuild ? "" : language("friendInvite"), false);
  m_otherView->setOtherRightText(language("friendAdd"), hasGuild);
  m_otherView->setOtherDelegate(this);
  m_otherView->addListenerUI();
}

void KZFriendSystemController::onTouchOtherBackground() {
  playSound(kCloseSound);
  // The pointer is cleared as the panel goes, so that onInitOtherView does not remove it a second
  // time.
  std::exchange(m_otherView, nullptr)->removeFromParent();
}

void KZFriendSystemController::onLeftOtherBtnTouch() { showTip("developFunction"); }

void KZFriendSystemController::onRightOtherBtnTouch() {
  playSound(kTabSound);
  // Needs the panel to be open, since the role id is read from it.
  const unsigned roleId = m_otherView->getOtherId();
  if (player()->getIsCanAddFriend(roleId)) sendAbout(Msg_Send_AddFriendNews_Req, roleId);
}
