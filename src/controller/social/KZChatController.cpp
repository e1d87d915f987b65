/*
 * Connects the chat screen to the voice kit, which carries both typed and spoken messages. Each
 * message travels with a serialised ReqChat that names its channel, sender and text, and store
 * unpacks it into a line of the right tab. Lines are collected whether or not the view is open, so
 * m_view and m_list may be null when a message arrives. Recording and playback are asynchronous: a
 * listener is registered for one result and removed when that result comes.
 */
#include "controller/social/KZChatController.h"

#include <ctime>

#include "kit/voice/YVPlatform.h"
#include "protocol/GameProtocol.pb.h"
#include "view/social/KZChatListView.h"
#include "view/social/KZChatView.h"

namespace {

constexpr size_t kLinesKept = 50;
constexpr unsigned kShortestVoiceMilliseconds = 1000;

kit::YVPlatform& voiceKit() { return *kit::YVPlatform::getSingletonPtr(); }

// In the player's own time zone, wherever the one who wrote it lives.
std::string timeOfDay(int64_t epochSeconds) {
  const std::time_t time = epochSeconds;
  std::tm local{};
  // A time that cannot be converted gives an empty string instead of reading an unfilled struct.
  if (!localtime_r(&time, &local)) return {};
  return fmt::format("{:02}:{:02}:{:02}", local.tm_hour, local.tm_min, local.tm_sec);
}

// Takes the text by value, because the replacement works in place and the caller's string must
// stay as it was.
std::string masked(std::string text) {
  config()->onReplaceIllegalChar(text, '*');
  return text;
}

void logResult(std::string_view step, const kit::YVResult& result) {
  logInfo("chat: {} {}: {}", step, result.succeeded ? "succeeded" : "failed", result.message);
}

}  // namespace

KZChatController::~KZChatController() {
  // The kit is a singleton that calls back through these pointers, so each must be withdrawn
  // before the object goes. The recording and download listeners are included because either may
  // still be waiting for a result.
  voiceKit().delCPLoginListern(this);
  voiceKit().delChannalloginListern(this);
  voiceKit().delChannelChatListern(this);
  voiceKit().delStopRecordListern(this);
  voiceKit().delDownLoadFileListern(this);
  voiceKit().delFinishPlayListern(this);
}

bool KZChatController::init(Size size) {
  setName("ctr_chat_kz");
  setContentSize(size);
  observe("recv_chat", [this] { refresh(); });

  // The listeners and the relay address are set before the login, so its outcome is heard and it
  // runs with the right address.
  voiceKit().addCPLoginListern(this);
  voiceKit().addChannalloginListern(this);
  voiceKit().addChannelChatListern(this);
  voiceKit().addFinishPlayListern(this);
  voiceKit().getConfigManager().setConfig(kit::ConfigType::RelayAddress,
                                          config()->getApi("chat_relay_api"));
  const std::string roleId = std::to_string(player()->getPlayerInfo()->role_id);
  voiceKit().getPlayerManager().cpLogin(roleId, roleId);
  return true;
}

void KZChatController::setChatView(KZChatView* view) {
  if (!view) return;
  m_view = view;
  m_tab = CHATITEMPANEL::World;
  view->setchatViewDelegate(this);
  addChild(view);
}

void KZChatController::initChatInfo() {
  Node* panel = m_view->getListPanel();
  m_list = panel->addChild(make<KZChatListView>(*this, panel->getContentSize()));
  refresh();
}

void KZChatController::onChatViewClosed() {
  // Drops a recording in progress, since the button that would have ended it goes away with the
  // view. Clearing the pointers then makes refresh and the message handler skip the screen.
  stopRecording(false);
  m_view = nullptr;
  m_list = nullptr;
}

void KZChatController::onShowChatPanel(CHATITEMPANEL tab) {
  m_tab = tab;
  refresh();
}

void KZChatController::refresh() {
  if (m_list) m_list->showLines();
}

int KZChatController::getAchItem() { return static_cast<int>(m_lines[m_tab].size()); }

KZChatItemView* KZChatController::createChatList(int index) {
  return makeAndInit<KZChatItemView>(m_lines[m_tab].at(index).info, m_list->getContentSize().width);
}

std::string KZChatController::payloadFor(std::string text) const {
  gameproto::ReqChat payload;
  payload.set_channel(channel());
  // The name is masked here for both kinds of message; typed text is masked by the caller.
  payload.set_name(masked(player()->getPlayerInfo()->role_name));
  payload.set_head_icon(player()->getPlayerInfo()->icon_id);
  payload.set_chat(std::move(text));
  return payload.SerializeAsString();
}

void KZChatController::onButtonChatSendTouch() {
  const std::string text = m_view->takeTypedText();
  if (text.empty()) return showTip("chatInfoSend");
  // The payload travels as the text itself. For voice it goes in the extra field, and store reads
  // each from its own place.
  voiceKit().getChannalChatManager().sendChannalText(channel(), payloadFor(masked(text)), "");
}

