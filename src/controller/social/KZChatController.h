// The chat. It lives as long as the hub and keeps the lines that come while its panel is closed.
#pragma once

#include <deque>
#include <map>
#include <optional>

#include "kit/voice/YVListern.h"
#include "model/player/SocialInfo.h"
#include "view/social/KZChatViewDelegate.h"

class KZChatListView;
class KZChatView;

class KZChatController : public Node,
                         public KZChatViewDelegate,
                         public kit::YVListern::YVCPLoginListern,
                         public kit::YVListern::YVChannalloginListern,
                         public kit::YVListern::YVChannelChatListern,
                         public kit::YVListern::YVStopRecordListern,
                         public kit::YVListern::YVDownLoadFileListern,
                         public kit::YVListern::YVFinishPlayListern {
 public:
  static KZChatController* create(Size size) { return makeAndInit<KZChatController>(size); }
  ~KZChatController() override;

  bool init(Size size);

  // Takes charge of a new panel, and shows it on the world tab.
  void setChatView(KZChatView* view);

  void initChatInfo() override;
  void onChatViewClosed() override;
  void onShowChatPanel(CHATITEMPANEL tab) override;
  void onButtonChatSendTouch() override;
  void onButtonAudio(TouchEventType phase) override;
  int getAchItem() override;
  KZChatItemView* createChatList(int index) override;
  void playerAudio(int index) override;

  void onCPLoginListern(const kit::YVResult& result) override;
  void onChannalloginListern(const kit::YVResult& result) override;
  void onChannelChatListern(const kit::YVMessage& message) override;
  void onStopRecordListern(const kit::VoiceFile& file, unsigned milliseconds) override;
  void onDownLoadFileListern(const kit::VoiceFile& file) override;
  void onFinishPlayListern(const kit::YVResult& result) override;

 private:
  struct Line {
    _PLAYER_CHAT_INFO info;
    kit::VoiceFile voice;  // null for a text
  };

  unsigned channel() const { return static_cast<unsigned>(m_tab); }
  std::string payloadFor(std::string text) const;
  // The tab that keeps it, if any.
  std::optional<CHATITEMPANEL> store(const kit::YVMessage& message);
  void stopRecording(bool send);
  void refresh();

  std::map<CHATITEMPANEL, std::deque<Line>> m_lines;
  CHATITEMPANEL m_tab = CHATITEMPANEL::World;
  KZChatView* m_view = nullptr;  // both null while the panel is closed
  KZChatListView* m_list = nullptr;
};
