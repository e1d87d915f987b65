#include "ScenarioTest.h"
#include "host/Host.h"
#include "other/KZGuideSystem.h"
#include "other/Shortcuts.h"
#include "tests/support/Looks.h"

namespace {

class HubTest : public ScenarioTest {
 protected:
  static uint32_t roleId() { return player()->getPlayerInfo()->role_id; }

  void loginNewPlayer() {
    enterHub();
    wait(2);
    tapOver("view_function_open_kz");
    gone("view_function_open_kz");
  }

  // A step of two entries: a talk about the Bag button, then the Town button without words.
  static void startGuide() {
    constexpr unsigned kStep = 90001;
    config()->guideTips[1] = {.id = 1, .icon = "20012", .content = "First words"};
    config()->guideTips[2] = {.id = 2, .LRpos = true, .icon = "20001", .content = "Last words"};
    config()->guideViews[1].vNode = "Knapsack_Bg";
    config()->guideViews[2].vNode = "Association_Bg";
    config()->guideEntries[kStep] = {
        {1,
         {.stepId = kStep, .id = 1, .jump = 1, .viewInfo = 1, .tip = {1, 2}, .must_guide = true}},
        {2, {.stepId = kStep, .id = 2, .jump = 1, .viewInfo = 2, .tip = {}, .must_guide = true}},
    };
    player()->setGuideStep(kStep, false);
    KZGuideSystem::getInstance()->setGuide();
  }
};

TEST_F(HubTest, ANewPlayerStartsInTheFightWithTheRestLocked) {
  loginNewPlayer();
  KZGuideSystem::onCloseGuide();
  EXPECT_TRUE(shows("ctr_hook_fight_kz"));
  EXPECT_TRUE(shows("Knapsack_ButtonLock"));
  const std::pair<const char*, Feature::Enum> kLocked[] = {
      {"Association_Bg", Feature::Map}, {"Team_Bg", Feature::Team}, {"Knapsack_Bg", Feature::Bag},
      {"Smithy_Bg", Feature::CardFlop}, {"Mine_Bg", Feature::Mine},
  };
  for (const auto& [button, feature] : kLocked) {
    tap(button);
    untilText(config()->getFunctionConfig(feature)->closeTips, kPatience);
    gone("view_tip_kz");
    EXPECT_TRUE(shows("ctr_hook_fight_kz")) << button;
  }
  // The popup takes the fight's place; its way to the mines is refused, and the fight comes back.
  tap("GrowUpGuidePanel");
  tap("GuideBtn4");
  untilText(config()->getFunctionConfig(Feature::Mine)->closeTips, kPatience);
  EXPECT_FALSE(shows("view_GrowUp_kz"));
  tap("Fight_Bg");
  until("ctr_hook_fight_kz", kPatience);
  for (const char* screen :
       {"ctr_hero_embattle_kz", "ctr_knaspack_kz", "ctr_equip_gambling_kz", "ctr_geocach_map_kz"}) {
    EXPECT_FALSE(shows(screen)) << screen;
  }

  const uint32_t role = roleId();
  wait(60);
  expectServerAgrees();
  EXPECT_EQ(roleId(), role);
}

TEST_F(HubTest, EachScreenTakesThePlaceOfTheOneBefore) {
  loginVeteran();
  tap("Fight_Bg");
  tap("Chat_Button");
  until("view_chat_kz");
  EXPECT_TRUE(shows("ctr_hook_fight_kz"));

  tap("Knapsack_Bg");
  tap("Knapsack_Bg");
  EXPECT_EQ(count("ctr_knaspack_kz"), 1);
  for (const char* left : {"view_chat_kz", "ctr_hook_fight_kz", "Chat_Button"}) {
    EXPECT_FALSE(shows(left)) << left;
  }

  tap("Association_Bg");
  tap("Button_MainMap_1");
  untilTip("developFunction");
  expectServerAgrees();
}

// The shortcuts that other screens take are played by taps in DailyTest.
TEST_F(HubTest, EveryButtonOfTheHubLeadsToItsScreen) {
  struct Way {
    std::vector<std::string> taps;  // from the town
    const char* screen;
  };
  const Way kWays[] = {
      {{"Fight_Bg"}, "ctr_hook_fight_kz"},
      {{"Mine_Bg"}, "ctr_geocach_map_kz"},
      {{"Team_Bg"}, "ctr_hero_embattle_kz"},
      {{"Knapsack_Bg"}, "ctr_knaspack_kz"},
      {{"Smithy_Bg"}, "ctr_equip_gambling_kz"},
      {{"Button_MainMap_2"}, "ctr_geocach_map_kz"},
      {{"Button_MainMap_3"}, "ctr_draw_kz"},
      {{"Button_MainMap_4"}, "ctr_equip_gambling_kz"},
      {{"Button_MainMap_11"}, "ctr_pvp_kz"},
      {{"Button_MainMap_12"}, "ctr_new_shop_kz"},
      {{"Button_MainMap_14", "Image_MainAdvEnter"}, "ctr_adventure_kz"},
      {{"Button_MainMap_14", "Image_MainExpEnter"}, "ctr_expedition_kz"},
      {{"gameEmail_Button"}, "ctr_mail_kz"},
      {{"Friend_Button"}, "ctr_friend_system_kz"},
      {{"Chat_Button"}, "view_chat_kz"},
      {{"Sign_Button"}, "ctr_sign_kz"},
      {{"Activity_Button"}, "view_operate_act_kz"},
      {{"everydaytask_Button"}, "ctr_activity_kz"},
      {{"GameRankList_Button"}, "ctr_rank_kz"},
      {{"PlayerHead_Icon"}, "SystemView"},
      {{"GrowUpGuidePanel", "GuideBtn1"}, "Panel_AdvCopySelect"},
      {{"GrowUpGuidePanel", "GuideBtn2"}, "Panel_AdvCopySelect"},
      {{"GrowUpGuidePanel", "GuideBtn3"}, "ctr_equip_gambling_kz"},
      {{"GrowUpGuidePanel", "GuideBtn4"}, "ctr_geocach_map_kz"},
      {{"GrowUpGuidePanel", "GuideBtn5"}, "ctr_geocach_map_kz"},
  };
  loginVeteran();
  for (const auto& [taps, screen] : kWays) {
    SCOPED_TRACE(taps.back());
    tap("Association_Bg");
    for (const std::string& button : taps) tap(button);
    Node& opened = until(screen, kPatience);
    EXPECT_EQ(count(screen), 1);
    gone("view_wait_kz");
    // These cover the hub's buttons.
    if (opened.getParent() == runningScene()) opened.removeFromParent();
    if (std::string(screen) == "SystemView") tap("BtnClose");
    if (shows("Panel_AdvCopySelect")) tapAt(node("Association_Bg").getWorldCenter());
  }
  for (const char* unbuilt : {"Button_MainMap_1", "Achievement_Button"}) {
    tap("Association_Bg");
    tap(unbuilt);
    untilTip("developFunction");
  }
}

TEST_F(HubTest, TheGrowUpPopupComesBackAfterAnotherScreenHidIt) {
  loginVeteran();
  tap("GrowUpGuidePanel");
  tap("Knapsack_Bg");
  gone("view_GrowUp_kz");
  tap("GrowUpGuidePanel");
  tap("GuideBtn3");
  until("ctr_equip_gambling_kz");
}

// A new role has been nowhere yet: its first start goes from the offers straight to the sign-in.
TEST_F(HubTest, AReturningPlayerIsToldWhatTheTeamEarned) {
  options().veteran = true;
  enterHub();
  wait(1);
  tap("OperAc_closeBtn");
  until("Sign_close_Button");
  EXPECT_FALSE(shows("view_outline_kz"));
  closeStartUpPopups();
  const int gold = player()->getCoinNum(ItemChildType::Coin);
  comeBackAfter(2);

  enterHub();
  wait(1);
  tap("OperAc_closeBtn");
  EXPECT_THAT(text("OffLine_Text1"), testing::StartsWith("2 h 0 min"));
  EXPECT_GE(player()->getCoinNum(ItemChildType::Coin), gold + std::stoi(text("OffLine_Text7")));
  closeStartUpPopups();
  expectServerAgrees();
}

TEST_F(HubTest, AMailWhoseTimeComesIsAnnouncedOnce) {
  loginVeteran();
  gone("view_marquee_kz");
  player()->getPlayerAllMailInfo().back().shown = false;
  untilTip("hasnewmailcome");
  EXPECT_TRUE(shows("gameEmail_Button/MailhaveNewEvent"));
  gone("view_marquee_kz", 10);
}

// A function button's red point hangs from its top right corner; a side button's badge is centred
// on that place.
TEST_F(HubTest, RedPointsAndBadgesStandInTheirButtonsCorners) {
  loginVeteran();
  gone("view_marquee_kz");
  dispatchFunctionTip(true, e_MAIN_FINCTION_BUTTON::Knapsack);
  player()->getPlayerAllMailInfo().back().shown = false;
  untilTip("hasnewmailcome");
  const auto insetCorner = [&](const std::string& button) {
    const engine::Size size = node(button).getContentSize();
    return tests::lookPair(size.width - 20, size.height - 20);
  };
  EXPECT_THAT(
      tests::departures(
          *this,
          {
              {"Knapsack_Button/RedPoint", "picture", "tips1.png"},
              {"Knapsack_Button/RedPoint", "anchor", "1, 1"},
              {"Knapsack_Button/RedPoint", "position", insetCorner("Knapsack_Button")},
              {"gameEmail_Button/MailhaveNewEvent", "picture", "tips1.png"},
              {"gameEmail_Button/MailhaveNewEvent", "anchor", "0.5, 0.5"},
              {"gameEmail_Button/MailhaveNewEvent", "position", insetCorner("gameEmail_Button")},
          }),
      testing::IsEmpty());
  dispatchFunctionTip(false, e_MAIN_FINCTION_BUTTON::Knapsack);
  step();
  EXPECT_FALSE(shows("Knapsack_Button/RedPoint"));
}

TEST_F(HubTest, TheGuideLetsOnlyItsTargetBeTouched) {
  loginVeteran();
  startGuide();
  untilText("First words", kPatience);
  tapOver("Team_Bg");
  untilText("Last words", kPatience);
  tapOver("Team_Bg");
  wait(1);
  EXPECT_FALSE(shows("ctr_hero_embattle_kz"));
  EXPECT_TRUE(shows("GuideArrow"));

  tapOver("Knapsack_Bg");
  until("ctr_knaspack_kz", kPatience);
  tapOver("Association_Bg");
  gone("ctr_guide_system_kz", kPatience);
  EXPECT_FALSE(shows("ctr_knaspack_kz"));
  untilTrue([this] { return server().gateway().requestCount(Msg_Guide_Log_Req) == 4; }, kPatience);
}

// Until the airship is tapped, its two entries are there but hidden.
TEST_F(HubTest, TheGuideWaitsForItsTargetToShow) {
  loginVeteran();
  constexpr unsigned kStep = 90002;
  config()->guideTips[1] = {.id = 1, .icon = "20012", .content = "Off we fly"};
  config()->guideViews[1].vNode = "Image_MainAdvEnter";
  config()->guideEntries[kStep] = {{1,
                                    {.stepId = kStep,
                                     .id = 1,
                                     .jump = 1,
                                     .viewInfo = 1,
                                     .tip = {1},
                                     .must_guide = true,
                                     .clos_guide = true}}};
  player()->setGuideStep(kStep, false);
  KZGuideSystem::getInstance()->setGuide();
  wait(1);
  EXPECT_FALSE(shows("GuideSpeaker"));

  tap("Button_MainMap_14");
  untilText("Off we fly", kPatience);
  tapOver("Image_MainAdvEnter");
  until("ctr_adventure_kz", kPatience);
  gone("ctr_guide_system_kz", kPatience);
}

TEST_F(HubTest, ALostServerOffersARestart) {
  loginVeteran();
  game().stopServer();
  untilTip("disconnect_game_server");
  tap("BoxOK_Button");
  EXPECT_TRUE(host::isRestartRequested());
}

// The guide and the notice strip go down with the first hub, and must work in the second.
TEST_F(HubTest, APlayerWhoIsLoggedOffCanSignInAgain) {
  loginVeteran();
  const uint32_t role = roleId();
  startGuide();
  server().push(role, {ReplyCode::SystemNotice, std::string("Before")});
  untilText("Before");
  server().gateway().logOff(role);
  tap("BoxOK_Button");
  gone("MainScene");

  login();
  EXPECT_EQ(roleId(), role);
  startGuide();
  untilText("First words", kPatience);
  server().push(role, {ReplyCode::SystemNotice, std::string("After")});
  untilText("After");
}

}  // namespace