void KZChatController::onButtonAudio(TouchEventType phase) {
  if (phase == TouchEventType::Began) {
    playSound(kClickSound);
    KZCommon::setPauseBackMusic(true);
    voiceKit().getToolManager().stopPlay();
    voiceKit().getToolManager().startRecord();
  } else if (phase != TouchEventType::Moved) {
    // Lifting the finger on the button sends the recording; a cancelled touch discards it.
    // Movement in between changes nothing.
    stopRecording(phase == TouchEventType::Ended);
  }
}

void KZChatController::stopRecording(bool send) {
  // Without a recording there is nothing to stop, and music paused for another reason is left
  // alone.
  if (!voiceKit().getToolManager().isRecording()) return;
  // Decides the fate of the recording before it stops: with the listener in place the result
  // reaches onStopRecordListern and is sent, without it the result goes unheard.
  send ? voiceKit().addStopRecordListern(this) : voiceKit().delStopRecordListern(this);
  voiceKit().getToolManager().stopRecord();
  KZCommon::setPauseBackMusic(false);
}

void KZChatController::onStopRecordListern(const kit::VoiceFile& file, unsigned milliseconds) {
  voiceKit().delStopRecordListern(this);
  // A recording of 999 milliseconds is refused, one of 1000 is sent.
  if (milliseconds < kShortestVoiceMilliseconds) return showTip("chat_audio_time_less");
  voiceKit().getChannalChatManager().sendChannalVoice(channel(), file, milliseconds,
                                                      payloadFor("audio text"));
}

void KZChatController::onCPLoginListern(const kit::YVResult& result) { logResult("login", result); }

void KZChatController::onChannalloginListern(const kit::YVResult& result) {
  logResult("joining the channels", result);
  if (!result.succeeded) return;
  const auto join = [](CHATITEMPANEL tab, const std::string& id) {
    voiceKit().getChannalChatManager().ModchannalId(true, static_cast<unsigned>(tab), id);
  };
  // The server's number is the channel id, so players of one server share the World channel.
  join(CHATITEMPANEL::World, std::to_string(player()->getServerId()));
  join(CHATITEMPANEL::Guild, "1");
  join(CHATITEMPANEL::System, "1");
}

void KZChatController::onChannelChatListern(const kit::YVMessage& message) {
  // Stored before the view is looked at, so nothing is lost while the chat is closed. An empty
  // result equals no tab.
  const bool shown = store(message) == m_tab;
  if (!m_view) return dispatchEvent("chat_have_new_event");
  // The lines already shown stay as they are.
  if (shown && m_list) m_list->showNewLine();
}

std::optional<CHATITEMPANEL> KZChatController::store(const kit::YVMessage& message) {
  const bool isVoice = message.type == kit::YVMessageType::Voice;
  // The kit carries other kinds of message too, which are no chat lines.
  if (!isVoice && message.type != kit::YVMessageType::Text) return {};
  // A damaged payload counts as far as it could be read.
  gameproto::ReqChat payload;
  payload.ParseFromString(isVoice ? message.expand : message.text);
  const auto tab = static_cast<CHATITEMPANEL>(payload.channel());
  // The channel comes from the sender, so it is checked before it selects a tab.
  if (tab < CHATITEMPANEL::World || tab > CHATITEMPANEL::System) return {};

  const _PLAYER_CHAT_INFO info{
      .is_self = message.senderId == voiceKit().getPlayerManager().getLoginUserInfo().userId,
      .name = payload.name(),
      .head_icon = std::to_string(payload.head_icon()),
      .time = timeOfDay(message.sendTime),
      .chat = payload.chat(),
      .kind = isVoice ? _PLAYER_CHAT_INFO::kVoice : _PLAYER_CHAT_INFO::kText,
      .voice_seconds = static_cast<float>(message.voiceMilliseconds) / 1000};
  std::deque<Line>& lines = m_lines[tab];
  lines.push_back({info, message.voice});
  // The 51st line pushes out the oldest, for each tab separately.
  if (lines.size() > kLinesKept) lines.pop_front();
  return tab;
}

void KZChatController::playerAudio(int index) {
  const kit::VoiceFile& voice = m_lines[m_tab].at(index).voice;
  // Lines without a recording, such as typed ones, have nothing to play.
  if (!voice) return;
  // Registered before the download starts; playback begins in onDownLoadFileListern once the file
  // is there.
  voiceKit().addDownLoadFileListern(this);
  voiceKit().getToolManager().downLoadFile(voice);
}

void KZChatController::onDownLoadFileListern(const kit::VoiceFile& file) {
  KZCommon::setPauseBackMusic(true);
  voiceKit().delDownLoadFileListern(this);
  voiceKit().getToolManager().playRecord(file);
}

void KZChatController::onFinishPlayListern(const kit::YVResult& result) {
  logResult("playback", result);
  // Music resumes whether playback succeeded or failed.
  KZCommon::setPauseBackMusic(false);
}
