/*
 * Drives the sign-in calendar, the daily tasks, the offers and the award popup through the game's
 * own buttons, against a server whose role the tests can edit. The fixture starts the clock near
 * the end of a month and logs a veteran in, so each test begins in the hub. Some tests prepare
 * state by editing the server's role, others by overwriting the shared ConfigData. They then open
 * the screen and check its texts, looks and claims, and several end by comparing the game with the
 * server.
 */
#include "model/player/KZPlayer.h"
#include "other/Substitute.h"
#include "tests/scenario/ScenarioTest.h"
#include "tests/support/Looks.h"
#include "view/widget/KZAwardShowView.h"

namespace {

using Task = _ACTIVE_TASK_TYPE;

// Noon UTC, so steps of a whole day stay far from midnight. Three steps from here pass the 30th
// and 31st and land on the first of February.
constexpr int64_t kNoonOfJanuary29 = 1'801'224'000;
constexpr double kDay = 24 * 3600;

class DailyTest : public ScenarioTest {
 protected:
  // The start time has to be among the options before the login, which begins the game.
  void SetUp() override {
    options().startTime = kNoonOfJanuary29;
    loginVeteran();
  }

  static KZPlayer& player() { return *KZPlayer::getInstance(); }

  // Edits the role on the server, not the game's own copy, so the tests call it before they open
  // the screen that is to show the change.
  void change(const std::function<void(server::Role&)>& edit) {
    server().editRole(player().getPlayerInfo()->role_id, edit);
  }

  // Nothing here taps the award view away: it has to appear and then close by itself. A button
  // that opens a preview of its contents instead fails at the first wait.
  void takeReward(const std::string& button) {
    tapAt(node(button).getWorldCenter());
    until("view_award_show_kz", kPatience);
    gone("view_award_show_kz");
  }

  void openCalendar() {
    tap("Sign_Button");
    until("kz_sign_slot_name");
  }

  // Needs the hub in front and a day not yet signed, and leaves the calendar open for the caller
  // to look at and close.
  void signToday() {
    openCalendar();
    takeReward("Sign_getBtn");
    EXPECT_FALSE(shows("sign_add_effect"));
  }

