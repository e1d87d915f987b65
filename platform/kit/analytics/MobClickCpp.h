// The analytics kit. This one notes a run's events in the log and sends nothing anywhere.
#pragma once

#include <string>

namespace kit {

class MobClickCpp {
 public:
  // Starts the kit.
  static void doNotCallItFromYourCode(const std::string& appKey, const std::string& channelId);
  static void setLogEnabled(bool enabled);
  static void applicationDidEnterBackground();
  static void applicationWillEnterForeground();
  static void end();

 private:
  friend class MobClickCppDelegate;

  static void note(const std::string& event);

  static inline bool m_logEnabled = false;
  static inline double m_secondsPlayed = 0;
};

}  // namespace kit
