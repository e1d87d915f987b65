// Sends lines of text and voice to the members of a channel, the sender among them.
#pragma once

#include "kit/voice/YVListern.h"

namespace kit {

class RelayLink;

class YVChannalChatManager {
 public:
  explicit YVChannalChatManager(RelayLink& link) : m_link(link) {}

  // Joins those who gave the channel the same id, or leaves them.
  void ModchannalId(bool join, unsigned channel, const std::string& id);

  // Any bytes will do for the texts. What exceeds the relay's limits is not delivered.
  void sendChannalText(unsigned channel, const std::string& text, const std::string& expand);
  void sendChannalVoice(unsigned channel, const VoiceFile& file, unsigned milliseconds,
                        const std::string& expand);

 private:
  RelayLink& m_link;
};

}  // namespace kit
