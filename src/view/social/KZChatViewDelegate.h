// What the chat panel and its list ask of the chat.
#pragma once

#include "engine/Prelude.h"

class KZChatItemView;

// A tab of the panel, and also the number of its channel.
enum class CHATITEMPANEL : unsigned { World = 1, Guild, System };

class KZChatViewDelegate {
 public:
  virtual ~KZChatViewDelegate() = default;

  // The panel has come on the screen, and has left it.
  virtual void initChatInfo() = 0;
  virtual void onChatViewClosed() = 0;

  virtual void onShowChatPanel(CHATITEMPANEL tab) = 0;
  virtual void onButtonChatSendTouch() = 0;
  virtual void onButtonAudio(TouchEventType phase) = 0;

  // The lines of the current tab: how many, a new widget for one, and the playing of one's voice.
  virtual int getAchItem() = 0;
  virtual KZChatItemView* createChatList(int index) = 0;
  virtual void playerAudio(int index) = 0;
};
