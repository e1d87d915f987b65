/*
 * Takes the game from its splash through the title screen, the choice of a server and the creation
 * of a role to loading, with a test server at the other end. The fixture's helpers build on one
 * another: reaching role creation includes passing the title screen. Some tests put damaged files
 * in the game's data folder or replace the server list before the game reads them. Others refuse
 * requests, cut connections or start the game again, and then check that the player can go on.
 * What a restart keeps lies in the data folder and on the server, which is how a test tells a
 * returning player from a new guest.
 */
#include <SDL_image.h>

#include "app/AppDelegate.h"
#include "engine/audio/Audio.h"
#include "engine/io/FileUtils.h"
#include "engine/io/KeyValueStore.h"
#include "engine/render/Surface.h"
#include "engine/ui/LoadingBar.h"
#include "model/player/KZPlayer.h"
#include "other/PluginChannel.h"
#include "other/ServiceLimits.h"
#include "other/Shortcuts.h"
#include "tests/scenario/ScenarioTest.h"
#include "tests/support/Looks.h"

namespace {

// How many of the opaque pixels in the top rows of one picture have colours that another shows
// too, from 0 to 1. Colours are cut to eight levels a channel; a colour counts as shown when it
// covers at least half a percent of the other's opaque pixels.
class Colours {
 public:
  // Counts the opaque pixels by colour, from the top row down to the given share of the height:
  // with 0.5, a picture 200 high is read as far as row 99.
  explicit Colours(const std::string& image, float topShare = 1) {
    const engine::Surface loaded(IMG_Load(FileUtils::getInstance()->fullPath(image).c_str()));
    // A constructor cannot use the fatal checks, so the failure is recorded and the object stays
    // empty. Its share is then 0.
    EXPECT_TRUE(loaded) << image;
    if (!loaded) return;
    // In this format the four bytes of a pixel are red, green, blue and alpha on any machine,
    // which the indexes below rely on.
    const engine::Surface pixels(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    const int rows = static_cast<int>(static_cast<float>(pixels->h) * topShare);
    for (int y = 0; y < rows; ++y) {
      // Rows are found by the pitch, not by width times four, because a surface may pad its rows.
      const auto* row = static_cast<const uint8_t*>(pixels->pixels) + y * pixels->pitch;
      for (const uint8_t* pixel = row; pixel < row + pixels->w * 4; pixel += 4) {
        if (pixel[3] < kOpaque) continue;
        // Keeps the top three bits of each channel and packs them into nine. Red 200, green 100
        // and blue 50 become 6, 3 and 1, so the key is 6 * 64 + 3 * 8 + 1 = 409.
        ++m_counts[(pixel[0] >> 5) << 6 | (pixel[1] >> 5) << 3 | pixel[2] >> 5];
        ++m_total;
      }
    }
  }

  // Weighs colours by their pixels, so a large area of one colour counts for more than a few
  // specks of many. The result depends on the direction: the other picture may have further
  // colours at no cost.
  float shareShownBy(const Colours& other) const {
    int shown = 0;
    for (const auto& [colour, count] : m_counts) {
      const auto there = other.m_counts.find(colour);
      // Half a percent in whole numbers: of 10000 opaque pixels in the other picture, at least 50
      // must have this colour.
      if (there != other.m_counts.end() && there->second * 200 >= other.m_total) shown += count;
    }
    return m_total ? static_cast<float>(shown) / static_cast<float>(m_total) : 0;
  }

 private:
  static constexpr uint8_t kOpaque = 250;
  std::map<int, int> m_counts;
  int m_total = 0;
};

class Login : public ScenarioTest {
 protected:
  // Expects the notice that opens over the title screen and closes it. After a lost connection the
  // title screen is used without this step.
  void reachTitleScreen() {
    until("Button_PlacardOk");
    wait(1);
    tap("Button_PlacardOk");
  }

  // Works for a user who has no role yet. One who has a role goes from the same button straight to
  // loading.
  void reachRoleCreation() {
    reachTitleScreen();
    tap("Ok_Button");
    until("CreateRole");
  }

  void createRole(const std::string& name) {
    tap("Input_Label");
    // The field already holds a drawn name, which has to go before typing. With an empty name the
    // field is left empty.
    erase(kMoreThanAnyName);
    type(name);
    tap("Strat_Button");
  }

