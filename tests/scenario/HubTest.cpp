/*
 * Plays the game's main screen the way a player would: log in, tap nodes by name, then wait for or
 * look up the nodes, tips and texts that should follow. The fixture adds two helpers, a login for
 * a brand new role and a short scripted guide. Tests change the live config() and player() objects
 * directly, so a guide's tables must be filled before its step is set and the guide started.
 * Layout checks compute the expected positions from the nodes' current sizes and compare them in
 * one list.
 */
#include "ScenarioTest.h"
#include "host/Host.h"
#include "other/KZGuideSystem.h"
#include "other/Shortcuts.h"
#include "tests/support/Looks.h"

namespace {

class HubTest : public ScenarioTest {
 protected:
  // Reads the id afresh at the call, so a value kept earlier can be compared with the role in play
  // after a long wait or a second login.
  static uint32_t roleId() { return player()->getPlayerInfo()->role_id; }

  // Ends once the announcement over the hub has gone, so the tests that follow can tap the buttons
  // beneath it.
  void loginNewPlayer() {
    enterHub();
    wait(2);
    tapOver("view_function_open_kz");
    gone("view_function_open_kz");
  }

  // A step of two entries: a talk about the Bag button, then the Town button without words.
  static void startGuide() {
    // The same number has to appear as the map key, in the stepId of both entries and in
    // setGuideStep, or the entries would not belong to the step being started.
    constexpr unsigned kStep = 90001;
    // The ids link the tables: entry 1 lists tips 1 and 2, so it says "First words" and then "Last
    // words", while entry 2 has an empty list and goes straight to its target. viewInfo picks the
    // row of guideViews that names the target node.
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
  // A running guide lets nothing but its target be touched, so it is put away before the locked
  // buttons are tried.
  KZGuideSystem::onCloseGuide();
  EXPECT_TRUE(shows("ctr_hook_fight_kz"));
  const engine::Size bag = node("Knapsack_Button").getContentSize();
  // departures gives back the looks that differ, so an empty result means they match. The lock
  // belongs in the middle of its button: on one of 100 by 80 it would stand at 50, 40.
  EXPECT_THAT(tests::departures(*this,
                                {
                                    {"Knapsack_ButtonLock", "picture", "lock_function.png"},
                                    {"Knapsack_ButtonLock", "anchor", "0.5, 0.5"},
                                    {"Knapsack_ButtonLock", "position",
                                     tests::lookPair(bag.width / 2, bag.height / 2)},
                                }),
              testing::IsEmpty());
  // Pairs a button with the feature that locks it. The expected refusal is read from that
  // feature's closeTips, so rewording the config does not break the test.
  const std::pair<const char*, Feature::Enum> kLocked[] = {
      {"Association_Bg", Feature::Map}, {"Team_Bg", Feature::Team}, {"Knapsack_Bg", Feature::Bag},
      {"Smithy_Bg", Feature::CardFlop}, {"Mine_Bg", Feature::Mine},
  };
  for (const auto& [button, feature] : kLocked) {
    tap(button);
    untilText(config()->getFunctionConfig(feature)->closeTips, kPatience);
    // The old tip must be gone before the next tap, or its text could satisfy the wait for the
    // next button when two features share the same words.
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
  // These are the screens behind the team, bag, smithy and mine buttons. A refusal that showed its
  // tip but still opened the screen would be caught here.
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
  // Chat is laid over the fight and leaves it in place, unlike the bag below, which replaces both.
  EXPECT_TRUE(shows("ctr_hook_fight_kz"));

  tap("Knapsack_Bg");
  // The second tap comes when the bag has already been asked for; it must not stack another copy,
  // hence the count of exactly one.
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
  // One route: the buttons to tap in order, and the node that proves the arrival.
  struct Way {
    std::vector<std::string> taps;  // from the town
    const char* screen;
  };
  // Several routes share a screen; the mine map, for instance, is reached in four ways.
  // Button_MainMap_14 and GrowUpGuidePanel first uncover further buttons, so their routes need a
  // second tap.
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
    // The last tap names the row in a failure. The first would be ambiguous: Button_MainMap_14
    // begins two routes, which Image_MainAdvEnter and Image_MainExpEnter tell apart.
    SCOPED_TRACE(taps.back());
    // Routes are written from the town, so go back there first, whatever the previous row left
    // open.
    tap("Association_Bg");
    for (const std::string& button : taps) tap(button);
    Node& opened = until(screen, kPatience);
    EXPECT_EQ(count(screen), 1);
    gone("view_wait_kz");
    // These cover the hub's buttons.
    if (opened.getParent() == runningScene()) opened.removeFromParent();
    // From here on, go by node names and not by opened, which may refer to a node that was just
    // removed. The profile has its own close button; the copy selection is closed by touching the
    // point where the town button lies.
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
  // The path before the slash matters: the top bar has a FightingNumNode too, and the bare name
  // would not say which one is meant.
  EXPECT_THAT(
      tests::departures(*this,
                        {
                            {"view_GrowUp_kz/HeadIcon", "picture",
                             fmt::format("head_icon/{}.png", player()->getPlayerInfo()->icon_id)},
                            {"view_GrowUp_kz/FightingNumNode", "text",
                             std::to_string(player()->getPlayerFight())},
                            {"view_GrowUp_kz/FightingNumNode", "anchor", "0, 0.5"},
                        }),
      testing::IsEmpty());
  tap("Knapsack_Bg");
  gone("view_GrowUp_kz");
  // Seeing the popup again is not enough, so one of its buttons is used as well to show that it
  // still works.
  tap("GrowUpGuidePanel");
  tap("GuideBtn3");
  until("ctr_equip_gambling_kz");
}

// A new role has been nowhere yet: its first start goes from the offers straight to the sign-in.
TEST_F(HubTest, AReturningPlayerIsToldWhatTheTeamEarned) {
  // The start-up popups are stepped through by hand because their order is under test: offers,
  // then sign-in, with no earnings report on this first start.
  options().veteran = true;
  enterHub();
  wait(1);
  tap("OperAc_closeBtn");
  until("Sign_close_Button");
  EXPECT_EQ(node("ctr_sign_kz").getLocalZOrder(), 101);
  EXPECT_FALSE(shows("view_outline_kz"));
  closeStartUpPopups();
  // Read after the popups are closed, so that whatever they changed is already part of the
  // starting amount.
  const int gold = player()->getCoinNum(ItemChildType::Coin);
  comeBackAfter(2);

  enterHub();
  wait(1);
  tap("OperAc_closeBtn");
  // The report's order of 126 is higher than the 101 of the sign-in, so as siblings the report
  // would be drawn on top.
  EXPECT_EQ(node("view_outline_kz").getLocalZOrder(), 126);
  // Only the start is compared, since the time spent logging in may add to the two hours.
  EXPECT_THAT(text("OffLine_Text1"), testing::StartsWith("2 h 0 min"));
  // A lower bound, as other gold may arrive meanwhile: with 1000 before and 250 reported, 1250 or
  // more passes. stoi needs the text to begin with a number and throws otherwise.
  EXPECT_GE(player()->getCoinNum(ItemChildType::Coin), gold + std::stoi(text("OffLine_Text7")));
  closeStartUpPopups();
  expectServerAgrees();
}

TEST_F(HubTest, AMailWhoseTimeComesIsAnnouncedOnce) {
  loginVeteran();
  // Wait out notices left from the login, so that the strip seen below belongs to this mail.
  gone("view_marquee_kz");
  // Clearing the flag makes the last mail count as not yet announced. back() requires the veteran
  // to have at least one mail.
  player()->getPlayerAllMailInfo().back().shown = false;
  untilTip("hasnewmailcome");
  EXPECT_TRUE(shows("gameEmail_Button/MailhaveNewEvent"));
  gone("view_marquee_kz", 10);
}

// A function button's red point hangs from its top right corner; a side button's badge is centred
// on that place. Taking a badge away leaves the button's caption.
TEST_F(HubTest, RedPointsAndBadgesStandInTheirButtonsCorners) {
  loginVeteran();
  gone("view_marquee_kz");
  dispatchFunctionTip(true, e_MAIN_FINCTION_BUTTON::Knapsack);
  dispatchEvent("chat_have_new_event");
  dispatchEvent("activity_is_new_reward_event");
  dispatchEvent("function_open_event", int{Feature::Rankings});
  player()->getPlayerAllMailInfo().back().shown = false;
  untilTip("hasnewmailcome");
  // Gives the point 20 in from the right and 20 down from the top: 100, 80 for a button of 120 by
  // 100. The red point puts its own corner there, a badge its centre.
  const auto insetCorner = [&](const std::string& button) {
    const engine::Size size = node(button).getContentSize();
    return tests::lookPair(size.width - 20, size.height - 20);
  };
  std::vector<tests::Look> looks{
      {"Knapsack_Button/RedPoint", "picture", "tips1.png"},
      {"Knapsack_Button/RedPoint", "anchor", "1, 1"},
      {"Knapsack_Button/RedPoint", "position", insetCorner("Knapsack_Button")},
  };
  for (const std::string badge :
       {"gameEmail_Button/MailhaveNewEvent", "Chat_Button/haveNewEvent", "Sign_Button/haveNewEvent",
        "everydaytask_Button/haveNewEvent", "GameRankList_Button/haveNewEvent"}) {
    looks.push_back({badge, "picture", "tips1.png"});
    looks.push_back({badge, "anchor", "0.5, 0.5"});
    // The button is the part before the slash, so "Chat_Button/haveNewEvent" is measured against
    // "Chat_Button".
    looks.push_back({badge, "position", insetCorner(badge.substr(0, badge.find('/')))});
  }
  EXPECT_THAT(tests::departures(*this, looks), testing::IsEmpty());

  dispatchFunctionTip(false, e_MAIN_FINCTION_BUTTON::Knapsack);
  dispatchEvent("activity_no_new_reward_event");
  // Lets the hub run once after the two events before the marks are looked for.
  step();
  EXPECT_FALSE(shows("Knapsack_Button/RedPoint"));
  EXPECT_FALSE(shows("everydaytask_Button/haveNewEvent"));
  EXPECT_EQ(text("everydaytask_Button"), language("hubTasks"));
}

// The top bar and the profile show the role; a building swells while it is pressed.
TEST_F(HubTest, TheTopBarAndTheTownLookAsTheyShould) {
  loginVeteran();
  const s_PLAYER_INFO& role = *player()->getPlayerInfo();
  tap("PlayerHead_Icon");
  const std::string head = fmt::format("head_icon/{}.png", role.icon_id);
  EXPECT_THAT(tests::departures(*this,
                                {
                                    {"PlayerHead_Icon", "picture", head},
                                    {"FightingNumNode", "anchor", "0, 0.5"},
                                    {"VipNumNode", "anchor", "0, 0.5"},
                                    {"VipNumNode", "text", std::to_string(role.vip)},
                                    {"SpriteHeadIcon", "picture", head},
                                    {"SpriteHeadIcon", "size", "160, 160"},
                                    {"Text_GameRoleId", "text", fmt::format("ID:{}", role.role_id)},
                                }),
              testing::IsEmpty());
  tap("BtnClose");
  // Going to the fight and back makes both buttons change state, so the pictures show that the one
  // left behind is reset.
  tap("Fight_Bg");
  tap("Association_Bg");
  EXPECT_THAT(
      tests::departures(*this,
                        {
                            {"Association_Button", "picture", "Association_Button_Press.png"},
                            {"Fight_Button", "picture", "Fight_Button_Normal.png"},
                        }),
      testing::IsEmpty());

  // The scale is noted before the press, so the check holds for whatever size the town gives the
  // building: 1.0 becomes 1.1. Press and release are separate calls to allow a look in between.
  const float base = node("mainMap_3").getScale();
  press("Button_MainMap_3");
  EXPECT_FLOAT_EQ(node("mainMap_3").getScale(), base + 0.1f);
  release();
  until("ctr_draw_kz");
  EXPECT_FLOAT_EQ(node("mainMap_3").getScale(), base);
}

TEST_F(HubTest, TheGuideLetsOnlyItsTargetBeTouched) {
  loginVeteran();
  startGuide();
  untilText("First words", kPatience);
  // The speaker stands at the bottom left, its bubble up and to the right, the words in its top.
  const engine::Size speaker = node("GuideSpeaker").getContentSize();
  const engine::Size bubble = node("GuideSpeaker/Sprite").getContentSize();
  // For a speaker of 200 by 300 the expected centre is 100, 380 and the bubble's place is 150,
  // 225; a bubble 200 high puts the words at 305, 120.
  EXPECT_THAT(
      tests::departures(
          *this,
          {
              {"ctr_guide_system_kz/ClippingNode", "threshold", "100"},
              {"GuideSpeaker", "position",
               tests::lookPair(speaker.width / 2, speaker.height / 2 + 230)},
              {"GuideSpeaker/Sprite", "picture", "guide/gTipIcon.png"},
              {"GuideSpeaker/Sprite", "anchor", "0.1, 0"},
              {"GuideSpeaker/Sprite", "position",
               tests::lookPair(speaker.width * 0.75f, speaker.height * 0.75f)},
              {"GuideSpeaker/RichText", "size", "540, 120"},
              {"GuideSpeaker/RichText", "anchor", "0.5, 0.5"},
              {"GuideSpeaker/RichText", "position", tests::lookPair(305, bubble.height - 80)},
          }),
      testing::IsEmpty());
  // The team button is not the target. While words are showing, a tap there just moves the talk
  // on.
  tapOver("Team_Bg");
  untilText("Last words", kPatience);
  wait(0.5);
  // These words are said from the right: the speaker and the bubble are mirrored, not the words.
  const float guideWidth = node("ctr_guide_system_kz").getContentSize().width;
  // Measured again because the second tip uses another icon, whose size may differ. With a guide
  // 720 wide and a speaker 200 wide, the centre moves to x 620.
  const engine::Size other = node("GuideSpeaker").getContentSize();
  // The words carry a scale of -1 of their own: inside a bubble that is also scaled by -1 the two
  // cancel, and the text reads normally.
  EXPECT_THAT(
      tests::departures(*this,
                        {
                            {"GuideSpeaker", "position",
                             tests::lookPair(guideWidth - other.width / 2, other.height / 2 + 230)},
                            {"GuideSpeaker/Sprite", "scale", "-1, 1"},
                            {"GuideSpeaker/Sprite", "position",
                             tests::lookPair(bubble.width * 0.1f, other.height * 0.75f)},
                            {"GuideSpeaker/RichText", "scale", "-1, 1"},
                        }),
      testing::IsEmpty());
  // The talk is over now, so the same tap must do nothing: no team screen, and the arrow still at
  // the bag.
  tapOver("Team_Bg");
  wait(1);
  EXPECT_FALSE(shows("ctr_hero_embattle_kz"));
  const engine::Vec2 bag = node("Knapsack_Bg").getWorldCenter();
  // An anchor of -0.2 lies below the picture, so an unrotated arrow 100 high starts 20 above the
  // centre of the bag button and leaves it visible.
  EXPECT_THAT(tests::departures(*this,
                                {
                                    {"GuideArrow", "picture", "image/yellow_arrow.png"},
                                    {"GuideArrow", "anchor", "0.5, -0.2"},
                                    {"GuideArrow", "z", "2"},
                                    {"GuideArrow", "position", tests::lookPair(bag.x, bag.y)},
                                }),
              testing::IsEmpty());

  tapOver("Knapsack_Bg");
  until("ctr_knaspack_kz", kPatience);
  tapOver("Association_Bg");
  gone("ctr_guide_system_kz", kPatience);
  EXPECT_FALSE(shows("ctr_knaspack_kz"));
  // The log requests reach the server some time after the taps, so the count is polled and not
  // read once.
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
  // Gives the guide time to start; without the wait, the speaker could be missing merely because
  // nothing had run yet.
  wait(1);
  EXPECT_FALSE(shows("GuideSpeaker"));

  // A plain tap on a button that is not the target gets through here: a guide still waiting must
  // not block the very tap that reveals its target.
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
  // Looks at the request alone; the restart itself is not played, and the test can finish
  // normally.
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
  // The first scene has to be gone before the second login, or later lookups could find its nodes.
  gone("MainScene");

  login();
  EXPECT_EQ(roleId(), role);
  // Writes the tables and the step again, so the second round does not depend on how far the first
  // one got.
  startGuide();
  untilText("First words", kPatience);
  // A different text from the first notice, so an old strip cannot satisfy this wait.
  server().push(role, {ReplyCode::SystemNotice, std::string("After")});
  untilText("After");
}

}  // namespace
