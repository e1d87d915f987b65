/*
 * Runs the mail screen: it shows a copy of the open mails and asks the server for their
 * attachments, for one mail or for all at once. Nothing is credited when the request goes out; the
 * success reply lists mail ids, and each one found in the player's mailbox is credited and then
 * erased. Every change to the mailbox here is followed by refreshTableview, which renews the copy
 * that the view reads.
 */
#include "controller/social/KZMailController.h"

#include "model/reply/AddtionData.h"
#include "protocol/GameProtocol.pb.h"
#include "view/social/KZMailView.h"

namespace {

// Counts prop entries, not their amounts: three prop attachments with two free slots are too many,
// whatever their counts. Negative space is taken as 0, so a mail without props still passes.
bool isPlayerPropsFull(const _EMAIL_INFO& mail) {
  const auto props = std::ranges::count(mail.attachments, s_ITEM_MAIN_TYPE::Prop,
                                        &_ATTACHMENT_ITEM_INFO::item_type);
  return props > std::max(player()->getPropSlotSpace(), 0);
}

// Equipment and heroes never come this way.
void credit(const _EMAIL_INFO& mail) {
  for (const auto& [type, id, count] : mail.attachments) {
    if (type == s_ITEM_MAIN_TYPE::Prop) {
      player()->increaseProps(id, static_cast<int>(count), true);
    } else if (type == s_ITEM_MAIN_TYPE::Currency) {
      player()->updateExistingMoneyNum(static_cast<ItemChildType::Enum>(id),
                                       static_cast<int>(count));
    }
  }
}

}  // namespace

bool KZMailController::init(Size size) {
  setName("ctr_mail_kz");
  setContentSize(size);
  m_view = addChild(makeAndInit<KZMailView>(size, *this));
  if (!m_view) return false;
  refreshTableview();

  listen("get_new_email_success_event", [this] { refreshTableview(); });
  listen("get_email_annex_success",
         [this](const Event& event) { on_GET_EMAIL_ANNEX_MSG_SUCCESS(event); });
  listen("get_email_annex_fail", refusal("receivefail"));
  listen("get_email_expire_success", [this] { on_GET_EMAIL_EXPIRE_SUCCESS(); });
  return true;
}

void KZMailController::refreshTableview() {
  // The copy is renewed before the view is told, because the view gets its rows through
  // getPlayerMailInfo.
  m_mails = player()->readOpenMails();
  m_view->showMails();
}

void KZMailController::sendInfomationToServer(int index) {
  // The index must be a valid position in m_mails. The request carries the mail's id, which stays
  // right if the list changes before the reply.
  if (isPlayerPropsFull(m_mails[index])) return showTip("bagcounttip");
  gameproto::PBEmail request;
  request.add_mail_id(m_mails[index].mail_id);
  sendAndWait(Msg_Get_Mail_Attachment_Req, request);
}

void KZMailController::onButtonReceiveTouch() {
  if (m_mails.empty()) return showTip("hasnomailannext");
  if (player()->getPropSlotSpace() < 1) return showTip("BagTips2");
  // No ids are sent here; the ids in the reply decide which mails are credited.
  sendAndWait(Msg_Get_Mail_Attachment_Req);
}

void KZMailController::on_GET_EMAIL_ANNEX_MSG_SUCCESS(const Event& event) {
  hideWait();
  auto& mailbox = player()->getPlayerAllMailInfo();
  for (const unsigned id : event.data<AddtionData<unsigned>>()->m_values) {
    const auto mail = std::ranges::find(mailbox, id, &CLIENT_MAIL_INFO::mail_id);
    // An id that is not in the mailbox is skipped, so an id listed twice is credited once.
    // Crediting comes before the erase, which makes the iterator invalid.
    if (mail == mailbox.end()) continue;
    credit(*mail);
    mailbox.erase(mail);
  }
  refreshTableview();
  showTip("mail_get_annex_success");
}

void KZMailController::on_GET_EMAIL_EXPIRE_SUCCESS() {
  hideWait();
  // Left in the mailbox, they would be reported again every second.
  std::erase_if(player()->getPlayerAllMailInfo(),
                [](const _EMAIL_INFO& mail) { return Clock::nowSeconds() >= mail.mail_expire; });
  refreshTableview();
  player()->m_mailExpired = false;
  showTip("mail_get_annex_expire");
}

void KZMailController::onButtonMailCloseTouch() {
  player()->getMainHasRedPoint();
  dispatchEvent("Chat_Button_View_Event");
  // This comes last, because leaving the parent can free the controller.
  removeFromParent();
}
