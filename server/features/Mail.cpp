// The mailbox, and the mails that greet a new role and each of its first days.
#include <fmt/format.h>

#include "server/core/Feature.h"

namespace server {
namespace {

constexpr int kWelcomeCoins = 1000;
constexpr int kWelcomeDiamonds = 100;

// A mail is open from mail_open_time on and ends just before mail_expire. With 100 and 200 it can
// be taken at 100 and at 199, but has expired at 200.
bool hasExpired(const MailItem& mail) { return now() >= mail.mail_expire(); }
bool isOpen(const MailItem& mail) { return now() >= mail.mail_open_time() && !hasExpired(mail); }

void listMails(Call& call) {
  auto& mails = *call.role.state.mutable_mails();
  // Expired mails are deleted for good when the box is listed. Those whose time is still to come
  // are kept, and are listed as well.
  mails.erase(std::remove_if(mails.begin(), mails.end(), hasExpired), mails.end());
  gameproto::PBEmail reply;
  *reply.mutable_email() = mails;
  call.reply(ReplyCode::MailList, reply);
}

void takeMail(Role& role, uint32_t mailId) {
  const MailItem& mail =
      need(findBy(role.state.mails(), &MailItem::mail_id, mailId), "no such mail");
  // isOpen() would refuse an expired mail too; testing expiry first gives that case its own reply
  // code.
  require(!hasExpired(mail), "it has expired", ReplyCode::MailExpired);
  require(isOpen(mail), "its time has not come");
  // Anything that is not a prop is credited as a currency, with the item id as its kind.
  for (const AttachmentItem& item : mail.mail_attachment_item()) {
    if (item.item_type() == s_ITEM_MAIN_TYPE::Prop) {
      role.addProps(item.item_id(), static_cast<int>(item.item_count()));
    } else {
      role.credit(static_cast<int>(item.item_id()), item.item_count());
    }
  }
  // Comes last because mail refers to an entry of this very list, and its attachments are read
  // through it until here.
  eraseBy(*role.state.mutable_mails(), &MailItem::mail_id, mailId);
}

// A request that names no mail takes all that are open.
void takeAttachments(Call& call, const gameproto::PBEmail& request) {
  // The ids are gathered in the reply before any mail is taken, since takeMail() removes entries
  // from the list being walked. Mails named by the client skip the filter here and are checked in
  // takeMail() instead.
  gameproto::PBEmail reply;
  *reply.mutable_mail_id() = request.mail_id();
  for (const MailItem& mail : call.role.state.mails()) {
    if (request.mail_id().empty() && isOpen(mail)) reply.add_mail_id(mail.mail_id());
  }
  require(!reply.mail_id().empty(), "there is no mail");
  for (const uint32_t mailId : reply.mail_id()) takeMail(call.role, mailId);
  call.reply(ReplyCode::AttachmentTaken, reply);
}

// Sent once for a new role, through the onNewRole hook below; the coins and diamonds are credited
// when the mail is taken.
void sendWelcome(Call& call) {
  call.world.sendMail(call.role, "Welcome, adventurer!",
                      "The town has waited long for a hero. Take these for the road.",
                      {{s_ITEM_MAIN_TYPE::Currency, ItemChildType::Coin, kWelcomeCoins},
                       {s_ITEM_MAIN_TYPE::Currency, ItemChildType::Diamond, kWelcomeDiamonds}});
}

void sendLoginDayReward(Call& call) {
  const uint32_t day = call.role.state.login_days();
  // Days count from 1 and the table from 0. With 7 rows, day 7 reads landRewards[6] and day 8
  // sends nothing; day 0 has to be turned away before the subtraction.
  if (day == 0 || day > tables().landRewards.size()) return;
  std::vector<Reward> rewards;
  for (const LAND_DAY_REWARD& reward : tables().landRewards[day - 1]) {
    rewards.push_back({static_cast<s_ITEM_MAIN_TYPE::Enum>(reward.main_type), reward.id,
                       static_cast<int>(reward.count)});
  }
  call.world.sendMail(call.role, fmt::format("Gift for day {}", day),
                      "A gift awaits you on each of your first days with us.", rewards);
}

const bool kAdded = addFeature({
    .requests = {{Msg_Get_Email_Req, listMails},
                 {Msg_Get_Mail_Attachment_Req, takeAttachments, ReplyCode::AttachmentFailed}},
    .onNewRole = sendWelcome,
    .onNewDay = sendLoginDayReward,
});

}  // namespace
}  // namespace server
