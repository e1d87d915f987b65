// The whole game in a fresh folder, against its own server, with the driver's commands at hand.
// A test fails on a failed command, and on a missing resource or key that it did not allow.
#pragma once

#include <gmock/gmock.h>

#include "drive/Driver.h"
#include "engine/Prelude.h"
#include "model/config/ConfigData.h"
#include "server/GameServer.h"

class ScenarioTest : public testing::Test, protected drive::Driver {
 protected:
  ScenarioTest() { setLogLevel(LogLevel::Warning); }

  void TearDown() override { EXPECT_THAT(game().missing(), testing::IsEmpty()); }

  server::GameServer& server() { return game().server(); }

  // Signs in a role that has the guide done and everything open.
  void loginVeteran() {
    options().veteran = true;
    login();
  }

  // Changes the player's stored role, and has the client take its heroes, bags and task anew.
  void editRole(const std::function<void(server::Role&)>& change);

  // The closing check: restarts the game, and expects the server to send back the state that the
  // client held. Ends on the idle hub.
  void expectServerAgrees();

  // The same in two halves, for a game that goes down in a way of its own in between: what the
  // client holds once the idle fight is at rest, and, from a game that is down or back at the login
  // screen, signing in again and comparing.
  struct Held {
    std::map<std::string, std::string> facts;
    std::map<std::string, std::string> socialFacts;
  };
  Held holdAtRest();
  void expectServerSendsBack(const Held& held);

  static std::string language(const std::string& key) {
    return ConfigData::getInstance()->getLanguage(key);
  }

  // Waits for the text of a language key to show anywhere, as a tip does.
  void untilTip(const std::string& key) { untilText(language(key), kPatience); }

  // Both wait for a special fight and return once it has left the screen.
  void watchSpecialFight() {
    until("ctr_qte_fight_kz");
    gone("ctr_qte_fight_kz", 5 * kLongPatience);
  }
  void skipSpecialFight() {
    untilSpecialFightRuns();
    tap("BtnExitQTEFight");
    gone("ctr_qte_fight_kz");
  }
  void untilSpecialFightRuns() {
    const Node& exit = until("BtnExitQTEFight");
    untilTrue([&] { return exit.isTouchEnabled(); });
  }
};
