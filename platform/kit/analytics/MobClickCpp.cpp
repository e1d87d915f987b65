/*
 * Writes a run's events to the log, with the seconds played so far, while logging is enabled.
 */
#include "kit/analytics/MobClickCpp.h"

#include "engine/core/Log.h"

namespace kit {

void MobClickCpp::doNotCallItFromYourCode(const std::string& appKey, const std::string& channelId) {
  // Each start counts from zero again; the delegate's mainloop() adds the seconds of every frame.
  m_secondsPlayed = 0;
  note(fmt::format("started {} a key on channel \"{}\"", appKey.empty() ? "without" : "with",
                   channelId));
}

void MobClickCpp::setLogEnabled(bool enabled) { m_logEnabled = enabled; }

void MobClickCpp::applicationDidEnterBackground() { note("background"); }

void MobClickCpp::applicationWillEnterForeground() { note("foreground"); }

void MobClickCpp::end() { note("end"); }

void MobClickCpp::note(const std::string& event) {
  if (m_logEnabled) engine::logInfo("analytics: {} after {:.0f} s of play", event, m_secondsPlayed);
}

}  // namespace kit
