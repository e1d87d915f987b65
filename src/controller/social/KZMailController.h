// The mail screen: lists the mails that are open and takes their attachments.
#pragma once

#include "engine/Prelude.h"
#include "view/social/KZMailViewDelegate.h"

class KZMailView;

// The view's delegate: the view reads the mails through getPlayerMailInfo and names one by its
// index.
class KZMailController : public Node, public KZMailViewDelegate {
 public:
  static KZMailController* create(Size size) { return makeAndInit<KZMailController>(size); }
  bool init(Size size);

  void onButtonMailCloseTouch() override;
  void onButtonReceiveTouch() override;
  void sendInfomationToServer(int index) override;
  const std::vector<CLIENT_MAIL_INFO>& getPlayerMailInfo() const override { return m_mails; }

 private:
  void refreshTableview();
  void on_GET_EMAIL_ANNEX_MSG_SUCCESS(const Event& event);
  void on_GET_EMAIL_EXPIRE_SUCCESS();

  KZMailView* m_view = nullptr;
  // A copy of the open mails as last shown, replaced whole by refreshTableview. Indexes from the
  // view count in this list, not in the player's mailbox.
  std::vector<CLIENT_MAIL_INFO> m_mails;
};
