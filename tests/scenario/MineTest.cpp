/*
 * Plays the mines on floors whose contents are known beforehand. Most tests write a fixed first
 * floor into the stored role, open the mines again and dig by touching cells; expectSameFloor then
 * compares the client's floor and bombs with the stored ones. A reply delay on the gateway makes
 * the gap in which further touches, a closed map or a left scene meet a dig that is still
 * unanswered. Tests that dig again afterwards first wait for the late replies and set the delay
 * back to zero.
 */
#include "ScenarioTest.h"
#include "other/KZGuideSystem.h"
#include "other/Shortcuts.h"
#include "server/mine/Floor.h"
#include "tests/support/Looks.h"

namespace {

using namespace server::mine;

constexpr float kBlastSeconds = 1.5f;
constexpr unsigned kWhetstone = 41001;

// A floor's three lowest rows; the rest is iron. A '.' is open, and under clods of one hit point
// lie an 'i'tem, the monster with the 'k'ey, the e'x'it or nothing ('#').
constexpr std::array<std::string_view, 3> kLayout{".i#k#x", "######", ".i#..."};

class Mine : public ScenarioTest {
 protected:
  Mine() { loginVeteran(); }

  // The client's own record of the first area, as against the stored one that expectSameFloor
  // reads from the server.
  static const _MINE_MAP_INFO& floor() {
    return *player()->getGeocachMapInfo(_MINE_AREA_TYPE::First);
  }
  // Row 0 is the bottom row, and the digits are joined without a separator: cell(2, 5) is
  // "GeoSlot25".
  static std::string cell(int row, int column) { return fmt::format("GeoSlot{}{}", row, column); }
  static uint32_t roleId() { return player()->getPlayerInfo()->role_id; }

  // Changes the stored role, which has entered the mines by then, and opens them anew.
  void enterWith(const std::function<void(server::Role&)>& change) {
    tap("Mine_Bg");
    until("FloorText");
    tap("Association_Bg");
    server().editRole(roleId(), change);
    tap("Mine_Bg");
    until("FloorText");
  }

  // Puts kLayout on the first area's floor, with the given monster in its 'k' cell. The other
  // change runs before it within the same edit, so one reopening of the mines brings both.
  void enterLayout(unsigned keeper = 21006, const std::function<void(server::Role&)>& also = {}) {
    enterWith([keeper, also](server::Role& role) {
      if (also) also(role);
      gameobj::MapInfo& map = *role.state.mutable_mines(0);
      // Slots are stored row by row from the bottom. With six columns, i = 13 is row 2, column 1,
      // an 'i'; from i = 18 on, past the three rows, all is iron.
      for (int i = 0; i < kRows * kColumns; ++i) {
        const size_t row = i / kColumns;
        const char mark = row < kLayout.size() ? kLayout[row][i % kColumns] : 'I';
        const std::map<char, CellType> types{
            {'i', kItem}, {'k', kMonster}, {'x', kExit}, {'I', kIron}};
        auto& slot = *map.mutable_map_slots(i);
        // Both '.' and '#' are missing from the map and become empty; only their status and hit
        // points tell them apart.
        slot.set_slot_type(types.contains(mark) ? types.at(mark) : kEmpty);
        slot.set_slot_status(mark == '.' ? kOpen : kCovered);
        slot.set_slot_hp(mark != '.');
        slot.set_slot_item(mark == 'k' ? keeper : kWhetstone);
        slot.set_slot_key(mark == 'k');
      }
    });
  }

  // Touches a cell and lets the blast pass before the next touch. A dig on an open cell uncovers
  // its neighbours, while a touch on an uncovered item takes it, so an item's cell needs a second
  // touch to blast from there.
  void digAt(int row, int column) {
    tap(cell(row, column));
    wait(kBlastSeconds);
  }

  // From the open cell 0 the first dig uncovers the item at 1, the second takes it, the third
  // blasts from that emptied cell and uncovers 2, and the fourth uncovers the monster at 3.
  void uncoverTheKeeper() {
    for (const int column : {0, 1, 1, 2}) digAt(0, column);
  }

  // Needs the monster's panel open, so its uncovered cell must have been touched just before.
  void challenge() {
    tap("Button_BossInfoRight");
    skipSpecialFight();
  }

