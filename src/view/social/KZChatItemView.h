// One line of the chat: the speaker's head, name and time, and a bubble with text or voice.
#pragma once

#include "model/player/SocialInfo.h"
#include "view/widget/KZViewBase.h"

class KZChatItemView : public KZViewBase {
 public:
  bool init(const _PLAYER_CHAT_INFO& line, float width);

  // The speaker icon of a voice line pulses for as long as the voice lasts.
  void startSpeaking();
  void stopSpeaking();

 private:
  void showText(const std::string& text, float width);
  void showVoice();
  void addToBubble(Node* content, float left);

  Node* m_root = nullptr;
  Sprite* m_bubble = nullptr;
  Sprite* m_speaker = nullptr;
  bool m_isSelf = false;
  float m_voiceSeconds = 0;
};
