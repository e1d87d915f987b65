// The voice and channel-chat kit. Its results wait until the frame's pump hands them out.
#pragma once

#include <functional>
#include <vector>

#include "kit/voice/RelayLink.h"
#include "kit/voice/YVChannalChatManager.h"
#include "kit/voice/YVConfigManager.h"
#include "kit/voice/YVListern.h"
#include "kit/voice/YVPlayerManager.h"
#include "kit/voice/YVToolManager.h"

namespace kit {

// The single object through which the game reaches the parts of the kit. The listener lists keep
// plain pointers and own nothing, so a listener must be removed before it is destroyed.
class YVPlatform {
 public:
  static YVPlatform* getSingletonPtr();

  // Settings are read when they are needed: the temporary folder in init(), the relay's address in
  // cpLogin(). A value set later has no effect until that call is made again.
  YVConfigManager& getConfigManager() { return m_config; }
  YVPlayerManager& getPlayerManager() { return m_player; }
  YVChannalChatManager& getChannalChatManager() { return m_chat; }
  YVToolManager& getToolManager() { return m_tools; }

  // Starts the kit with the settings given so far.
  void init();

  // Delivers the results that were queued before this call.
  void updateSdk(float seconds);

  void addCPLoginListern(YVListern::YVCPLoginListern* it) { m_login.add(it); }
  void delCPLoginListern(YVListern::YVCPLoginListern* it) { m_login.remove(it); }
  void addChannalloginListern(YVListern::YVChannalloginListern* it) { m_channelLogin.add(it); }
  void delChannalloginListern(YVListern::YVChannalloginListern* it) { m_channelLogin.remove(it); }
  void addChannelChatListern(YVListern::YVChannelChatListern* it) { m_lines.add(it); }
  void delChannelChatListern(YVListern::YVChannelChatListern* it) { m_lines.remove(it); }
  void addStopRecordListern(YVListern::YVStopRecordListern* it) { m_stopRecord.add(it); }
  void delStopRecordListern(YVListern::YVStopRecordListern* it) { m_stopRecord.remove(it); }
  void addDownLoadFileListern(YVListern::YVDownLoadFileListern* it) { m_download.add(it); }
  void delDownLoadFileListern(YVListern::YVDownLoadFileListern* it) { m_download.remove(it); }
  void addFinishPlayListern(YVListern::YVFinishPlayListern* it) { m_finishPlay.add(it); }
  void delFinishPlayListern(YVListern::YVFinishPlayListern* it) { m_finishPlay.remove(it); }

 private:
  // The managers work on the private members directly: the player manager on the link and the
  // settings, the tool manager on the link, the queue and its listeners.
  friend class YVPlayerManager;
  friend class YVToolManager;

  YVPlatform();

  // The result runs in a later pass of updateSdk(), so whatever it captures must live until then.
  // The queue has no lock: post from the thread that pumps.
  void post(std::function<void()> result) { m_results.push_back(std::move(result)); }
  void deliver(const relay::Report& report);

  YVConfigManager m_config;
  // The link's callback fills m_results, which is constructed further down. That works because no
  // connection exists before logIn().
  RelayLink m_link;
  YVPlayerManager m_player{*this};
  YVChannalChatManager m_chat{m_link};
  YVToolManager m_tools{*this};
  std::vector<std::function<void()>> m_results;

  // The first three lists are served by deliver(), the other three by the tool manager.
  Listeners<YVListern::YVCPLoginListern> m_login;
  Listeners<YVListern::YVChannalloginListern> m_channelLogin;
  Listeners<YVListern::YVChannelChatListern> m_lines;
  Listeners<YVListern::YVStopRecordListern> m_stopRecord;
  Listeners<YVListern::YVDownLoadFileListern> m_download;
  Listeners<YVListern::YVFinishPlayListern> m_finishPlay;
};

}  // namespace kit
