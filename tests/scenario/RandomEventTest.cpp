#include <fmt/format.h>

#include "host/Host.h"
#include "other/KZCommon.h"
#include "other/Shortcuts.h"
#include "protocol/GameProtocol.pb.h"
#include "tests/scenario/ScenarioTest.h"

namespace {

constexpr unsigned kAmbush = 101;
constexpr unsigned kPurse = 201;
constexpr unsigned kWhetstone = 41001;  // the ambush drops three
constexpr unsigned kPurseItem = 42001;
constexpr unsigned kLeftBoot = 3;  // a filler
constexpr unsigned kUnknownEvent = 999;

class RandomEventTest : public ScenarioTest {
 protected:
  // Opens the machine, which can draw nothing but that event.
  void openWith(unsigned eventId) {
    loginVeteran();
    std::erase_if(config()->randomEvents, [eventId](const auto& row) {
      return row.second.type != s_RAND_EVENT::Filler && row.first != eventId;
    });
    tap("Fight_Bg");
    until("RandEventIma");
    tap("RandEventIma");
    until("ctr_rand_event_kz");
  }

  int requests(MsgType type) { return server().gateway().requestCount(type); }

  // Spins, and has the server draw that event, whatever its table holds.
  void spinTo(unsigned eventId) {
    server().gateway().swallowNext(Msg_Get_Random_Event_Req);
    tap("Button_RandStart");
    gameproto::PBRandomEventData drawn;
    drawn.set_event_id(eventId);
    server().push(player()->getPlayerInfo()->role_id, {ReplyCode::RandomEventOffered, drawn});
    until("Button_RandStart");
  }
};

TEST_F(RandomEventTest, ABeatenMonsterLeavesItsLoot) {
  openWith(kAmbush);
  const int before = player()->getPropNum(kWhetstone);
  tap("Button_RandStart");
  until("view_boss_info_kz");
  expect("Text_BookBossName", "Goblin Shaman");
  // It lies over the hub's content panel, clear of the bottom bar.
  const Rect panel = node("view_boss_info_kz").getWorldBox();
  EXPECT_EQ(panel.size, node("Game_Panel").getContentSize());
  EXPECT_FLOAT_EQ(panel.minY(), 215);
  // With no power plate, the properties take its place and the bar comes up with them.
  EXPECT_FALSE(shows("Node_FightValBook"));
  const float rowBottom = node("Text_BookAttackVal").getWorldBox().minY();
  EXPECT_LT(rowBottom - node("Image_BossLoadBarBg").getWorldBox().maxY(), 30);
  EXPECT_TRUE(shows("Node_ExpeditionDrop2"));
  EXPECT_FALSE(shows("Node_ExpeditionDrop3"));
  tap("Button_BossInfoRight");
  watchSpecialFight();
  until("KZAwardShowView", kPatience);
  EXPECT_FALSE(shows("ctr_rand_event_kz"));
  EXPECT_EQ(player()->getPropNum(kWhetstone), before + 3);
  expectServerAgrees();
}

// What only rolls past, or what the table does not know, comes to rest with the machine left open
// and leads nowhere: no panel, no box, no complaint.
TEST_F(RandomEventTest, AFillerOrAnUnknownEventComesToRestAndLeadsNowhere) {
  openWith(kAmbush);
  const Vec2 doorHome = node("Rand_Door_Left").getPosition();
  for (const unsigned eventId : {kLeftBoot, kUnknownEvent}) {
    SCOPED_TRACE(eventId);
    spinTo(eventId);
    EXPECT_TRUE(shows("Text_RandNameMid"));
    EXPECT_NE(node("Rand_Door_Left").getPosition(), doorHome) << "the doors stay open";
    EXPECT_FALSE(shows("view_tip_kz"));
    EXPECT_FALSE(shows("view_boss_info_kz"));
    EXPECT_FALSE(shows("RandBox_Panel"));
  }
  expect("Text_RandNameMid", "Somebody's left boot");
  expect("Text_RandStartValue",
         fmt::format("({}{})", language("lave"), player()->getRandEventVal()));

  // The machine draws again from where it stopped, and tells its name only once at rest.
  tap("Button_RandStart");
  wait(1);
  EXPECT_FALSE(shows("Text_RandNameMid"));
  until("view_boss_info_kz");
}

TEST_F(RandomEventTest, AMonsterThatWinsLeavesNothing) {
  openWith(kAmbush);
  s_HERO& shaman = config()->monsters.at(21006);
  shaman.init[s_ATTRIBUTE_ITEM_TYPE::PhyAtk] = shaman.init[s_ATTRIBUTE_ITEM_TYPE::Hp] = 1'000'000;
  shaman.skills = {};
  const int before = player()->getPropNum(kWhetstone);
  tap("Button_RandStart");
  until("view_boss_info_kz");
  expect("ListView_BookSkillBG", language("BossInfoNoSkills"));
  tap("Button_BossInfoRight");
  skipSpecialFight();
  EXPECT_FALSE(shows("KZAwardShowView"));
  EXPECT_EQ(player()->getPropNum(kWhetstone), before);
  expectServerAgrees();
}

TEST_F(RandomEventTest, ABoxOpensOnceAndCanBeTriedAgainAfterARefusal) {
  openWith(kPurse);
  const int before = player()->getPropNum(kPurseItem);
  tap("Button_RandStart");
  until("RandBox_Panel");
  server().gateway().refuseNext(Msg_Do_Random_Event_Req);
  tap("RandBox_Panel");
  untilTip("error_Again");
  tap("RandBox_Panel");
  wait(0.3f);
  tapOver("RandBox_Panel");
  until("KZAwardShowView", kPatience);
  // The open box stands on its bottom left corner, still in the middle of the panel.
  const Node& panel = node("RandBox_Panel");
  const auto box = std::ranges::find_if(panel.getChildren(), [](const RefPtr<Node>& child) {
    const auto* sprite = dynamic_cast<const Sprite*>(child.get());
    return sprite && sprite->getImageName() == "randBox_Open.png";
  });
  ASSERT_NE(box, panel.getChildren().end());
  EXPECT_EQ((*box)->getAnchorPoint(), engine::Vec2(0, 0));
  EXPECT_EQ((*box)->getBoundingBox().center(), panel.getContentSize().center());
  gone("ctr_rand_event_kz", kPatience);
  EXPECT_EQ(requests(Msg_Do_Random_Event_Req), 2);
  EXPECT_EQ(player()->getPropNum(kPurseItem), before + 1);
  expectServerAgrees();
}

TEST_F(RandomEventTest, AFailedDrawSpendsItsTryAndOffersNothing) {
  openWith(kAmbush);
  tap("Button_RandStart");
  until("view_boss_info_kz");
  tap("Button_BossInfoClose");

  player()->setRandomEventVal(1 - player()->getRandEventVal());
  server().gateway().refuseNext(Msg_Get_Random_Event_Req);
  tap("Button_RandStart");
  untilTip("error_Again");
  until("Button_RandStart");
  EXPECT_FALSE(shows("view_boss_info_kz"));

  tap("Button_RandStart");
  untilTip("randValNull");
  EXPECT_EQ(requests(Msg_Get_Random_Event_Req), 2);
}

// A draw that the server never answers gives up as a wait view does: the connection counts as
// lost, and the roller does not turn for good over the whole screen.
TEST_F(RandomEventTest, ADrawNeverAnsweredEndsInTheQuestionOfALostConnection) {
  openWith(kAmbush);
  server().gateway().swallowNext(Msg_Get_Random_Event_Req);
  tap("Button_RandStart");
  untilText(language("disconnect_game_server"), KZCommon::kWaitPatience + kPatience);
  EXPECT_THAT(server().gateway().signedInRoles(), testing::IsEmpty());
  tap("BoxOK_Button");
  EXPECT_TRUE(host::isRestartRequested());
}

}  // namespace
