// The connection lost on any screen: cut, the server gone or fallen silent, or this role logged off
// elsewhere. The player is asked the right question, and what the server had acknowledged before is
// all there once the game is back.
#include "host/Host.h"
#include "other/KZCommon.h"
#include "other/Shortcuts.h"
#include "tests/scenario/ScenarioTest.h"

namespace {

struct Screen {
  const char* name;
  std::vector<std::string> taps;  // from the idle hub
  std::string shown;              // stands once the screen has opened
};

const Screen kScreens[] = {
    {"hub", {"Fight_Bg"}, "view_hook_fight_kz"},
    {"stages", {"Fight_Bg", "nomal_btn_now", "stageBtn2"}, "statgeItem0"},
    {"bag", {"Knapsack_Bg"}, "ctr_knaspack_kz"},
    {"lineup", {"Team_Bg"}, "view_hero_embattle_kz"},
    {"hero", {"Team_Bg", "HeroSlot20001"}, "view_hero_info_kz"},
    {"talents", {"Team_Bg", "HeroSlot20001", "Button_Up_Talent"}, "view_hero_talent_kz"},
    {"equipment", {"Team_Bg", "HeroSlot20001", "WeaponBg"}, "view_equip_detail_kz"},
    {"strengthening",
     {"Team_Bg", "HeroSlot20001", "WeaponBg", "Button_UpStar_Equip"},
     "view_equip_strength_kz"},
    {"cardflop", {"Smithy_Bg"}, "view_equip_gambling_kz"},
    {"draw", {"Association_Bg", "Button_MainMap_3"}, "view_draw_kz"},
    {"shop", {"Association_Bg", "Button_MainMap_12"}, "view_new_shop_kz"},
    {"mine", {"Mine_Bg"}, "view_geocach_info_kz"},
    {"minefloor", {"Mine_Bg", "Image_LevelHigh", "Button_EnterGeoCopy"}, "view_geocach_map_kz"},
    {"adventures",
     {"Association_Bg", "Button_MainMap_14", "Image_MainAdvEnter"},
     "KZAdventureView"},
    {"expedition",
     {"Association_Bg", "Button_MainMap_14", "Image_MainExpEnter"},
     "ctr_expedition_kz"},
    {"arena", {"Association_Bg", "Button_MainMap_11"}, "view_pvp_kz"},
    {"arenafight", {"Association_Bg", "Button_MainMap_11", "Begain_btn"}, "BtnExitQTEFight"},
    {"rankings", {"GameRankList_Button"}, "view_rank_kz"},
    {"mail", {"gameEmail_Button"}, "view_mail_kz"},
    {"chat", {"Chat_Button"}, "view_chat_kz"},
    {"friends", {"Friend_Button"}, "view_friend_system_kz"},
    {"signin", {"Sign_Button"}, "view_sign_kz"},
    {"dailytasks", {"everydaytask_Button"}, "view_activity_kz"},
    {"offers", {"Activity_Button"}, "view_operate_act_kz"},
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

enum class Trouble { Cut, ServerKilled, LoggedOff };

std::string nameOf(Trouble trouble) {
  switch (trouble) {
    case Trouble::Cut: return "Cut";
    case Trouble::ServerKilled: return "ServerKilled";
    case Trouble::LoggedOff: return "LoggedOff";
  }
  return "";
}

void PrintTo(Trouble trouble, std::ostream* out) { *out << nameOf(trouble); }

using Case = std::tuple<Screen, Trouble>;

class ConnectionTrouble : public ScenarioTest {
 protected:
  void open(const Screen& screen) {
    for (const std::string& button : screen.taps) tap(button);
    until(screen.shown);
  }

  void cause(Trouble trouble) {
    switch (trouble) {
      case Trouble::Cut: return server().gateway().cutConnections();
      case Trouble::ServerKilled: return game().stopServer();
      case Trouble::LoggedOff: return server().gateway().logOff(roleId());
    }
  }

  void expectQuestion(const std::string& title, const std::string& message) {
    untilTip(message);
    EXPECT_EQ(text("BoxTitleText_Label"), language(title));
    EXPECT_EQ(count("CreateConfirmationBox"), 1);
    EXPECT_FALSE(shows("view_wait_kz") || shows("view_open_kz"));
  }

  // Answers OK, and leaves the game down or at the login screen, with a server to sign in to.
  void answerAndRecover(Trouble trouble) {
    if (trouble == Trouble::LoggedOff) {
      expectQuestion("loginAccountError", "forcedOffLineTip");
      tap("BoxOK_Button");
      gone("MainScene");
      return;
    }
    expectQuestion("disconnect_server", "disconnect_game_server");
    tap("BoxOK_Button");
    EXPECT_TRUE(host::isRestartRequested());
    EXPECT_TRUE(Director::getInstance()->hasEnded());
    game().quit();
    if (trouble == Trouble::ServerKilled) game().startServer();
  }

  uint32_t roleId() const { return player()->getPlayerInfo()->role_id; }

  // Until the wait view has stood its patience out, and gone.
  void waitItOut() {
    until("view_wait_kz", kPatience);
    wait(KZCommon::kWaitPatience - 1);
    EXPECT_TRUE(shows("view_wait_kz"));
    gone("view_wait_kz", 2);
  }
};

class ConnectionTroubleTest : public ConnectionTrouble, public testing::WithParamInterface<Case> {};

TEST_P(ConnectionTroubleTest, AsksTheRightQuestionAndLosesNothingAcknowledged) {
  const auto& [screen, trouble] = GetParam();
  loginVeteran();
  open(screen);
  const Held held = holdAtRest();
  cause(trouble);
  answerAndRecover(trouble);
  expectServerSendsBack(held);
}

// Before the hub is there to ask.
TEST_F(ConnectionTrouble, ALostServerWhileLoadingIsToldAtOnce) {
  options().veteran = true;
  until("Button_PlacardOk");
  wait(1);
  tap("Button_PlacardOk");
  tap("Ok_Button");
  tap("Strat_Button");
  until("LoadingBar");
  cause(Trouble::ServerKilled);
  untilTip("disconnect_game_server");
  wait(2);
  EXPECT_TRUE(shows("LoadingBar"));
  answerAndRecover(Trouble::ServerKilled);
  login();
}

// The guide takes every touch but for its target: the question lies above it.
TEST_F(ConnectionTrouble, AQuestionCanBeAnsweredWhileTheGuideLeads) {
  enterHub();
  wait(2);
  tapOver("view_function_open_kz");
  gone("view_function_open_kz");
  until("ctr_guide_system_kz");
  const Held held = holdAtRest();
  cause(Trouble::Cut);
  answerAndRecover(Trouble::Cut);
  expectServerSendsBack(held);
}

TEST_F(ConnectionTrouble, CancelEndsTheGameWithoutARestart) {
  for (const Trouble trouble : {Trouble::LoggedOff, Trouble::Cut}) {
    loginVeteran();
    cause(trouble);
    untilText(language(trouble == Trouble::Cut ? "disconnect_game_server" : "forcedOffLineTip"));
    tap("BoxCancel_Button");
    EXPECT_TRUE(Director::getInstance()->hasEnded());
    EXPECT_FALSE(host::isRestartRequested());
    game().quit();
  }
}

// A request that the server reads and never answers, on a screen of each kind: the wait gives up
// on the server, and the game is where it would be after a cut.
struct Silence {
  const char* screen;  // of kScreens, whose last tap sends the request
  MsgType request;
};

const Silence kSilences[] = {
    {"draw", Msg_Get_Exchange_Hero_Req},
    {"signin", Msg_Get_Sign_Info_Req},
    {"mine", Msg_Enter_Mine_Map_Req},
    {"arenafight", Msg_Arena_Challenge_Req},
};

void PrintTo(const Silence& silence, std::ostream* out) { *out << silence.screen; }

class UnansweredRequestTest : public ConnectionTrouble,
                              public testing::WithParamInterface<Silence> {};

TEST_P(UnansweredRequestTest, EndsInTheLostConnectionQuestionAndLosesNothing) {
  const Screen& screen =
      *std::ranges::find(kScreens, std::string(GetParam().screen), &Screen::name);
  loginVeteran();
  server().gateway().swallowNext(GetParam().request);
  for (const std::string& button : screen.taps) tap(button);
  waitItOut();
  expectQuestion("disconnect_server", "disconnect_game_server");
  EXPECT_THAT(server().gateway().signedInRoles(), testing::IsEmpty()) << "the socket is closed";
  wait(2);
  EXPECT_EQ(count("CreateConfirmationBox"), 1);

  const Held held = holdAtRest();
  answerAndRecover(Trouble::Cut);
  expectServerSendsBack(held);
}

INSTANTIATE_TEST_SUITE_P(OnAScreenOfEachKind, UnansweredRequestTest, testing::ValuesIn(kSilences),
                         [](const testing::TestParamInfo<Silence>& info) {
                           return std::string(info.param.screen);
                         });

// The reply that comes after the wait has given up finds the connection closed.
TEST_F(ConnectionTrouble, ALateReplyFindsTheConnectionClosed) {
  loginVeteran();
  server().gateway().setReplyDelay(KZCommon::kWaitPatience + 5);
  tap("Association_Bg");
  tap("Button_MainMap_3");
  waitItOut();
  expectQuestion("disconnect_server", "disconnect_game_server");
  wait(10);
  EXPECT_EQ(count("CreateConfirmationBox"), 1);
  EXPECT_THAT(server().gateway().signedInRoles(), testing::IsEmpty());
  EXPECT_FALSE(shows("view_wait_kz"));
}

// The question of a log-off elsewhere ends the wait, which then asks nothing on top of it.
TEST_F(ConnectionTrouble, ALogOffWhileARequestIsOutAsksOneQuestion) {
  loginVeteran();
  server().gateway().swallowNext(Msg_Get_Exchange_Hero_Req);
  tap("Association_Bg");
  tap("Button_MainMap_3");
  until("view_wait_kz", kPatience);
  cause(Trouble::LoggedOff);
  wait(KZCommon::kWaitPatience);
  answerAndRecover(Trouble::LoggedOff);
  login();
}

// Before the hub, the login's own answer to a lost connection holds: back to the choice of server.
TEST_F(ConnectionTrouble, AnUnansweredRequestAtLoginLeadsBackToTheChoiceOfServer) {
  options().veteran = true;
  until("Button_PlacardOk");
  wait(1);
  tap("Button_PlacardOk");
  for (const MsgType request : {Msg_Player_Login_Req, Msg_Create_Player_Req}) {
    server().gateway().swallowNext(request);
    tap("Ok_Button");
    if (request == Msg_Create_Player_Req) tap("Strat_Button");
    waitItOut();
    untilTip("loginConnectionFailed");
    EXPECT_FALSE(shows("CreateConfirmationBox") || shows("Strat_Button"));
  }
  tap("Ok_Button");
  tap("Strat_Button");
  until("MainScene");
}

INSTANTIATE_TEST_SUITE_P(OnEveryScreen, ConnectionTroubleTest,
                         testing::Combine(testing::ValuesIn(kScreens),
                                          testing::Values(Trouble::Cut, Trouble::ServerKilled,
                                                          Trouble::LoggedOff)),
                         [](const testing::TestParamInfo<Case>& info) {
                           return std::get<0>(info.param).name +
                                  ("_" + nameOf(std::get<1>(info.param)));
                         });

}  // namespace
