// Replies about shops, mail, friends, the daily sign-in and the daily activities.
#include <algorithm>

#include "model/reply/ReplyTable.h"
#include "protocol/GameProtocol.pb.h"
#include "protocol/ShopProtocol.pb.h"

namespace replies {
namespace {

using namespace gameproto;
using namespace shopproto;

// A template because the list, the refresh and the refused purchase arrive as different messages
// that share the fields shop_type and shop_list. The type is cast unchecked, so it must match the
// values of _SHOP_TYPE::Enum.
template <class Message>
void takeShop(const Message& shop) {
  player().setPlayerShopInfo(static_cast<_SHOP_TYPE::Enum>(shop.shop_type()),
                             toRecord<_SHOP_INFO>(shop.shop_list()));
}

// A purchase fails when the goods have changed meanwhile; the refusal then brings the new ones.
void takeChangedShop(const PBBuyItem& refusal) {
  // Without a list the stored shop stays as it is. The failure event follows in both cases, since
  // apply dispatches it after this function returns.
  if (refusal.has_shop_list()) takeShop(refusal);
}

void addMails(const PBEmail& mails) {
  // A reference to the player's own mailbox, not a copy: what is pushed below is stored at once.
  auto& mailbox = player().getPlayerAllMailInfo();
  for (const MailItem& mail : mails.email()) {
    // The news of a mail may come after a list that already holds it.
    if (std::ranges::count(mailbox, mail.mail_id(), &CLIENT_MAIL_INFO::mail_id) > 0) continue;
    // Later mails of the same message are checked against this one too. If the mailbox holds mail
    // 7 and the message brings 7, 8 and 8, a single 8 is added. A mail already held keeps its old
    // contents, as the new copy is skipped.
    mailbox.push_back(toRecord<CLIENT_MAIL_INFO>(mail));
  }
}

// The full list from the server replaces the mailbox, so mails that it no longer names disappear,
// and an empty list leaves the mailbox empty. Clearing must come first, or addMails would skip the
// known mails and keep their old state.
void replaceMails(const PBEmail& mails) {
  player().getPlayerAllMailInfo().clear();
  addMails(mails);
}

// Passes the ids on and leaves the mailbox untouched; whoever hears the event has to act on them.
// The ids are copied into the holder because the parsed body ends with the handler.
void onAttachmentsTaken(const PBEmail& mails) {
  auto* ids = engine::make<AddtionData<unsigned>>();
  ids->m_values.assign(mails.mail_id().begin(), mails.mail_id().end());
  engine::dispatchEvent("get_email_annex_success", *ids);
}

void addFriends(const PBFriendData& data) {
  player().addFriendInfo(toRecords<s_FRIEND_INFO>(data.friend_info()));
}

// Requests come in friend_info_news, not in friend_info, which holds the friends. A message read
// through the wrong field would yield an empty list rather than an error.
void addRequests(const PBFriendData& data) {
  player().addFriendReqInfo(toRecords<s_FRIEND_INFO>(data.friend_info_news()));
}

// Both lists are emptied before either is filled, so friends and requests that the server no
// longer sends are gone. This is registered with handle, so no event tells the screens that the
// lists have changed.
void replaceFriends(const PBFriendData& data) {
  player().getFriendInfo().clear();
  player().getFriendReqInfo().clear();
  addFriends(data);
  addRequests(data);
}

// The pointer leads into the parsed body, which lives until the handler returns.
void takeSignState(const PBSignData& data) { player().m_sign.Unserialize(&data.sign_info()); }

void takeActivityState(const PBActiveTaskData& data) {
  player().m_activity.Unserialize(&data.active_task_info());
}

}  // namespace

// Rows with apply update the player first and dispatch afterwards, so their listeners can read the
// new state. Rows with relay change nothing here: the listener receives the message and must apply
// it. A row moved from one shape to the other therefore also changes what its listeners have to
// do.
Table socialReplies() {
  using enum ReplyCode;
  return {
      {ShopList, apply(takeShop<PBShopList>, "shop_get_list_success_event")},
      {ShopListFailed, announce("shop_get_list_fail_event")},
      {BuyDone, relay<PBBuyItem>("shop_get_buy_success_event")},
      {BuyFailed, apply(takeChangedShop, "shop_get_buy_fail_event")},
      {ShopRefreshed, apply(takeShop<PBResShop>, "shop_refresh_list_success_event")},
      {ShopRefreshFailed, announce("shop_refresh_list_fail_event")},

      {MailList, apply(replaceMails, "get_email_information_success")},
      {NewMail, apply(addMails, "get_new_email_success_event")},
      // "get_email_annex_success", with an AddtionData<unsigned> of the mail ids.
      {AttachmentTaken, handle(onAttachmentsTaken)},
      {AttachmentFailed, announce("get_email_annex_fail")},
      {MailExpired, announce("get_email_expire_success")},

      {FriendList, handle(replaceFriends)},
      {FriendFound, relay<PBFriendData>("friend_search_success_event")},
      {FriendSearchFailed, announce("friend_search_fail_event")},
      {FriendRequestSent, announce("friend_addnews_send_success_event")},
      {FriendRequestFailed, announce("friend_addnews_send_fail_event")},
      {FriendRequestArrived, apply(addRequests, "friend_get_reqaddinfo_suc_event")},
      {FriendAnswerDone, announce("friend_agree_add_success_event")},
      {FriendAnswerFailed, announce("friend_agree_add_fail_event")},
      {FriendAdded, apply(addFriends, "friend_addnews_other_dispose_event")},
      {OwnFriendsFull, announce("friend_self_full_event")},
      {OtherFriendsFull, announce("friend_other_full_event")},
      {FriendRequestExpired, announce("friend_addnews_expire_event")},

      {SignInfo, apply(takeSignState, "sign_get_info_success_event")},
      {SignInfoFailed, announce("sign_get_info_fail_event")},
      {SignDone, relay<PBSignData>("sign_do_info_success_event")},
      {SignFailed, announce("sign_do_info_fail_event")},
      {SignReward, relay<PBSignData>("sign_get_reward_success_event")},
      {SignRewardFailed, announce("sign_get_reward_fail_event")},

      {ActivityInfo, apply(takeActivityState, "activity_get_info_success_event")},
      {ActivityInfoFailed, announce("activity_get_info_fail_event")},
      {ActivityReward, announce("activity_get_reward_success_event")},
      {ActivityRewardFailed, announce("activity_get_reward_fail_event")},
      {ActivityBox, relay<PBActiveTaskData>("activity_get_accumulate_success_event")},
      {ActivityBoxFailed, announce("activity_get_accumulate_fail_event")},
  };
}

}  // namespace replies
