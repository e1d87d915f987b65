/*
 * Loads the mailbox scene, puts the mail table into its frame and passes the buttons to the
 * delegate. init sets the pointers that showMails uses without a check.
 */
#include "view/social/KZMailView.h"

#include "view/social/KZMailListView.h"

bool KZMailView::init(Size size, KZMailViewDelegate& delegate) {
  Node* root = loadScene("MailLayer.csb", size);
  Node* frame = find("Mail_ListView");
  if (!root || !frame) return false;
  setName("view_mail_kz");
  root->setName("CreateMailNode");

  m_delegate = &delegate;
  m_list = frame->addChild(make<KZMailListView>(delegate, frame->getContentSize()));
  onRelease("Mail_Close_Button", [this] { m_delegate->onButtonMailCloseTouch(); });
  onRelease("Receive_Button", [this] { m_delegate->onButtonReceiveTouch(); });
  return true;
}

void KZMailView::showMails() {
  // The note and the button follow the same vector that the table reads next.
  onShowMailText(m_delegate->getPlayerMailInfo().empty());
  m_list->reloadData();
}

void KZMailView::onShowMailText(bool empty) {
  setShown("Mail_NoMail", empty);
  find<Widget>("Receive_Button")->setUsable(!empty);
}
