// What the voice kit reports, and those it reports to. Every report comes from the frame's pump.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kit {

// A recording: on this machine, with the relay, or both.
struct _YVFilePath {
  std::string localPath;
  uint64_t remoteId = 0;
};
using VoiceFile = std::shared_ptr<_YVFilePath>;

enum class YVMessageType { Text = 0, Voice = 2 };

struct YVMessage {
  YVMessageType type = YVMessageType::Text;
  std::string senderId;
  int64_t sendTime = 0;  // seconds since 1970
  std::string text;
  std::string expand;
  VoiceFile voice;
  unsigned voiceMilliseconds = 0;
};

struct YVResult {
  bool succeeded = false;
  std::string message;
};

namespace YVListern {

struct YVCPLoginListern {
  virtual ~YVCPLoginListern() = default;
  virtual void onCPLoginListern(const YVResult& result) = 0;
};

struct YVChannalloginListern {
  virtual ~YVChannalloginListern() = default;
  virtual void onChannalloginListern(const YVResult& result) = 0;
};

struct YVChannelChatListern {
  virtual ~YVChannelChatListern() = default;
  virtual void onChannelChatListern(const YVMessage& message) = 0;
};

struct YVStopRecordListern {
  virtual ~YVStopRecordListern() = default;
  virtual void onStopRecordListern(const VoiceFile& file, unsigned milliseconds) = 0;
};

struct YVDownLoadFileListern {
  virtual ~YVDownLoadFileListern() = default;
  virtual void onDownLoadFileListern(const VoiceFile& file) = 0;
};

struct YVFinishPlayListern {
  virtual ~YVFinishPlayListern() = default;
  virtual void onFinishPlayListern(const YVResult& result) = 0;
};

}  // namespace YVListern

// The listeners of one kind. Adding one twice registers it once; any may leave during a report.
template <class Listener>
class Listeners {
 public:
  void add(Listener* listener) {
    remove(listener);
    m_listeners.push_back(listener);
  }
  void remove(Listener* listener) { std::erase(m_listeners, listener); }

  template <class Operation, class... Args>
  void report(Operation operation, const Args&... args) const {
    for (Listener* listener : std::vector(m_listeners)) {
      if (std::ranges::count(m_listeners, listener) > 0) (listener->*operation)(args...);
    }
  }

 private:
  std::vector<Listener*> m_listeners;
};

}  // namespace kit
