/*
 * Turns each call into relay requests and hands them to the link, which drops them while it is
 * closed. No call waits for an answer; lines from the relay arrive through the listeners of
 * YVPlatform.
 */
#include "kit/voice/YVChannalChatManager.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "kit/voice/RelayLink.h"
#include "voice/Relay.pb.h"

namespace kit {

void YVChannalChatManager::ModchannalId(bool join, unsigned channel, const std::string& id) {
  relay::Request request;
  request.mutable_route()->set_channel(channel);
  // A route without an id stands for leaving the channel.
  if (join) request.mutable_route()->set_id(id);
  m_link.send(request);
}

void YVChannalChatManager::sendChannalText(unsigned channel, const std::string& text,
                                           const std::string& expand) {
  relay::Request request;
  relay::Line& line = *request.mutable_line();
  line.set_channel(channel);
  line.set_text(text);
  line.set_expand(expand);
  m_link.send(request);
}

void YVChannalChatManager::sendChannalVoice(unsigned channel, const VoiceFile& file,
                                            unsigned milliseconds, const std::string& expand) {
  const auto sound = engine::FileUtils::getInstance()->readFile(file->localPath);
  // Returning here keeps a voice line from going out without its sound.
  if (!sound) return engine::logError("voice kit: cannot read the recording {}", file->localPath);

  relay::Request request;
  for (size_t start = 0; start < sound->size(); start += relay::kUploadChunkBytes) {
    request.set_upload(sound->substr(start, relay::kUploadChunkBytes));
    m_link.send(request);
  }
  // The line gives the length of the voice but no reference to the uploaded pieces, so it has to
  // follow them.
  relay::Line& line = *request.mutable_line();
  line.set_channel(channel);
  line.set_voice_milliseconds(milliseconds);
  line.set_expand(expand);
  m_link.send(request);
}

}  // namespace kit
