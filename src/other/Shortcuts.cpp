/*
 * Wraps the singletons for tips, audio, network and player data in short free functions. The
 * sendAndWait pair puts up the wait view before sending, and the handler that refusal makes takes
 * it down again.
 */
#include "other/Shortcuts.h"

#include <algorithm>

#include "net/KZSocketClient.h"
#include "view/widget/KZFightScrollView.h"
#include "view/widget/KZTipView.h"

void showTipText(const std::string& text) { KZTipView::getInstance()->setTipsText(text); }

void playSound(const std::string& path) {
  if (!path.empty()) KZCommon::PlayingAudioFile(e_Sound_Effect, path);
}

void playMusic(const std::string& path) { KZCommon::PlayingAudioFile(e_Sound_Music, path); }

void sendRequest(MsgType type) { KZSocketClient::getInstance()->sendMsg(type); }

void sendRequest(MsgType type, const google::protobuf::Message& request) {
  KZSocketClient::getInstance()->sendMsg(type, &request);
}

void sendAndWait(MsgType type) {
  showWait();
  sendRequest(type);
}

void sendAndWait(MsgType type, const google::protobuf::Message& request) {
  showWait();
  sendRequest(type, request);
}

EventHandler refusal(std::string tipKey) {
  return [tipKey = std::move(tipKey)] {
    hideWait();
    if (!tipKey.empty()) showTip(tipKey);
  };
}

// A feature without a row counts as open. With a levelId of 12 and no allow_visit, a highest task
// level of 11 keeps it closed and 12 opens it.
bool isFeatureOpen(Feature::Enum feature) {
  const Feature* row = config()->getFunctionConfig(feature);
  return !row || row->allow_visit || player()->getMaxTaskLevel() >= row->levelId;
}

bool passGate(Feature::Enum feature) {
  if (isFeatureOpen(feature)) return true;
  // The row can't be null here, because isFeatureOpen is true for a missing one.
  showTipText(config()->getFunctionConfig(feature)->closeTips);
  return false;
}

bool hasProps(const ItemCosts& costs) {
  return std::ranges::all_of(costs, [](const NumberPair& cost) {
    const auto [itemId, count] = cost;
    // Compares by value even if one side is signed and the other is not.
    return std::cmp_greater_equal(player()->getPropNum(itemId), count);
  });
}

void payProps(const ItemCosts& costs, bool notify) {
  for (const auto& [itemId, count] : costs) {
    // The cast comes before the minus, so a count of 5 arrives as -5.
    player()->updateExistingPropNum(static_cast<int>(itemId), -static_cast<int>(count), notify,
                                    false);
  }
}

void finishGrowthStep(int powerBefore, _ACTIVE_TASK_TYPE::Enum activity) {
  showPowerChange(powerBefore);
  KZCommon::refreshEveryActivityInfo(activity, 1);
  dispatchEvent("hero_battle_fight_refresh_event");
}