  void openTasks() {
    tap("everydaytask_Button");
    until("AitemBtn");
  }
};

// Days 1 to 3 fall on the 29th, 30th and 31st, and the third earns the first package. The last
// advance enters month 2, where the count is back to 1 and the same package only opens its
// contents.
TEST_F(DailyTest, SigningGoesOnFromDayToDayAndStartsAfreshWithTheMonth) {
  for (int day = 1; day <= 3; ++day) {
    signToday();
    expect("Sign_daytext", fmt::format("Days signed this month: {}", day));
    if (day == 3) takeReward("Sign_packeage1");
    tap("Sign_close_Button");
    // The calendar is closed before the clock moves, so each day is read by a calendar opened
    // anew.
    Clock::advance(kDay);
  }
  EXPECT_FALSE(shows("Sign_Button/haveNewEvent"));

  signToday();
  expect("Signmonth", "Rewards of month 2");
  EXPECT_EQ(player().m_sign.sign_day, 1);
  tap("Sign_packeage1");
  tap("ItemPack_closeBtn");
  tap("Sign_close_Button");
  expectServerAgrees();
}

// With 27 days signed, the next signature is the 28th, the one that brings up the hero view.
TEST_F(DailyTest, TheHeroDayGivesItsHeroAndAShortLastRowIsReusedWhole) {
  change([](server::Role& role) { role.state.mutable_sign_in()->set_sign_day(27); });
  openCalendar();
  wait(1);
  for (int i = 0; i < 3; ++i) drag("Sign_rewardpanel", {0, -400});
  untilText("Day 5");
  // A full row holds five slots. A row reused with only the few slots of a short last row would
  // leave a count that five does not divide.
  EXPECT_EQ(count("kz_sign_slot_name") % 5, 0);

  // The refusal covers one request: the first tap gets the tip and the second signs, so a refused
  // signature must leave the button usable.
  server().gateway().refuseNext(Msg_Do_Sign_Req);
  tap("Sign_getBtn");
  untilTip("levelfail");
  tap("Sign_getBtn");
  until("KZHeroDecomposeView");
  expectServerAgrees();
}

TEST_F(DailyTest, ADaySlotLaysItsRewardOverItsFrameAndKeepsItsIconForAnUnknownKind) {
  change([](server::Role& role) { role.state.mutable_sign_in()->set_sign_day(0); });
  // Every day of every month gets the same reward, so the check does not depend on which month or
  // slot is found first. The 7 set here is the text expected of the first label.
  for (auto& month : ConfigData::getInstance()->signMonths) {
    for (auto& day : month.days) {
      day.main_type = static_cast<s_ITEM_MAIN_TYPE::Enum>(9);
      day.count = 7;
    }
  }
  openCalendar();
  const std::string slot = "kz_sign_slot_name";
  EXPECT_THAT(
      tests::departures(*this,
                        {
                            {slot, "anchor", "0, 0"},
                            {slot, "position", "0, 60"},
                            {slot + "/Sprite[0]", "picture", "frame.png"},
                            {slot + "/Sprite[2]", "picture", "diamond_icon.png"},
                            {slot + "/Sprite[2]", "order", "2"},
                            {slot + "/Sprite[2]", "size", "160, 160"},
                            {slot + "/Label[0]", "text", "7"},
                            {slot + "/Label[0]", "font size", "32"},
                            {slot + "/Label[0]", "outline", "0, 0, 0 / 3"},
                            {slot + "/Label[0]", "anchor", "1, 0"},
                            {slot + "/Label[0]", "position", "145, 15"},
                            {slot + "/Label[1]", "text", substitute(language("Sign_day_num"), 1)},
                            {slot + "/Label[1]", "font size", "32"},
                            {slot + "/Label[1]", "text color", "255, 233, 189"},
                            {slot + "/Label[1]", "anchor", "0.5, 0.5"},
                            {slot + "/Label[1]", "position", "80, -15"},
                        }),
      testing::IsEmpty());
}

// Nine draws finish one task, which stands in the first row, while the third row is still
// unfinished. The caption of each row decides which colours are expected of it.
TEST_F(DailyTest, ATaskRowShowsWhatIsLeftInRedAndItsButtonInItsOwnColours) {
  change([](server::Role& role) { role.countActivity(Task::Draw, 9); });
  openTasks();
  std::vector<tests::Look> looks;
  for (int row = 0; row < 3; ++row) {
    const std::string caption = fmt::format("AitemBtn_text[{}]", row);
    const bool done = text(caption) == language("activity_button_3");
    const std::string words = fmt::format("Aitem_textcontent[{}]/RichText", row);
    looks.insert(
        looks.end(),
        {
            {caption, "outline", done ? "96, 79, 48 / 3" : "47, 97, 47 / 3"},
            {words, "size", "450, 40"},
            {words, "anchor", "0, 0"},
            {words, "position", "0, 0"},
            {words, "font size", "36"},
            {words, "run colors", done ? "217, 198, 152 / 0, 255, 0" : "217, 198, 152 / 255, 0, 0"},
        });
  }
  // The table shows 3.3 rows at a time: a table 330 high would have rows of 100.
  const Size table = node("Activity_panel1").getContentSize();
  looks.push_back(
      {"KZActivitySlotView", "size", tests::lookPair(table.width, table.height / 3.3f)});
  looks.push_back({"Aitem_node", "size", "65, 60"});
  // These two make sure that the loop above met both a finished and an unfinished row.
  EXPECT_EQ(text("AitemBtn_text[0]"), language("activity_button_3"));
  EXPECT_EQ(text("AitemBtn_text[2]"), language("activity_button_2"));
  EXPECT_THAT(tests::departures(*this, looks), testing::IsEmpty());
}

// The strip is centred in the line and split into eight equal parts, with the pointer in the
// middle of its page's part. With a line of 900 and a strip of 800, page 0 gives 50 + 50 = 100 and
// page 7 gives 50 + 750 = 800.
TEST_F(DailyTest, TheOffersPointerKeepsToItsPlaceInTheStripsFrame) {
  tap("Activity_Button");
  until("OperAc_closeBtn");
  const float line = node("OperAc_line").getContentSize().width;
  const float strip = node("OperAc_listView").getContentSize().width;
  for (const int page : {0, 7}) {
    // One turn to the left from the first page wraps round to the last.
    if (page == 7) tap("OperAc_left");
    // The height is taken from the pointer itself, so only its horizontal place is tested.
    const float height = node("OperAc_arror").getPositionY();
    EXPECT_THAT(
        tests::departures(
            *this, {{"OperAc_arror", "position",
                     tests::lookPair((line - strip) / 2 + strip * (page + 0.5f) / 8, height)}}),
        testing::IsEmpty());
    EXPECT_FALSE(shows("OperAc_bg2"));
  }
}

TEST_F(DailyTest, TasksAndABoxAreClaimedAndTheNextDayTakesThemBack) {
  change([](server::Role& role) {
    for (const auto task : {Task::Draw, Task::Adventure}) role.countActivity(task, 9);
  });
  openTasks();
  // A claimed task gives up the first row, so the same button name finds the second finished task,
  // and after that an unfinished one.
  for (int i = 0; i < 2; ++i) {
    expect("AitemBtn", language("activity_button_3"));
    takeReward("AitemBtn");
  }
  expect("AitemBtn", language("activity_button_2"));
  expect("Activity_degreenum", "45");
  takeReward("Activity_package1");
  tap("Activity_close_Button");
  EXPECT_FALSE(shows("everydaytask_Button/haveNewEvent"));
  expectServerAgrees();

  Clock::advance(kDay);
  openTasks();
  expect("Activity_degreenum", "0");
  // Claimed yesterday, the box is out of reach again at 0 points, so the tap shows its contents
  // and pays nothing.
  tap("Activity_package1");
  until("ItemPack_bg1");
}

TEST_F(DailyTest, EveryUnfinishedTaskLeadsToItsScreen) {
  auto& tasks = ConfigData::getInstance()->activities;
  const std::pair<Task::Enum, const char*> kScreens[] = {
      {Task::CardFlop, "ctr_equip_gambling_kz"},
      {Task::EquipQuality, "ctr_knaspack_kz"},
      {Task::HeroTalent, "ctr_hero_embattle_kz"},
      {Task::MineOrArena, "ctr_geocach_map_kz"},
      {Task::Draw, "ctr_draw_kz"},
      {Task::Adventure, "ctr_adventure_kz"},
      {Task::Arena, "ctr_pvp_kz"},
  };
  for (const auto& [task, screen] : kScreens) {
    tap("Association_Bg");
    openTasks();
    // Changed once the list is open: the first row's button must go by the task type as it is at
    // the tap.
    tasks.front().task_type = task;
    tap("AitemBtn");
    until(screen, kPatience);
    EXPECT_FALSE(shows("ctr_activity_kz"));
    gone("view_wait_kz");
  }
  // Seven trips, and yet the copy info is asked for once.
  EXPECT_EQ(server().gateway().requestCount(MSg_Get_Copy_Info_Req), 1);
}

TEST_F(DailyTest, EveryOfferLeadsToItsScreen) {
  int page = 0;
  for (const char* screen :
       {"ctr_sign_kz", "ctr_mail_kz", "ctr_mail_kz", "ctr_hook_fight_kz", "ctr_geocach_map_kz",
        "ctr_pvp_kz", "ctr_equip_gambling_kz", "ctr_activity_kz"}) {
    tap("Activity_Button");
    // Turning left wraps after eight pages, so 8 - p turns reach page p: eight turns come back to
    // page 0, and a single one reaches page 7.
    for (int turn = page++; turn < 8; ++turn) tap("OperAc_left");
    tap("OperAc_gobtn");
    Node& opened = until(screen, kPatience);
    EXPECT_FALSE(shows("view_operate_act_kz"));
    gone("view_wait_kz");
    // These two cover the hub's buttons.
    if (opened.getParent() == runningScene()) opened.removeFromParent();
    tap("Association_Bg");
  }
}

// Three equal pieces with a long name stand side by side. The outer names must keep off the frame,
// and neighbours may touch but not overlap.
TEST_F(DailyTest, LongNamesOfRewardsStayClearOfThePanelsFrameAndOfOneAnother) {
  constexpr unsigned kDragonfangTrident = 31004;
  constexpr float kFrame = 24;  // the border of a popup, in design units
  const Award piece{s_ITEM_MAIN_TYPE::Equip, kDragonfangTrident, 1, e_QUALITY_TYPE::Purple};
  KZAwardShowView::create({piece, piece, piece});
  wait(0.5);

  const Rect panel = node("Image_GetAwardBg").getWorldBox();
  std::vector<Rect> names;
  for (int i = 0; i < 3; ++i)
    names.push_back(node(fmt::format("{}cellItem/NameBelow", i)).getWorldBox());
  EXPECT_GE(names.front().minX(), panel.minX() + kFrame);
  EXPECT_LE(names.back().maxX(), panel.maxX() - kFrame);
  for (int i = 1; i < 3; ++i) EXPECT_LE(names[i - 1].maxX(), names[i].minX()) << i;
}

}  // namespace
