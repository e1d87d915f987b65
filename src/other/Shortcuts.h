// The steps that every screen takes, each in one line: texts, tips, sounds, requests, gates, costs.
#pragma once

#include "model/config/ConfigData.h"
#include "other/KZCommon.h"
#include "other/Substitute.h"
#include "protocol/MessageType.pb.h"

inline KZPlayer* player() { return KZPlayer::getInstance(); }
inline ConfigData* config() { return ConfigData::getInstance(); }

// --- Texts and tips ---

// The text of a language key, with its places filled by the values.
template <class... Values>
std::string language(const std::string& key, const Values&... values) {
  const char* text = config()->getLanguage(key);
  return sizeof...(values) > 0 ? substitute(text, values...) : text;
}

void showTipText(const std::string& text);

template <class... Values>
void showTip(const std::string& key, const Values&... values) {
  showTipText(language(key, values...));
}

// --- Sounds ---

inline constexpr const char* kClickSound = "music/audio/button_click.mp3";
inline constexpr const char* kCloseSound = "music/audio/Close.mp3";
inline constexpr const char* kTabSound = "music/audio/transition.mp3";
inline constexpr const char* kFanfareSound = "music/audio/upFight.mp3";
inline constexpr const char* kNoSound = "";

void playSound(const std::string& path);
void playMusic(const std::string& path);

// --- Requests ---

inline void showWait() { KZCommon::onShowWaitView(true); }
inline void hideWait() { KZCommon::onShowWaitView(false); }

void sendRequest(MsgType type);
void sendRequest(MsgType type, const google::protobuf::Message& request);

// Sends behind the wait view, which the listener of the reply hides.
void sendAndWait(MsgType type);
void sendAndWait(MsgType type, const google::protobuf::Message& request);

// The listener of a failure event: it hides the wait view and shows the key's tip, if one is given.
EventHandler refusal(std::string tipKey = {});

// --- Features --- They open as the story goes on.

using Feature = _S_FUNCTION_CONFIG;

bool isFeatureOpen(Feature::Enum feature);

// As isFeatureOpen, but a closed feature tells the player when it opens.
bool passGate(Feature::Enum feature);

// --- Costs --- The client takes them itself, after the server has agreed.

inline bool canAfford(ItemChildType::Enum currency, int amount) {
  return player()->getCoinNum(currency) >= amount;
}

inline void pay(ItemChildType::Enum currency, int amount) {
  player()->updateExistingMoneyNum(currency, -amount);
}

bool hasProps(const ItemCosts& costs);
void payProps(const ItemCosts& costs, bool notify = false);

// Ends a growth step: shows the team's gain in power, counts the daily activity, and has the
// screens that show the team's power refresh it.
void finishGrowthStep(int powerBefore, _ACTIVE_TASK_TYPE::Enum activity);
