/*
 * Collects results in a queue and hands them to the listeners from updateSdk(). A report from the
 * relay is copied into the queue when it arrives, and deliver() later chooses the listeners by its
 * kind.
 */
#include "kit/voice/YVPlatform.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "voice/Relay.pb.h"

namespace kit {
namespace {

YVMessage toMessage(const relay::Line& line) {
  YVMessage message{YVMessageType::Text, line.sender(), line.time(), line.text(), line.expand()};
  if (line.has_voice_milliseconds()) {
    message.type = YVMessageType::Voice;
    // Only the remote id is known at this point. The local path stays empty until downLoadFile()
    // has fetched the sound.
    message.voice = std::make_shared<_YVFilePath>(_YVFilePath{.remoteId = line.voice_id()});
    message.voiceMilliseconds = line.voice_milliseconds();
  }
  return message;
}

}  // namespace

YVPlatform* YVPlatform::getSingletonPtr() {
  // The instance is never deleted, so objects destroyed at exit can still remove their listeners.
  static auto* instance = new YVPlatform;
  return instance;
}

YVPlatform::YVPlatform()
    : m_link([this](const relay::Report& report) { post([this, report] { deliver(report); }); }) {}

void YVPlatform::init() {
  const std::filesystem::path folder = m_config.getConfig<std::string>(ConfigType::TemporaryFolder);
  m_tools.reset(folder / engine::data_folder::kVoice);
}

void YVPlatform::updateSdk(float) {
  // The queue is emptied before the loop, so a result that a listener posts waits for the next
  // call and cannot disturb the iteration.
  for (const auto& result : std::exchange(m_results, {})) result();
  m_tools.update();
}

void YVPlatform::deliver(const relay::Report& report) {
  using namespace YVListern;
  if (report.has_logged_in()) {
    const YVResult result{report.logged_in(), report.logged_in() ? "connected" : "no relay"};
    // One answer from the relay serves both kinds of login listener.
    m_login.report(&YVCPLoginListern::onCPLoginListern, result);
    m_channelLogin.report(&YVChannalloginListern::onChannalloginListern, result);
  } else if (report.has_line()) {
    // A relay passes on nothing longer than its own limit; a longer line is not one of its own.
    const relay::Line& line = report.line();
    if (line.text().size() + line.expand().size() > relay::kMostTextBytes) {
      return engine::logWarning("voice kit: dropped a line of {} bytes from the relay",
                                line.text().size() + line.expand().size());
    }
    m_lines.report(&YVChannelChatListern::onChannelChatListern, toMessage(line));
  } else if (report.has_voice()) {
    m_tools.onDownloaded(report.voice().id(), report.voice().sound());
  }
}

}  // namespace kit
