// The chat panel: its tabs, the box to type in, the button to talk into, and the emoticons.
#pragma once

#include "view/social/KZChatViewDelegate.h"
#include "view/widget/KZViewBase.h"

class KZChatView : public KZViewBase {
 public:
  bool init(Size size);

  // Binds the widgets too.
  void setchatViewDelegate(KZChatViewDelegate* delegate);

  void onEnter() override;
  void onExit() override;

  // Empties the edit box and returns what it held.
  std::string takeTypedText();
  Node* getListPanel() { return find("LIstInfomation_Panel"); }

 private:
  void bindEmoticons();
  void selectTab(CHATITEMPANEL tab);
  void showChannel(CHATITEMPANEL tab);
  void setVoiceMode(bool voice);
  void pickEmoticon(Node* icon, int index);
  void close();

  KZChatViewDelegate* m_delegate = nullptr;
  TextField* m_editBox = nullptr;
  bool m_voiceMode = false;
};