  // Writes both floors out as text, so that a difference in any cell prints the two whole floors
  // side by side. Bombs are compared by the count that remains of each.
  void expectSameFloor() {
    const server::Role role = server().role(roleId());
    const auto stored = toRecord<_MINE_MAP_INFO>(role.state.mines(0));
    const auto cells = [](const _MINE_MAP_INFO& map) {
      std::string text = fmt::format("floor {}, exit {}, dug {}, killed {}:", map.map_floor,
                                     map.exit_open, map.digup_stone_count, map.kill_monster_count);
      for (const auto& row : map.slots) {
        for (const auto& slot : row) text += fmt::format(" {}/{}", +slot.slot_status, slot.slot_hp);
      }
      return text;
    };
    EXPECT_EQ(cells(floor()), cells(stored));
    for (const auto& stock : role.state.bombs()) {
      EXPECT_EQ(player()->getBombInfo(stock.bomb_id())->remain_count, stock.remain_count());
    }
  }
};

TEST_F(Mine, AFloorIsDugItsKeeperBeatenTheNextReachedAndTheMineReset) {
  enterLayout();
  tap("Button_EnterGeoCopy");
  for (const auto& [name, tip] : {std::pair{cell(7, 0), "MineTips1"}, {cell(0, 1), "MineTips2"}}) {
    tap(name);
    untilTip(tip);
  }

  // The first two touches dig different cells while no reply has come; the third repeats a cell
  // whose dig is still out and gets only a tip. So two bombs are spent, not three: 28 of 30.
  server().gateway().setReplyDelay(2);
  tap(cell(0, 0));
  tap(cell(2, 5));
  tap(cell(0, 0));
  untilTip("MineTips6");
  wait(4);
  server().gateway().setReplyDelay(0);
  expect("Text_normalBomb_Val", "28/30");
  expectSameFloor();

  for (const int column : {1, 1, 2}) digAt(0, column);
  // The dig at (2, 5) has uncovered this cell, and the dig here uncovers the exit below it, which
  // stays shut without the key.
  digAt(1, 5);
  tap(cell(0, 5));
  untilTip("MineTips3");
  tap(cell(0, 3));
  challenge();
  // The beaten monster leaves the key in its cell, and this touch takes it.
  tap(cell(0, 3));
  wait(3);
  expectSameFloor();

  // The way down is a dig like any other: the floor stays in play until its reply.
  server().gateway().setReplyDelay(1);
  tap(cell(0, 5));
  EXPECT_FALSE(shows("view_wait_kz"));
  expect("Text_GeoLayerName", "Mossy Hollow 2");
  server().gateway().setReplyDelay(0);
  expectSameFloor();

  tap("Button_CloseGeoMap");
  tap("Button_ResetGeoMap1");
  tap("BoxOK_Button");
  untilTrue([] { return floor().map_floor == 1; });
  tap("Button_ResetGeoMap1");
  untilTip("resetValNullFind");
  expectSameFloor();
  expectServerAgrees();
}

// The area panel, a floor's cells and pictures, and the chosen bomb's place.
TEST_F(Mine, ItsPanelsAndFloorShowTheirLooks) {
  enterLayout();
  EXPECT_THAT(tests::departures(*this,
                                {
                                    {"Image_LevelShine", "color", "0, 255, 0"},
                                    {"0cellLineUp", "picture", "cutOff_icon3.png.png"},
                                    {"0cellLineUp", "size", "880, 4"},
                                    {"0cellItem0", "anchor", "0.5, 0.5"},
                                    {"0cellLine0", "picture", "cutOff_icon4.png.png"},
                                }),
              testing::IsEmpty());
  EXPECT_FALSE(shows("Node_LevelText"));
  EXPECT_FALSE(node("Button_ResetGeoMap2").isSwallowTouches());
  const engine::Node& divider = node("0cellLineUp");
  const engine::Size panel = divider.getParent()->getContentSize();
  EXPECT_EQ(tests::lookOf(divider, "position"), tests::lookPair(panel.width / 2, panel.height));

  // The team in the clean-out panel is spaced as a row of five, centred.
  tap("Button_CleanOutGeoCopy");
  const engine::Node& first = node("0CleanTeam");
  const engine::Size team = first.getParent()->getContentSize();
  // Five tiles of 160 leave six equal gaps. In a panel 860 wide a gap is 10 and the step from tile
  // to tile 170.
  const float step = 160 + (team.width - 5 * 160) / 6;
  const int heroes = count("Panel_HeroTeamList/KZHeroGallerySlotView");
  EXPECT_EQ(tests::lookOf(first, "anchor"), "0.5, 0.5");
  // The first tile stands half the row's steps left of the middle: two steps for five heroes, none
  // for one.
  EXPECT_EQ(tests::lookOf(first, "position"),
            tests::lookPair(team.width / 2 - step * (heroes - 1) / 2, team.height / 2));
  tap("Button_CloseGeoClean");

  tap("Button_EnterGeoCopy");
  const engine::Node& picture = *node(cell(2, 1)).getChildren().front();
  EXPECT_EQ(tests::lookOf(picture, "position"), "75.5, 0");
  EXPECT_EQ(tests::lookOf(picture, "anchor"), "0.5, 0");
  EXPECT_EQ(tests::lookOf(picture, "z"), "1");
  // Cells are 151 wide and placed by their centres: column 1 lies at 1.5 * 151 = 226.5, and row 2
  // at 2.5 * 151 = 377.5.
  EXPECT_THAT(tests::departures(*this,
                                {
                                    {cell(0, 0), "position", "75.5, 75.5"},
                                    {cell(2, 1), "position", "226.5, 377.5"},
                                    {cell(2, 1), "size", "151, 151"},
                                    {cell(2, 1), "anchor", "0.5, 0.5"},
                                    {"Bomb_NormalBg", "picture", "bg_baseBombSelect.png"},
                                    {"Sprite_normalBomb", "scale", "1.1"},
                                    {"Line_NormalBomb", "visible", "yes"},
                                    {"Bomb_HighBg1", "picture", "bg_baseBomb.png"},
                                    {"Sprite_HighBomb1", "scale", "1"},
                                    {"Node_NormalEffect/Sprite", "anchor", "0.5, 0"},
                                    {"Node_NormalEffect/Sprite", "position", "0, 0"},
                                }),
              testing::IsEmpty());
  EXPECT_FALSE(shows("Line_High1Bomb"));
  EXPECT_FALSE(shows("Image_BossLayer"));
}

TEST_F(Mine, RepliesKeepTheirCellsWhenTheMapHasClosedOrADigIsRefused) {
  enterLayout();
  tap("Button_EnterGeoCopy");
  expect("Text_GeoLaveVal", "X2");
  digAt(0, 0);

  // Both touches and the closing fall within the two seconds, so the replies find no open map. The
  // failure must still be told, and the map opened afterwards must show what the server holds.
  server().gateway().setReplyDelay(2);
  tap(cell(0, 1));
  tap(cell(0, 1));
  tap("Button_CloseGeoMap");
  untilTip("geocach_digFail");
  server().gateway().setReplyDelay(0);

  tap("Button_EnterGeoCopy");
  expect("Text_GeoLaveVal", "X1");
  digAt(2, 0);
  expectSameFloor();
  expectServerAgrees();
}

TEST_F(Mine, ADigWhoseReplyFindsTheMinesClosedKeepsItsFindAndIsForgottenOnReturn) {
  enterLayout();
  tap("Button_EnterGeoCopy");
  digAt(0, 0);
  // Counted after the first dig, which only uncovers the item, so the one more found on return
  // comes from the dig that was left unanswered.
  const int whetstones = player()->getPropNum(kWhetstone);
  server().gateway().setReplyDelay(2);
  tap(cell(0, 1));
  tap("Association_Bg");
  gone("ctr_geocach_map_kz");
  wait(3);
  server().gateway().setReplyDelay(0);

  tap("Mine_Bg");
  until("FloorText");
  EXPECT_EQ(player()->getPropNum(kWhetstone), whetstones + 1);
  tap("Button_EnterGeoCopy");
  digAt(2, 0);
  expectSameFloor();
  expectServerAgrees();
}

TEST_F(Mine, ItsPanelsTakeTheTouchesMeantForWhatLiesBelow) {
  const unsigned firstBomb = config()->getMineConfig(_MINE_AREA_TYPE::First)->bomb_ids[0];
  // Without a bomb of this kind left, touching its place opens the panel to buy more.
  enterLayout(21006, [firstBomb](server::Role& role) {
    server::findBy(*role.state.mutable_bombs(), &gameobj::BombInfo::bomb_id, firstBomb)
        ->set_remain_count(0);
  });
  tap("Button_CleanOutGeoCopy");
  tapOver("Button_EnterGeoCopy");
  gone("view_geocach_clean_kz");
  EXPECT_FALSE(shows("view_geocach_map_kz"));

  tap("Button_EnterGeoCopy");
  tap("Bomb_HighBg1");
  until("Panel_BuyBomb");
  tapOver(cell(0, 0));
  EXPECT_FALSE(shows("Panel_BuyBomb"));
  // Gives a dig that slipped through the panel time to reach the server before the requests are
  // counted.
  wait(1);
  EXPECT_EQ(server().gateway().requestCount(Msg_Dig_Up_Map_Slot_Req), 0);
}

TEST_F(Mine, ALostFightLeavesTheMonsterStanding) {
  constexpr unsigned kDemonLord = 21304;
  server().editRole(roleId(), [](server::Role& role) {
    for (auto& hero : *role.state.mutable_heroes()) hero.set_level(1);
  });
  enterLayout(kDemonLord);
  tap("Button_EnterGeoCopy");
  uncoverTheKeeper();
  tap(cell(0, 3));
  challenge();
  EXPECT_EQ(floor().kill_monster_count, 0u);
  // Digs from a cell that the layout leaves open, to show that the floor can still be played after
  // the defeat.
  digAt(2, 4);
  expectSameFloor();
}

TEST_F(Mine, BeatingTheBossClearsTheArea) {
  enterWith([](server::Role& role) {
    // A fixed seed lays out the same floor at each run, which the cell touched below relies on.
    server::Random random(1);
    layOut(*role.state.mutable_mines(0), *config()->getMineMapConfig(_MINE_AREA_TYPE::First, 5),
           random);
  });
  tap("Button_EnterGeoCopy");
  until("geocach_boss_skeleon");
  EXPECT_THAT(tests::departures(*this,
                                {
                                    {"Node_BossGeo/geocach_boss_skeleon", "scale", "1.5"},
                                    {"Node_BossGeo/geocach_boss_skeleon", "position", "0, 0"},
                                    {"Image_BossLayer", "visible", "yes"},
                                }),
              testing::IsEmpty());
  tap(cell(4, 3));
  challenge();
  until("KZAwardShowView");
  EXPECT_TRUE(shows("StatgeClear_GeoArea1"));
  tap("Button_EnterGeoCopy");
  untilTip("MineTips5");
  expectSameFloor();
  expectServerAgrees();
}

// Only the bombs at hand in the chosen area count down; a bomb of another area waits for the
// server's next word on it.
TEST_F(Mine, TheChosenAreaShowsItsOwnBombsWhichRecover) {
  constexpr unsigned kFirstAreasBomb = 11;
  constexpr unsigned kThirdAreasBomb = 14;
  enterWith([](server::Role& role) {
    for (const unsigned id : {kFirstAreasBomb, kThirdAreasBomb}) {
      server::findBy(*role.state.mutable_bombs(), &gameobj::BombInfo::bomb_id, id)
          ->set_remain_count(0);
    }
  });
  // The touch also chooses the third area; Cancel then leaves it as it was, without a reset.
  tap("Button_ResetGeoMap3");
  tap("BoxCancel_Button");
  EXPECT_TRUE(shows("Tick_LevelHigh"));

  tap("Button_EnterGeoCopy");
  expect("Text_GeoLayerName", "Ember Depths 1");
  EXPECT_THAT(text("Text_HighBomb_Val2"), testing::MatchesRegex("0[45]:[0-9][0-9]"));
  const auto timeLeft = [](unsigned id) { return player()->getBombInfo(id)->recover_remain_time; };
  const int away = timeLeft(kFirstAreasBomb);
  const int here = timeLeft(kThirdAreasBomb);
  wait(10);
  EXPECT_EQ(timeLeft(kFirstAreasBomb), away);
  EXPECT_NEAR(timeLeft(kThirdAreasBomb), here - 10, 1);

  tap("Bomb_HighBg2");
  tap("Button_CloseBuyBomb");
  // Part of the interval has already passed, so a whole one more brings back one bomb but not yet
  // a second.
  wait(config()->getBombConfig(kThirdAreasBomb)->recover_interval_time);
  expect("Text_HighBomb_Val2", "1");
}

TEST_F(Mine, TheGuideLeadsThroughTheFirstFloor) {
  enterLayout();
  tap("Association_Bg");
  player()->setGuideStep(KZPlayer::kMiningGuideStep, false);
  KZGuideSystem::getInstance()->setGuide();
  // Waits for both the target and the arrow, then touches the target's place even with the guide
  // lying over it.
  const auto follow = [this](const std::string& target) {
    until(target);
    until("GuideArrow");
    tapOver(target);
    wait(kBlastSeconds);
  };

  for (const char* target :
       {"Mine_Bg", "Image_LevelEarly", "Button_EnterGeoCopy", "GeoSlot9999", "GeoSlot10086"}) {
    follow(target);
  }
  // The guide has led through the first two digs of uncoverTheKeeper; these are the other two.
  digAt(0, 1);
  digAt(0, 2);
  follow("GeoSlot10001");
  challenge();
  follow("GeoSlotKey");
  // With the key taken, the blast from 3 uncovers 4, and the one from 4 uncovers the exit at 5.
  digAt(0, 3);
  digAt(0, 4);
  follow("GeoSlotExit");
  EXPECT_EQ(floor().map_floor, 2u);
  EXPECT_FALSE(player()->getGuideStatus());
}

}  // namespace
