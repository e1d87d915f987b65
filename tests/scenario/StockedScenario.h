// A signed-in veteran whose belongings a test rearranges, for the screens that buy and sell.
#pragma once

#include "drive/Failure.h"
#include "model/config/ConfigData.h"
#include "model/player/KZPlayer.h"
#include "server/role/Rewards.h"
#include "tests/scenario/ScenarioTest.h"

class StockedScenario : public ScenarioTest {
 protected:
  void SetUp() override { loginVeteran(); }

  static KZPlayer& player() { return *KZPlayer::getInstance(); }
  static int balance(ItemChildType::Enum currency) { return player().getCoinNum(currency); }
  static uint32_t roleId() { return player().getPlayerInfo()->role_id; }

  void setBalance(ItemChildType::Enum currency, int amount) {
    editRole([=](server::Role& role) {
      role.pay(currency, role.balance(currency));
      role.credit(currency, amount);
    });
  }

  // Taps, and waits for the answer to the request that this sends.
  void tapAndSettle(const std::string& path) {
    tap(path);
    wait(0.2f);
    gone("view_wait_kz", kPatience);
  }

  // The tap ends in that tip, with no wait view left and nothing taken.
  void expectRefusal(const std::string& path, const std::string& tipKey) {
    const int diamonds = balance(ItemChildType::Diamond);
    tapAndSettle(path);
    untilTip(tipKey);
    EXPECT_EQ(balance(ItemChildType::Diamond), diamonds);
  }

  int requestCount(MsgType type) { return server().gateway().requestCount(type); }

  // Both the game's daily tasks and the server have counted that many steps of this kind today.
  void expectActivityCounted(_ACTIVE_TASK_TYPE::Enum kind, int steps) {
    const server::Role role = server().role(roleId());
    const auto& counters = role.state.activity().task_completion_times();
    EXPECT_EQ(kind < counters.size() ? counters[kind] : 0, steps) << "on the server";
    for (const EVERYDAYACTIVITY& task : ConfigData::getInstance()->activities) {
      if (task.task_type == kind) EXPECT_EQ(task.progress, steps) << task.task_name;
    }
  }
};
