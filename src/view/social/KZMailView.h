// The mailbox: a list of mails, and a button that takes all their attachments.
#pragma once

#include "view/social/KZMailViewDelegate.h"
#include "view/widget/KZViewBase.h"

class KZMailView : public KZViewBase {
 public:
  bool init(Size size, KZMailViewDelegate& delegate);

  // Shows the delegate's mails afresh.
  void showMails();

 private:
  void onShowMailText(bool empty);

  KZMailViewDelegate* m_delegate = nullptr;
  TableView* m_list = nullptr;
};
