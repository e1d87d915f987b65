/*
 * Plays the mail view as a signed-in veteran, from opening it at the hub to the last attachment
 * taken. Each test sets the stage through the server or the client's own player record, touches
 * the view, and then checks what it shows, what the player owns or what was asked of the server.
 * SetUp signs in first, since openMail starts from the hub.
 */
#include "model/player/KZPlayer.h"
#include "tests/scenario/ScenarioTest.h"
#include "tests/support/Looks.h"

namespace {

class MailTest : public ScenarioTest {
 protected:
  void SetUp() override { loginVeteran(); }

  static KZPlayer& player() { return *KZPlayer::getInstance(); }
  static uint32_t roleId() { return player().getPlayerInfo()->role_id; }

  void openMail() {
    tap("gameEmail_Button");
    until("view_mail_kz");
  }
};

TEST_F(MailTest, MailsAreUnreadOnceAndAreTakenSinglyOrAllAtOnce) {
  const int diamonds = player().getCoinNum(ItemChildType::Diamond);
  openMail();
  EXPECT_EQ(count("Mail_Panel"), 2);
  EXPECT_EQ(count("Mail_Read_Image"), 2);

  server().gateway().refuseNext(Msg_Get_Mail_Attachment_Req);
  tap("Receive_Button");
  untilTip("receivefail");
  EXPECT_EQ(player().getCoinNum(ItemChildType::Diamond), diamonds);

  tapOver("content_Text");
  untilTip("mail_get_annex_success");
  EXPECT_EQ(count("Mail_Panel"), 1);
  EXPECT_EQ(count("Mail_Read_Image"), 0);
  tap("Receive_Button");
  until("Mail_NoMail");
  EXPECT_EQ(player().getCoinNum(ItemChildType::Diamond), diamonds + 100);

  tap("Mail_Close_Button");
  expectServerAgrees();
}

TEST_F(MailTest, AttachmentsStandInFivePlacesAlongTheirPanel) {
  openMail();
  const Size panel = node("Annex_Panel").getContentSize();
  const std::string annex = "Annex_Panel[0]/KZItemInfoSlotView";
  std::vector<tests::Look> looks;
  for (int i = 0; i < count(annex); ++i) {
    const std::string tile = fmt::format("{}[{}]", annex, i);
    looks.push_back({tile, "anchor", "0.5, 0.5"});
    looks.push_back(
        {tile, "position", tests::lookPair((2 * i + 1) * panel.width / 10, panel.height / 2)});
  }
  // With no tiles there would be nothing to depart from, and the check below would pass unnoticed.
  ASSERT_FALSE(looks.empty());
  EXPECT_THAT(tests::departures(*this, looks), testing::IsEmpty());
}

TEST_F(MailTest, AMailCountsDownAndItsExpiryIsToldOnce) {
  gameproto::PBEmail arrived;
  server().editRole(roleId(), [&](server::Role& role) {
    MailItem& mail = *role.state.add_mails();
    mail.set_mail_id(role.newId());
    mail.set_mail_title("Hurry");
    // 65 seconds leave about three to open the view before the text reaches 62 seconds, "00: 01:
    // 02".
    mail.set_mail_expire(Clock::nowSeconds() + 65);
    *arrived.add_email() = mail;
  });
  openMail();
  server().push(roleId(), {ReplyCode::NewMail, arrived});
  untilText("00: 01: 02");

  untilText(language("mail_get_annex_expire"), 70);
  EXPECT_EQ(count("Mail_Panel"), 2);
  gone("view_tip_kz", 2);
  // Longer than one second of the countdown, so a tip told again at the next tick would show.
  wait(1.2f);
  EXPECT_FALSE(shows("view_tip_kz"));
  expectServerAgrees();
}

TEST_F(MailTest, AFullBagTakesNoProps) {
  player().getPlayerInfo()->prop_limit = player().getPropSlotUse();
  openMail();
  tap("Receive_Button");
  untilTip("BagTips2");
  // The order of the two mails is not assumed: the title of the first decides which text to touch.
  tapOver(text("Title_Text").starts_with("Gift") ? "content_Text[0]" : "content_Text[1]");
  untilTip("bagcounttip");
  EXPECT_EQ(server().gateway().requestCount(Msg_Get_Mail_Attachment_Req), 0);
}

}  // namespace