  // The data folder is left alone, so the saved user id and settings are there for the next
  // launch. The server runs on too, and its request counts span both launches.
  void restartGame() {
    game().quit();
    game().launch();
  }

  // The attributes' names mean nothing. The first server is not listed and the third is closed.
  void offerFourServers() {
    // Has to be called before the game asks for its list. Three servers are shown: cell 0 is
    // "Open" with id 1, cell 1 "Closed" with id 7 and cell 2 "No gateway" with id 8.
    server().overrideHttp("/servers/", {fmt::format(R"(
        <list>
          <s a="9" b="Hidden" c="3"/>
          <s state="1" id="Open" name="1st"><g x="1" y="{0}" z="0"/><g x="2" y="{0}"/></s>
          <s a="7" b="Closed" c="4"><g x="1" y="{0}" z="0"/></s>
          <s a="8" b="No gateway" c="2"/>
        </list>)",
                                                    server().gatewayUrl())});
  }

  void chooseServer(int cell) {
    tap("Select_Button");
    tapOver(fmt::format("ServerList/Server_Button[{}]", cell));
  }

  static const s_PLAYER_INFO& role() { return *KZPlayer::getInstance()->getPlayerInfo(); }

  static constexpr int kMoreThanAnyName = 40;
};

TEST_F(Login, TheSplashFadesIntoTheTitleScreenWhoseMusicRestsInTheBackground) {
  const engine::Size screen = visibleSize();
  // Checked before a single step is run, while the splash is still on the screen.
  EXPECT_THAT(tests::departures(
                  *this, {{"ColorLayer", "color", "255, 255, 255"},
                          {"ColorLayer", "size", tests::lookPair(screen.width, screen.height)},
                          {"ColorLayer/Sprite", "picture", "image/splash.png"},
                          {"ColorLayer/Sprite", "position",
                           tests::lookPair(screen.width / 2, screen.height / 2)}}),
              testing::IsEmpty());
  // One frame is enough to start the fade, and the login screen must not be there yet.
  step();
  EXPECT_TRUE(Director::getInstance()->isFading());
  EXPECT_FALSE(shows("CreateLoginNode"));
  reachTitleScreen();
  EXPECT_FALSE(shows("Logon_Panel") || shows("Text_Tip") || shows("UpdateResPanel"));

  const Audio* audio = Audio::getInstance();
  EXPECT_EQ(audio->getMusicName(), "music/bg/denglu.mp3");
  // Going to the background has to pause both the music and the drawing, and coming back has to
  // resume both.
  game().application().applicationDidEnterBackground();
  EXPECT_TRUE(audio->isMusicPaused() && !Director::getInstance()->isAnimating());
  game().application().applicationWillEnterForeground();
  EXPECT_TRUE(!audio->isMusicPaused() && Director::getInstance()->isAnimating());
}

TEST_F(Login, ABrokenTableIsOwnedUpToAndTheLoginGoesOn) {
  std::filesystem::create_directories(game().dataDir() / "data");
  // The text breaks off inside a tag, so it cannot be read as a table.
  FileUtils::writeFile(game().dataDir() / "data/skill_config.xml", "<table><row");
  game().allowMissing("data/skill_config.xml");
  config()->loaded = false;  // the server has read them, but a client must too
  reachTitleScreen();
  EXPECT_TRUE(shows("Text_Tip"));
  // The tables stay marked as not loaded although the login goes on to role creation.
  EXPECT_FALSE(config()->loaded);
  tap("Ok_Button");
  until("CreateRole");
}

TEST_F(Login, ANewPlayerSeesTheIntroOnceAndComesBackToTheSameRole) {
  reachRoleCreation();
  EXPECT_NE(text("Input_Label"), "");
  EXPECT_TRUE(shows("WomanEffect"));
  tap("ManKuang_Icon");
  EXPECT_TRUE(shows("ManEffect") && !shows("WomanEffect"));
  // The name mixes Latin and Chinese letters, so a cut or a conversion by bytes would show when it
  // is compared after the restart.
  createRole("Tam小明");
  until("Intro_Video");
  // The intro must still be there after a second, which tells a playing video from one that is
  // skipped.
  wait(1);
  EXPECT_TRUE(shows("Intro_Video"));
  until("LoadingBar");
  EXPECT_EQ(role().role_sex, 1u);

  restartGame();
  reachTitleScreen();
  tap("Ok_Button");
  until("LoadingBar", kPatience);
  EXPECT_EQ(role().role_name, "Tam小明");
  // One creation over both launches: the second login found the role that the first had made.
  EXPECT_EQ(server().gateway().requestCount(Msg_Create_Player_Req), 1);
}

// The head picture of a new role shows the face of the figure that the player chose.
TEST_F(Login, TheTopBarShowsAsTheRolesHeadTheFigureThatWasChosen) {
  const auto figureOf = [this](const std::string& choice) {
    return dynamic_cast<Sprite&>(*node(choice + "Expression").getChildren().front()).getImageName();
  };
  const std::string choices[] = {"Man", "Woman"};
  for (const std::string& choice : choices) {
    SCOPED_TRACE(choice);
    // Without the file the next launch signs in a new guest, who is led to role creation again.
    // Removing a file that does not exist does nothing.
    std::filesystem::remove(game().dataDir() / "user-id");
    restartGame();
    reachRoleCreation();
    // Both figures are read now, because they belong to the creation screen, which is left before
    // the head can be seen.
    const std::string figure = figureOf(choice);
    const std::string otherFigure = figureOf(choice == "Man" ? "Woman" : "Man");
    tap(choice + "Kuang_Icon");
    createRole(choice + "Tester");
    const std::string head = dynamic_cast<Sprite&>(until("PlayerHead_Icon")).getImageName();

    // The top half of a figure is its head and shoulders.
    const Colours headColours(head);
    // The two limits lie well apart: over nine tenths of the chosen figure's pixels must have
    // their colours in the head, and less than six tenths of the other's.
    EXPECT_GT(Colours(figure, 0.5f).shareShownBy(headColours), 0.9f) << head << " for " << figure;
    EXPECT_LT(Colours(otherFigure, 0.5f).shareShownBy(headColours), 0.6f) << head;
  }
}

TEST_F(Login, ADamagedIntroIsSkipped) {
  FileUtils::writeFile(game().dataDir() / "vd.mp4", "not a video");
  game().allowMissing("vd.mp4");
  reachRoleCreation();
  tap("Strat_Button");
  // The short limit makes sure that the intro is passed over and not waited for.
  until("LoadingBar", 1);
}

TEST_F(Login, RefusedNamesLeaveThePlayerFreeToTryAnother) {
  reachRoleCreation();
  createRole("Taken");
  until("Intro_Video");
  // The name now belongs to a role on the server. Dropping the user id makes the next launch a
  // different player, for whom that name is taken.
  std::filesystem::remove(game().dataDir() / "user-id");
  restartGame();
  reachRoleCreation();

  const std::pair<std::string, const char*> refusals[] = {
      {"", "message3"},
      {ConfigData::getInstance()->refusedWords.front() + "!", "roleNameIllegal"},
      {"Two words", "roleNameRuleTip"},
      {"Taken", "roleNameExist"},
  };
  for (const auto& [name, tip] : refusals) {
    createRole(name);
    untilTip(tip);
  }
  // Refuses the next valid name once. The first tap on the start button uses up the refusal and
  // the second succeeds.
  server().gateway().refuseNext(Msg_Create_Player_Req);
  tap("NameRandom_Button");
  tap("Strat_Button");
  wait(1);
  tap("Strat_Button");
  until("Intro_Video");
  // The four are the first "Taken", the second one, the refused random name and the last attempt.
  // The empty name, the refused word and the name with a space never reached the server.
  EXPECT_EQ(server().gateway().requestCount(Msg_Create_Player_Req), 4);
}

// A second game on the same clock may draw the name that the first one's role has.
TEST_F(Login, ALoginDrawsAnotherNameWhenTheDrawnOneIsTaken) {
  reachRoleCreation();
  const std::string drawn = text("Input_Label");
  gameproto::ReqCreateRole other;
  other.set_account("another player");
  other.set_role_name(drawn);
  other.set_sex(1);
  other.set_icon(1);
  // The role is made in the realm directly, so it does not appear in the gateway's count of
  // requests below.
  server().realm().createRole(1, other);

  createRoleOfDrawnName();
  until("MainScene");
  EXPECT_NE(KZPlayer::getInstance()->getPlayerInfo()->role_name, drawn);
  // The first request fails on the taken name and the second carries another.
  EXPECT_EQ(server().gateway().requestCount(Msg_Create_Player_Req), 2);
}

TEST_F(Login, ACellSelectsTheServerThatItShowsAndTheChoiceIsRemembered) {
  offerFourServers();
  reachTitleScreen();
  // With no earlier choice the last server of the list is selected.
  expect("ServerName_Label", "No gateway");
  chooseServer(0);
  expect("ServerName_Label", "Open");
  tap("Ok_Button");
  until("CreateRole");

  restartGame();
  reachTitleScreen();
  expect("ServerName_Label", "Open");
  // Selecting a server does not make it the last login: the button still leads back to "Open",
  // where the player signed in before.
  chooseServer(2);
  tap("Select_Button");
  tap("Button_LastLogin");
  expect("ServerName_Label", "Open");
}

// A server's button has its name in the middle and its badge over the top right corner; the
// figure that is chosen stands out, turning, from the one set aside.
TEST_F(Login, TheServersAndTheFiguresLookAsTheyShould) {
  offerFourServers();
  EXPECT_EQ(until("view_placard_kz").getLocalZOrder(), 10);
  reachTitleScreen();
  tap("Select_Button");
  // The list has room for five rows and a button sits in the middle of its row. With a list 1000
  // high and a button 160 high, the lowest edge is at (200 - 160) / 2 = 20.
  const engine::Size list = node("ServerList").getContentSize();
  const engine::Size button = node("ServerList/Server_Button").getContentSize();
  const std::string middle = tests::lookPair(button.width / 2, button.height / 2);
  const std::string corner = tests::lookPair(button.width, button.height + 20);
  EXPECT_THAT(
      tests::departures(*this,
                        {
                            {"ServerList", "anchor", "0, 0"},
                            {"ServerList", "position", "0, 0"},
                            {"ServerList/Server_Button[0]", "anchor", "0, 0"},
                            {"ServerList/Server_Button[0]", "position",
                             tests::lookPair(0, (list.height / 5 - button.height) / 2)},
                            {"ServerList/Server_Button[0]", "picture", "login_19.png"},
                            {"ServerList/Server_Button[0]/Label", "text", "Open"},
                            {"ServerList/Server_Button[0]/Label", "font", "HKW7.TTF"},
                            {"ServerList/Server_Button[0]/Label", "font size", "55"},
                            {"ServerList/Server_Button[0]/Label", "text color", "255, 255, 255"},
                            {"ServerList/Server_Button[0]/Label", "outline", "82, 44, 0 / 2"},
                            {"ServerList/Server_Button[0]/Label", "anchor", "0.5, 0.5"},
                            {"ServerList/Server_Button[0]/Label", "position", middle},
                            {"ServerList/Server_Button[0]/Sprite", "picture", "login_21.png"},
                            {"ServerList/Server_Button[0]/Sprite", "anchor", "1, 1"},
                            {"ServerList/Server_Button[0]/Sprite", "position", corner},
                            {"ServerList/Server_Button[2]/Sprite", "picture", "login_22.png"},
                        }),
      testing::IsEmpty());
  EXPECT_FALSE(shows("ServerList/Server_Button[1]/Sprite"));
  // Goes back to the open server, since the figures can be seen only after a login.
  tapOver("ServerList/Server_Button[0]");

  tap("Ok_Button");
  until("CreateRole");
  // Takes the two names as parameters so that the same looks can be checked for either choice. The
  // woman is chosen at first, and a tap on the man must swap the sizes and take her effect away.
  const auto figures = [this](const std::string& chosen, const std::string& aside) {
    return tests::departures(
        *this, {
                   {chosen + "Effect", "scale", "1.3"},
                   {chosen + "Bg_Icon", "scale", "1.3"},
                   {aside + "Bg_Icon", "scale", "1"},
                   {aside + "Expression", "position",
                    tests::lookPair(20, node(aside + "Expression").getContentSize().height / 5)},
               });
  };
  EXPECT_THAT(figures("Woman", "Man"), testing::IsEmpty());
  EXPECT_EQ(tests::lookOf(node("Input_Label/Label"), "align"), "center center");
  EXPECT_FALSE(shows("ManEffect"));
  tap("ManKuang_Icon");
  EXPECT_THAT(figures("Man", "Woman"), testing::IsEmpty());
  EXPECT_FALSE(shows("WomanEffect"));

  createRole("Onlooker");
  const engine::Size screen = visibleSize();
  EXPECT_THAT(
      tests::departures(
          *this,
          {
              {"Intro_Video", "anchor", "0.5, 0.5"},
              {"Intro_Video", "size", tests::lookPair(screen.width, screen.height)},
              {"Intro_Video", "position", tests::lookPair(screen.width / 2, screen.height / 2)},
          }),
      testing::IsEmpty());
}

TEST_F(Login, AServerThatCannotBeEnteredLetsThePlayerChooseAgain) {
  offerFourServers();
  reachTitleScreen();
  for (const auto& [cell, id] : {std::pair{1, 7}, {2, 8}}) {
    chooseServer(cell);
    tap("Ok_Button");
    untilTip("loginServerClosed");
    // The choice is stored even though the server could not be entered.
    EXPECT_EQ(KeyValueStore::getInstance()->getInt("LastLoginSeverId"), id);
  }
  // Both servers were turned down before any login request was sent.
  EXPECT_EQ(server().gateway().requestCount(Msg_Player_Login_Req), 0);
}

TEST_F(Login, AFailedOrLostConnectionCanBeTriedAgain) {
  reachTitleScreen();
  game().stopServer();
  tap("Ok_Button");
  untilTip("loginConnectionFailed");

  game().startServer();
  tap("Ok_Button");
  until("CreateRole");
  // The connection is lost in the middle of role creation. The player has to land where the login
  // button works again and reach creation a second time.
  server().gateway().cutConnections();
  gone("CreateRole");
  tap("Ok_Button");
  tap("Strat_Button");
  until("Intro_Video");
}

TEST_F(Login, AnUnreadableServerListEndsTheGame) {
  // The reply arrives but breaks off inside a tag, unlike the lists in the next test, which fail
  // by their length or status.
  server().overrideHttp("/servers/", {"<list><s"});
  until("Login");
  untilTip("message4");
  EXPECT_FALSE(shows("view_placard_kz"));
  tap("BoxCancel_Button");
  EXPECT_TRUE(Director::getInstance()->hasEnded());
}

// A list too long to read is none. What failed is named, and the list is asked for again on OK.
TEST_F(Login, AServerListThatFailsIsNamedAndCanBeAskedForAgain) {
  // The list itself is well formed. A comment filled with as many spaces as the limit allows bytes
  // pushes the whole reply over it.
  server().overrideHttp(
      "/servers/",
      {fmt::format(R"(<list><s a="1" b="Far" c="1"><g x="1" y="{}" z="0"/></s></list><!--{}-->)",
                   server().gatewayUrl(), std::string(kMostServiceReplyBytes, ' '))});
  untilText(language("loginServerListFailed") + " " + language("loginNoAnswer"));
  EXPECT_TRUE(shows("UpdateResPanel"));
  EXPECT_FALSE(shows("view_placard_kz"));

  // Replaces the overlong reply, so the next request fails in another way and the message has to
  // change with it.
  server().overrideHttp("/servers/", server::HttpReply::notFound());
  tap("BoxOK_Button");
  untilText("The server answered with status 404.");
  server().stopOverriding("/servers/");
  tap("BoxOK_Button");
  until("view_placard_kz");
  EXPECT_FALSE(shows("BoxOK_Button"));
}

// None of them could lead to the player's role, nor would the last fit into a frame. Each is kept
// for the player, who is told where, and a new guest signs in.
TEST_F(Login, ADamagedUserIdIsSetAsideForThePlayerWhoIsToldSo) {
  // The last one is 10 * 1024 * 1024 digits long.
  const std::vector<std::string> damaged{"", "not an id", std::string(10 << 20, '7')};
  const std::filesystem::path file = game().dataDir() / "user-id";
  for (size_t index = 0; index < damaged.size(); ++index) {
    SCOPED_TRACE(index);
    FileUtils::writeFile(file, damaged[index]);
    // In the first round the running game still has the file ahead of it. The later ones need a
    // new launch to meet the next file.
    if (index > 0) restartGame();
    until("ConfirmationView");
    EXPECT_TRUE(shows("view_placard_kz"));
    std::filesystem::path aside = file;
    // Earlier files must not be overwritten, so the names go on as ".damaged", ".damaged-2" and
    // ".damaged-3".
    aside += index == 0 ? ".damaged" : fmt::format(".damaged-{}", index + 1);
    expect("BoxMessage_Label", ::language("loginGuestIdDamaged", aside.filename().string()));
    tap(index == 0 ? "BoxCancel_Button" : "BoxOK_Button");
    // Cancel in the first round ends the game, with status 0 as for a normal exit. OK in the later
    // rounds lets it go on.
    EXPECT_EQ(Director::getInstance()->hasEnded(), index == 0);
    EXPECT_EQ(Director::getInstance()->getExitStatus(), 0);
    EXPECT_EQ(FileUtils::getInstance()->readFile(aside), damaged[index]);
  }
  reachTitleScreen();
  tap("Ok_Button");
  until("CreateRole");
  // One login over all the launches, so none of the damaged ids was sent.
  EXPECT_EQ(server().gateway().requestCount(Msg_Player_Login_Req), 1);
}

// A folder takes no setting, so none would be kept: it is set aside like a garbled file, and the
// player is told where, once.
TEST_F(Login, SettingsInTheWayAreSetAsideForThePlayerWhoIsToldSo) {
  const std::filesystem::path file = game().dataDir() / "settings.xml";
  std::filesystem::create_directories(file);
  // A file inside shows later that the folder was moved with its contents and not replaced by an
  // empty one.
  FileUtils::writeFile(file / "notes.txt", "kept");
  until("ConfirmationView");
  expect("BoxMessage_Label", ::language("loginSettingsDamaged", "settings.xml.damaged"));
  tap("BoxOK_Button");
  EXPECT_EQ(FileUtils::getInstance()->readFile(file.string() + ".damaged/notes.txt"), "kept");
  reachTitleScreen();
  tap("Ok_Button");
  until("CreateRole");

  restartGame();
  reachTitleScreen();
  EXPECT_FALSE(shows("ConfirmationView"));
  // After the folder was moved, the settings were saved as an ordinary file, and so the second
  // launch has nothing to report.
  EXPECT_TRUE(std::filesystem::is_regular_file(file));
}

// Whoever holds the user id can sign in as this player.
TEST_F(Login, TheUserIdStaysOutOfTheLog) {
  // Debug is set and the capture begun before the login, so that the messages of the whole sign-in
  // are in the text searched below.
  engine::setLogLevel(engine::LogLevel::Debug);
  testing::internal::CaptureStderr();
  reachRoleCreation();
  tap("Strat_Button");
  until("MainScene");
  const std::string log = testing::internal::GetCapturedStderr();
  engine::setLogLevel(engine::LogLevel::Info);

  const std::string userId = PluginChannel::getInstance()->getUserId();
  // An empty id is part of any text, so the search at the end would say nothing about the log.
  ASSERT_FALSE(userId.empty());
  // Shows that the login was captured. On an empty log the next check would pass without meaning.
  EXPECT_THAT(log, testing::HasSubstr("Login Success"));
  EXPECT_THAT(log, testing::Not(testing::HasSubstr(userId)));
}

TEST_F(Login, ALogOffWhileLoadingLeadsToASecondLogin) {
  reachRoleCreation();
  tap("Strat_Button");
  until("LoadingBar");
  // The role's id is known by now, because loading starts after the login. The server ends the
  // session while the bar is still filling.
  server().gateway().logOff(role().role_id);
  untilTip("forcedOffLineTip");
  wait(2);
  // The runner took the place of its placeholder, and has run as far as the bar is full.
  const auto& bar = dynamic_cast<engine::LoadingBar&>(node("LoadingBar"));
  // The runner's place follows from the bar: with a background 600 wide and the bar at 50 percent,
  // it stands at 300.
  const float width = node("LoadingBarBg").getContentSize().width;
  EXPECT_THAT(tests::departures(*this, {{"LoadingBarBg/Sprite", "anchor", "0.5, 0"},
                                        {"LoadingBarBg/Sprite", "position",
                                         tests::lookPair(width * bar.getPercent() / 100, 40)}}),
              testing::IsEmpty());
  EXPECT_FALSE(shows("LoadingAnimate"));
  tap("BoxOK_Button");

  reachTitleScreen();
  tap("Ok_Button");
  until("LoadingBar");
  // The role appears once, so the session that was ended is not still listed beside the new one.
  EXPECT_THAT(server().gateway().signedInRoles(), testing::ElementsAre(role().role_id));
}

}  // namespace
