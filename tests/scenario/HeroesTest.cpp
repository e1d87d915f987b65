/*
 * Drives the line-up, a hero's detail and the screens behind it by taps, on a veteran account
 * whose role is first edited into the state that a test needs. Helpers press a button and wait for
 * the reply: one expects the team's power to rise, another makes the gateway refuse the request
 * and expects nothing to change. Many tests run the refusal first and the same button again, which
 * shows that a refused step can be repeated. Tables are changed through config() before the screen
 * that reads them opens, and several tests end by comparing the game with the server.
 */
#include "other/KZGuideSystem.h"
#include "other/Shortcuts.h"
#include "tests/scenario/ScenarioTest.h"
#include "tests/support/Looks.h"
#include "view/battle/KZHeroSkeleton.h"
#include "view/widget/KZHeroGallerySlotView.h"

namespace {

using server::Role;
using testing::ElementsAre;

constexpr unsigned kRowan = 20001;
constexpr unsigned kLyra = 20002;
constexpr unsigned kEmber = 20003;
constexpr unsigned kKage = 20004;
constexpr unsigned kAldric = 20007;
constexpr unsigned kMira = 20012;

constexpr unsigned kNotes = 40001;
constexpr unsigned kTome = 40003;
constexpr unsigned kMedal = 41002;
constexpr unsigned kRune = 41003;
constexpr unsigned kCrystal = 41004;

// Shows when the team's power has risen. raise() both waits for an old one to go and looks for a
// new one.
constexpr const char* kPowerFlash = "KZFightScrollView";
constexpr const char* kWaitView = "view_wait_kz";

class HeroesTest : public ScenarioTest {
 protected:
  void SetUp() override { loginVeteran(); }

  static KZHero& rowan() { return *player()->getHeroInfo(kRowan); }
  static const auto& team() { return player()->getPlayerInfo()->hero_ids; }
  static int coins() { return player()->getCoinNum(ItemChildType::Coin); }

  // The idle fight is paused too, as its income would blur what a step has cost.
  void arrange(const std::function<void(Role&)>& change) {
    runningScene()->find("ctr_hook_fight_kz")->onExit();
    editRole(change);
  }

  void arrangeRowan(const std::function<void(gameobj::HeroInfo&)>& change) {
    arrange([&](Role& role) { change(role.hero(kRowan)); });
  }

  void holdOnly(unsigned propId, int count) {
    // Takes away the surplus, so the role must hold at least this many beforehand: with 30 held
    // and 9 wanted, 21 are taken.
    arrange([&](Role& role) { role.takeProps(propId, role.propCount(propId) - count); });
  }

  void tapHero(unsigned heroId) { tap(fmt::format("HeroSlot{}", heroId)); }

  void openRowan() {
    tap("Team_Bg");
    tapHero(kRowan);
  }

  // Reads the places from left to right as the screen shows them, with 0 for an empty one. This
  // may differ from team() while the editor is open, as its changes are not yet sent.
  std::vector<unsigned> shownTeam() {
    std::vector<unsigned> ids;
    for (Node* slot : node("HeroTeam_Panel").getChildren()) {
      ids.push_back(static_cast<KZHeroGallerySlotView*>(slot)->getHeroId());
    }
    return ids;
  }

  void tapAndAwaitReply(const std::string& path) {
    tap(path);
    gone(kWaitView, kPatience);
  }

  void raise(const std::string& button) {
    // A flash left from an earlier step would pass the last check by itself, so it has to be gone
    // before the button is pressed.
    gone(kPowerFlash);
    const int power = player()->getPlayerFight();
    tapAndAwaitReply(button);
    EXPECT_GT(player()->getPlayerFight(), power) << button;
    EXPECT_TRUE(shows(kPowerFlash)) << button;
  }

  // The request has gone out, been refused and cost nothing.
  void expectRefusal(MsgType type, const std::string& button) {
    const int sent = requests(type);
    const int power = player()->getPlayerFight();
    // Refuses one request of this type. The count still grows by one, which tells a refusal by the
    // server from a button that sent nothing, and the next press goes through again.
    server().gateway().refuseNext(type);
    tapAndAwaitReply(button);
    EXPECT_EQ(requests(type), sent + 1);
    EXPECT_EQ(player()->getPlayerFight(), power);
  }

  int requests(MsgType type) { return server().gateway().requestCount(type); }
};

TEST_F(HeroesTest, ADrawnHeroJoinsTheTeamAndTheNextIdleFight) {
  constexpr unsigned kPip = 20015;
  auto& prizes = config()->drops.at(72002).drop_content;
  // Leaves a single prize in the drop, so that the draw is sure to bring this hero.
  std::erase_if(prizes, [](const auto& prize) { return std::cmp_not_equal(prize.id, kPip); });
  tap("Association_Bg");
  tap("Button_MainMap_3");
  tap("DiamondDraw_Button");
  until("SuccessView");
  gone("SuccessView");
  until("Ok_Button");
  tap("Ok_Button");

  tap("Team_Bg");
  tap("HeroEditor_Button");
  // The team is full with five heroes. Tapping a member takes it out, and the next hero tapped
  // gets the free place.
  tapHero(kEmber);
  tapHero(kPip);
  tapAndAwaitReply("HeroEditorOk_Button");
  tap("Fight_Bg");
  // The new team reaches the fight some time after the tab opens, and its figures stand in no
  // known order, so every figure is looked at on each try.
  untilTrue([this] {
    for (int i = 0; i < count("KZHeroSkeleton"); ++i) {
      const Node& figure = node(fmt::format("KZHeroSkeleton[{}]", i));
      if (static_cast<const KZHeroSkeleton&>(figure).getHeroId() == kPip) return true;
    }
    return false;
  });
  expectServerAgrees();
}

// Levels that the idle fight's experience brings reach the open line-up, as they reach the top bar.
TEST_F(HeroesTest, LevelsGainedWhileTheTeamIsOpenShowInItsHeroesAndItsPower) {
  tap("Team_Bg");
  const int level = rowan().getLv();
  const int power = player()->getPlayerFight();
  EXPECT_EQ(text("Node_BattleFightVal"), std::to_string(power));
  // Given straight to the game's player, as the idle fight would, with no request sent. The
  // assertion below makes sure that it was enough for a level.
  player()->onUpdateHeroLVExp(kRowan, 10'000);
  step(2);
  ASSERT_GT(rowan().getLv(), level);
  EXPECT_EQ(text("Node_BattleFightVal"), std::to_string(player()->getPlayerFight()));
  // The panel shows the heroes in the order of the team, so the index in the team is also the
  // index of the slot.
  const auto place = std::ranges::find(team(), kRowan) - team().begin();
  ASSERT_LT(place, team().size());
  EXPECT_THAT(text(fmt::format("HeroTeam_Panel/KZHeroGallerySlotView[{}]", place)),
              testing::HasSubstr(fmt::format("Lv{}", rowan().getLv())));
}

// The idle fight's experience raises the level of a hero whose page is open: the page shows it.
TEST_F(HeroesTest, ALevelGainedWhileAHerosPageIsOpenShowsThere) {
  openRowan();
  const int level = rowan().getLv();
  expect("HeroInfoLevelNum", fmt::format("Lv{}", level));
  player()->onUpdateHeroLVExp(kRowan, 10'000);
  step(2);
  ASSERT_GT(rowan().getLv(), level);
  expect("HeroInfoLevelNum", fmt::format("Lv{}", rowan().getLv()));
  expect("Node_Fighting_Value", std::to_string(rowan().onCalFighting()));
}

// The guide's lesson points at the first hero of the list, and the idle fight raises a level while
// it waits: the list lays its cells out anew, and the touch still opens that hero.
TEST_F(HeroesTest, TheGuidesHeroOpensAfterALevelGainedWhileItPoints) {
  tap("Team_Bg");
  constexpr unsigned kStep = 90002;
  config()->guideViews[1].vNode = fmt::format("HeroSlot{}", kRowan);
  // A lesson of one entry, whose viewInfo 1 leads to the view that was just pointed at the hero's
  // slot. Its jump names an entry 2 that this step does not have.
  config()->guideEntries[kStep] = {
      {1, {.stepId = kStep, .id = 1, .jump = 2, .viewInfo = 1, .must_guide = true}},
  };
  player()->setGuideStep(kStep, false);
  KZGuideSystem::getInstance()->setGuide();
  until("GuideArrow");
  // The level has to come while the arrow shows, since the point is that the cell under it is
  // replaced before the touch.
  player()->onUpdateHeroLVExp(kRowan, 10'000);
  step(2);
  tapOver(fmt::format("CreateHeroEmbattleTable/HeroSlot{}", kRowan));
  until("view_hero_info_kz");
  EXPECT_THAT(text("view_hero_info_kz"), testing::HasSubstr(rowan().m_config->name));
  // The guide system is one shared instance, so the lesson is closed before the test ends.
  KZGuideSystem::onCloseGuide();
}

// Goes through the editor's answers in turn: a sixth hero is turned away, an unchanged team sends
// nothing, an empty team is not accepted, and a refused team stays on show in the editor until it
// is sent again.
TEST_F(HeroesTest, TheEditorSendsOnlyAChangedTeamAndClosesItsGaps) {
  tap("Team_Bg");
  tap("HeroEditor_Button");
  tapHero(kKage);
  untilTip("heroTips2");
  tap("HeroEditorOk_Button");
  EXPECT_EQ(requests(Msg_Update_Team_Req), 0);

  tap("HeroEditor_Button");
  for (const unsigned heroId : {kRowan, kAldric, kMira, kLyra, kEmber}) tapHero(heroId);
  tap("HeroEditorOk_Button");
  untilTip("heroTips1");
  // Kage, Aldric and Rowan take places 0, 1 and 2, and the second tap on Aldric empties place 1
  // again. The editor shows that gap, while the team that is sent moves Rowan up to place 1.
  for (const unsigned heroId : {kKage, kAldric, kRowan, kAldric}) tapHero(heroId);
  expectRefusal(Msg_Update_Team_Req, "HeroEditorOk_Button");
  EXPECT_THAT(shownTeam(), ElementsAre(kKage, 0, kRowan, 0, 0));

  tapAndAwaitReply("HeroEditorOk_Button");
  EXPECT_THAT(team(), ElementsAre(kKage, kRowan, 0, 0, 0));
  EXPECT_THAT(shownTeam(), testing::ElementsAreArray(team()));
  // The hero in the first place leads the team, so Kage has taken over from Rowan.
  EXPECT_TRUE(player()->getHeroInfo(kKage)->m_leader);
  EXPECT_TRUE(shows("Up_Button"));
  expectServerAgrees();
}

TEST_F(HeroesTest, LeavingTheEditorDropsItsChanges) {
  tap("Team_Bg");
  tap("HeroEditor_Button");
  tapHero(kRowan);
  tapHero(kKage);
  // Going to another tab leaves the editor without its OK button, so Rowan still leads and Kage is
  // still outside.
  tap("Knapsack_Bg");
  EXPECT_TRUE(rowan().m_leader);
  EXPECT_FALSE(player()->getHeroInfo(kKage)->m_inTeam);
}

TEST_F(HeroesTest, TheSortListSwapsItsCaptionsAndTheAutomaticTeamIsTheStrongest) {
  // Level 60 puts Kage at the head of the list sorted by level and makes him the first choice of
  // the automatic team.
  arrange([](Role& role) { role.hero(kKage).set_level(60); });
  tap("Team_Bg");
  tap("HeroSelectedRank_Btn");
  tap("Rank3_Text");
  expect("HeroSelectedRank_Text", language("HeroLevelRank"));
  EXPECT_TRUE(
      shows(fmt::format("CreateHeroEmbattleTable/KZHeroGallerySlotView[0]/HeroSlot{}", kKage)));

  raise("Up_Button");
  EXPECT_EQ(shownTeam().front(), kKage);
  // The strongest team is already in place, so this second press sends nothing and the count stays
  // at 1.
  tap("Up_Button");
  EXPECT_EQ(requests(Msg_Update_Team_Req), 1);
}

TEST_F(HeroesTest, TheOnlyOpenPlaceKeepsItsHeroEvenAfterAnAutomaticTeamThatSentNothing) {
  // No hero's level reaches 99999, and places 1 to 4 are emptied, so Rowan stands alone in place
  // 0. His level 60 makes him the automatic choice too.
  for (auto& place : config()->common.hero_slots) place.open_level = 99999;
  arrange([](Role& role) {
    role.hero(kRowan).set_level(60);
    for (int place = 1; place < kTeamPlaces; ++place) role.player().set_hero_ids(place, 0);
  });
  tap("Team_Bg");
  tap("HeroTeam_Panel/KZHeroGallerySlotView[4]");
  untilText(config()->getHeroSlotTip(4));
  tapHero(kKage);
  tap("Button_Battle_Hero");
  untilTip("heroSlotOpenNull");
  tap("Button_Close_HeroInfo");

  // Rowan is already the best choice for the one place, so this sends nothing. Taking him out
  // afterwards must still be turned down, as the team would be empty.
  tap("Up_Button");
  tapHero(kRowan);
  tap("Button_Battle_Hero");
  untilTip("heroTips1");
  EXPECT_EQ(requests(Msg_Update_Team_Req), 0);
}

// The battle button takes a member out of the team. When refused, all five stay where they were;
// when accepted, the four others each move up a place and the last becomes 0.
TEST_F(HeroesTest, AChangeFromTheDetailIsUndoneWhenRefusedAndHeardAfterTheDetailHasClosed) {
  openRowan();
  expectRefusal(Msg_Update_Team_Req, "Button_Battle_Hero");
  EXPECT_THAT(shownTeam(), ElementsAre(kRowan, kAldric, kMira, kLyra, kEmber));

  tapHero(kRowan);
  tapAndAwaitReply("Button_Battle_Hero");
  EXPECT_THAT(shownTeam(), ElementsAre(kAldric, kMira, kLyra, kEmber, 0));
  // Opens and closes the detail once before the change, so the power is raised from a second
  // detail. The line-up beneath must show the new power after that one has closed too.
  tapHero(kAldric);
  tap("Button_Close_HeroInfo");
  tapHero(kAldric);
  raise("QuickReplace");
  tap("Button_Close_HeroInfo");
  expect("Node_BattleFightVal", std::to_string(player()->getPlayerFight()));
}

TEST_F(HeroesTest, OneTouchDressesTheBestPiecesButLeavesALockedOne) {
  // The locked weapon must survive a change that puts a better piece in the armour slot. With
  // nothing better left, the badge on the armour goes and another press brings just a tip.
  const int weapon = rowan().m_equips[_EQUIP_SLOTS::Attack]->getItemId();
  arrange([&](Role& role) { role.equip(weapon).set_lock_status(true); });
  openRowan();
  EXPECT_TRUE(shows("ArmorBg/equip_1"));
  expectRefusal(Msg_Hero_Dress_Equip_Req, "QuickReplace");
  raise("QuickReplace");
  EXPECT_EQ(rowan().m_equips[_EQUIP_SLOTS::Attack]->getItemId(), weapon);
  EXPECT_EQ(rowan().m_equips[_EQUIP_SLOTS::Defence]->getQuality(), e_QUALITY_TYPE::Flash);
  EXPECT_FALSE(shows("ArmorBg/equip_1"));
  tap("QuickReplace");
  untilTip("equipQuaickNull");
  expectServerAgrees();
}

TEST_F(HeroesTest, TheSlotsOpenTheEquipmentScreensAndTheScrollTheAttributes) {
  // Empties the slot behind OrnamentBg. A slot with a piece, like the weapon's, opens that piece's
  // detail, while an empty one opens the choice of pieces.
  arrangeRowan([](auto& hero) { hero.set_equip_slot(_EQUIP_SLOTS::Hp, 0); });
  openRowan();
  tap("DetailHero_Icon");
  expect("Text_CritHurt_Value", "150%");
  expect("Text_Speed_Value", "5s/turn");
  tap("Button_SureDetailInfo");
  tap("WeaponBg");
  until("KZEquipDetailController", kPatience);

  tap("Knapsack_Bg");
  openRowan();
  tap("OrnamentBg");
  until("KZChangeEquipController", kPatience);
}

TEST_F(HeroesTest, TheLineUpWearsItsLooks) {
  tap("Team_Bg");
  // Each row gives a node, a look and the value expected. What comes back are the rows that
  // differ, so an empty list means that all of them match.
  EXPECT_THAT(
      tests::departures(*this,
                        {
                            {"HeroTag", "picture", "tabsSelected.png"},
                            {"HeroTag_Text", "text color", "255, 255, 255"},
                            {"HeroTag_Text", "outline", "26, 26, 78 / 2"},
                            {"HeroSkillTag", "picture", "tabsUnselect.png"},
                            {"HeroSkillTag_Text", "text color", "217, 198, 152"},
                            {"HeroSkillTag_Text", "outline", "31, 13, 0 / 2"},
                            {"Node_BattleFightVal/Power", "anchor", "0, 0.5"},
                            {"Node_BattleFightVal/Power", "scale", "0.85"},
                            {"HeroSelectedRankArrow_Icon", "picture", "hero_down_arrow_icon.png"},
                            {"CreateHeroEmbattleTable", "anchor", "0, 0"},
                        }),
      testing::IsEmpty());
  tap("HeroSelectedRank_Btn");
  EXPECT_EQ(tests::lookOf(node("HeroSelectedRankArrow_Icon"), "picture"), "hero_up_arrow_icon.png");
}

TEST_F(HeroesTest, TheDetailAndItsLevelPanelWearTheirLooks) {
  openRowan();
  // A child placed at its parent's content size sits on the parent's top right corner, so the
  // badges are expected there whatever the size of the button.
  const auto corner = [&](const std::string& path) {
    const engine::Size size = node(path).getContentSize();
    return tests::lookPair(size.width, size.height);
  };
  const std::string skill = "HeroSkill_List/Panel_HeroSkill_Node";
  EXPECT_THAT(tests::departures(
                  *this,
                  {
                      {"Button_Up_Talent/heroHaveTips", "picture", "tips1.png"},
                      {"Button_Up_Talent/heroHaveTips", "anchor", "0.5, 0.5"},
                      {"Button_Up_Talent/heroHaveTips", "position", corner("Button_Up_Talent")},
                      {"ArmorBg/equip_1", "picture", "tips1.png"},
                      {"ArmorBg/equip_1", "anchor", "0.5, 0.5"},
                      {"ArmorBg/equip_1", "position", corner("ArmorBg")},
                      {"Node_Fighting_Value/Power", "anchor", "0, 0.5"},
                      {"Label_Hero_Tip", "line height", "45"},
                      {skill + "/Icon_SkillIcon", "size", "160, 160"},
                      {skill + "/Label_Descript_Skill/RichText", "size", "500, 100"},
                      {skill + "/Label_Descript_Skill/RichText", "run sizes", "36"},
                      {skill + "/Label_Descript_Skill/RichText", "run colors", "209, 160, 77"},
                  }),
              testing::IsEmpty());

  tap("Button_Up_Level");
  const std::string caption = "ItemNode1/Item_Panel/RichText";
  EXPECT_THAT(
      tests::departures(*this,
                        {
                            {"Node_UpLevel/CreateHeroGallerySlot", "anchor", "0.5, 0.5"},
                            {"Icon_NowQua_Ring_ForLevel", "picture", "ring_purple_quality.png"},
                            {"Node2_UpLevel/RichText", "run sizes", "32, 32"},
                            {"Node2_UpLevel/RichText", "run colors", "231, 193, 122 / 0, 255, 0"},
                            {caption, "anchor", "1, 1"},
                            {caption, "run sizes", "24"},
                            {caption, "run colors", "231, 193, 122"},
                            {caption, "gaps", "35 x 25"},
                        }),
      testing::IsEmpty());
}

// Follows one hero from level 1. The second skill cannot rise until the hero has, and each price
// is checked after a refusal, so that a charge for the refused request would show.
TEST_F(HeroesTest, ALevelCostsItsPropsAndAllowsTheNextSkillLevel) {
  arrangeRowan([](auto& hero) {
    hero.set_level(1);
    hero.set_exp(0);
  });
  // Nine is one short of what the ten-at-once button takes, yet enough for the single one.
  holdOnly(kNotes, 9);
  openRowan();
  tap("Skill_addBtn[1]");
  untilTip("hero_skill_level_up");

  tap("Button_Up_Level");
  tap("Button_Tenth_UpLevel");
  untilTip("lackProp");
  expectRefusal(Msg_Hero_Upgrade_Level_Req, "Button_Once_UpLevel");
  raise("Button_Once_UpLevel");
  expect("SuccessView/Text_2_0", "Lv3");
  tap("Button_OK");
  // Nine less the one spent: the refused request took none.
  expect("ItemSurplus_Label1", "8");
  tap("Button_CloseUpLevel");

  expectRefusal(Msg_Skill_Upgrade_Req, "Skill_addBtn[1]");
  const int before = coins();
  raise("Skill_addBtn[1]");
  EXPECT_EQ(coins(), before - 100);
  expect("Label_skillLv[1]", "LV 2");
  expect("Label_Descript_Skill[1]", "Attack +18");
  expectServerAgrees();
}

TEST_F(HeroesTest, ASkillNeedsItsWholePriceAndItsTextIsNoFormat) {
  // Only the first %s gives way to the value, and the rest stays as it is written. Used as a
  // printf format, this text would read arguments that were never passed.
  config()->skills.at(60001).desc = "%s %n %s";
  // Pays away all but 200 coins, the price of one level of this skill. The first press leaves 0,
  // and the second is stopped by a tip with no request sent, so the count stays at 1.
  arrange(
      [](Role& role) { role.pay(ItemChildType::Coin, role.balance(ItemChildType::Coin) - 200); });
  openRowan();
  expect("Label_Descript_Skill", "180% %n %s");
  tapAndAwaitReply("Skill_addBtn");
  EXPECT_EQ(coins(), 0);
  tap("Skill_addBtn");
  untilTip("lackMoney");
  EXPECT_EQ(requests(Msg_Skill_Upgrade_Req), 1);
}

TEST_F(HeroesTest, TheTopLevelTakesNoMoreAndMissesNothing) {
  // One level below the top. A single prop of the first kind does not fill the level, so no
  // success view appears, and ten tomes then do.
  arrangeRowan([](auto& hero) { hero.set_level(59); });
  openRowan();
  tap("Button_Up_Level");
  tapAndAwaitReply("Button_Once_UpLevel");
  EXPECT_FALSE(shows("SuccessView"));

  tap("ItemNode3/KZKnapsackSlotView");
  const int tomes = player()->getPropNum(kTome);
  raise("Button_Tenth_UpLevel");
  tap("Button_OK");
  tap("Button_Once_UpLevel");
  untilTip("maxLevelTips");
  // Counted after the press at the top level as well, so ten fewer means that this last press cost
  // nothing.
  EXPECT_EQ(player()->getPropNum(kTome), tomes - 10);
  EXPECT_TRUE(shows("Icon_MaxLevel"));
  // The panel with the missing experience shows while the button is held. At the top level nothing
  // is missing, so it reads 0.
  press("Button_Unknow");
  expect("Label_ExpRatio", "0");
  release();
  EXPECT_FALSE(shows("Panel_ExpRatio"));
}

// What a lying server may send: experience below nothing shows as none gained.
TEST_F(HeroesTest, ANegativeExperienceShowsTheWholeLevelMissing) {
  arrangeRowan([](auto& hero) {
    hero.set_level(1);
    // The lowest int there is: subtracting it from what the level needs would overflow an int.
    // Taken as 0, it leaves the whole requirement of level 2 missing.
    hero.set_exp(std::numeric_limits<int>::min());
  });
  openRowan();
  tap("Button_Up_Level");
  press("Button_Unknow");
  expect("Label_ExpRatio", std::to_string(config()->getHeroExp(2)->exp));
  release();
}

// What a lying server may send: a talent level beyond every row shows no talent around it.
TEST_F(HeroesTest, AnExtremeTalentLevelShowsNoTalent) {
  // One more than the largest int, so it turns negative wherever it is converted to one.
  arrangeRowan([](auto& hero) { hero.set_talent_lv(0x8000'0000u); });
  openRowan();
  tap("Button_Up_Talent");
  node("talent_lv_show");
}

TEST_F(HeroesTest, TheLastStarLeadsToTheNextQuality) {
  // One star short of the next quality. The first press fills the star for 4350 coins and turns
  // the button's caption to the advance; the second spends 50 souls and 5 crystals on the new
  // quality, and the third lacks props.
  arrangeRowan([](auto& hero) {
    hero.set_quality_lv(1);
    hero.set_star(4);
  });
  holdOnly(kMedal, 5);
  const int before = coins();
  const int souls = player()->getCoinNum(ItemChildType::Soul);
  const int crystals = player()->getPropNum(kCrystal);
  openRowan();
  tap("Button_Up_Quality");
  expectRefusal(Msg_Hero_Upgrade_Star_Req, "ButtonStrengthen");
  raise("ButtonStrengthen");
  EXPECT_EQ(coins(), before - 4350);
  expect("LabelStrengthen", language("advanced"));

  raise("ButtonStrengthen");
  EXPECT_EQ(rowan().m_info->quality, e_QUALITY_TYPE::Orange);
  EXPECT_EQ(player()->getCoinNum(ItemChildType::Soul), souls - 50);
  EXPECT_EQ(player()->getPropNum(kCrystal), crystals - 5);
  tap("ButtonStrengthen");
  untilTip("lackProp");
  tap("ButtonCloseStrengthen");
  // The detail behind the closed panel must have taken over the new power too.
  expect("Node_Fighting_Value", std::to_string(rowan().onCalFighting()));
  expectServerAgrees();
}

TEST_F(HeroesTest, TheLadderEndsAtTheLastRadiantStar) {
  // The last step on the ladder. After it there is nothing left to buy, so the button, the price
  // and the attributes give way to the mark of the top quality.
  arrangeRowan([](auto& hero) {
    hero.set_quality(e_QUALITY_TYPE::Flash);
    hero.set_star(4);
  });
  openRowan();
  tap("Button_Up_Quality");
  raise("ButtonStrengthen");
  EXPECT_TRUE(shows("HeroQuaMax"));
  EXPECT_FALSE(shows("ButtonStrengthen") || shows("MoneyExpendValue") || shows("HeroAttackBg"));
}

TEST_F(HeroesTest, TalentsTakeRunesAndTheBadgeLastsAsLongAsThey) {
  arrangeRowan([](auto& hero) { hero.set_talent_lv(2); });
  // The first talent takes 2 of the 5 runes and the next one costs 3, so the count reads 3/3 and
  // the badge stays. That talent takes the rest, the badge goes and the count reads 3/0.
  holdOnly(kRune, 5);
  openRowan();
  tap("Button_Up_Talent");
  expect("talent_point_num", "+120");
  expectRefusal(Msg_Hero_Talent_Req, "talent_point");
  raise("talent_point");
  EXPECT_THAT(tests::departures(*this,
                                {
                                    {"talent_node_skeleton/Sprite", "anchor", "0.5, 0"},
                                    {"talent_node_skeleton/Sprite", "position", "0, 0"},
                                    {"talent_node_skeleton/Sprite", "scale", "2"},
                                    {"talent_node_skeleton/Sprite", "z", "10"},
                                }),
              testing::IsEmpty());
  expect("talent_point_num", ":5;");
  expect("talent_props_num", "3/3");
  EXPECT_TRUE(shows("Button_Up_Talent/heroHaveTips"));

  wait(2);
  raise("talent_point");
  expect("talent_special_add1", ":5;");
  expect("talent_next_special_num", "4");
  EXPECT_FALSE(shows("Button_Up_Talent/heroHaveTips"));
  expect("Button_Up_Talent", language("hero_talents"));
  // With none of the runes left their count tells, and no tip.
  wait(2);
  const int sent = requests(Msg_Hero_Talent_Req);
  tap("talent_point");
  wait(1);
  EXPECT_EQ(requests(Msg_Hero_Talent_Req), sent);
  EXPECT_FALSE(shows("view_tip_kz"));
  expect("talent_props_num", "3/0");
  expectServerAgrees();
}

// Rows missing from the tables: the level still shows, and the special talent reached is found
// below the gap, a fall in a rate as well as a rise.
TEST_F(HeroesTest, TalentsAreReadPastMissingRows) {
  const auto occupation = static_cast<unsigned>(rowan().m_config->occupation);
  // Level 9 is the hero's own level below, so the screen has to manage without the very row that
  // it would read first.
  config()->commonTalents.erase({9, occupation});
  // Rates below 10000 are falls: 9500 shows as 5 less and 9000 as 10 less, with a sign other than
  // the one for a rise.
  for (const auto& [level, rate] : {std::pair{2U, 9500U}, {3U, 9000U}}) {
    config()->specialTalents.at({level, kRowan}).additions[s_ATTRIBUTE_ITEM_TYPE::PhyAtk] = {0,
                                                                                             rate};
  }
  arrangeRowan([](auto& hero) { hero.set_talent_lv(9); });
  openRowan();
  tap("Button_Up_Talent");
  // The level is shown as the hero has it, while the total stops at 8, the last row before the
  // gap.
  expect("talent_lv_show", "9/8");
  expect("talent_special_add1", "=5;");
  expect("special_talent_name", "=10;");
  expect("talent_next_special_num", "3");
}

TEST_F(HeroesTest, TheLastTalentLeavesNoCostOnShow) {
  // One talent short of the last. Once it is taken there is no next one, so its cost, its values
  // and the next special talent must all be hidden, and a press brings a tip.
  arrangeRowan([](auto& hero) { hero.set_talent_lv(19); });
  openRowan();
  tap("Button_Up_Talent");
  raise("talent_point");
  wait(2);
  expect("talent_lv_show", "20/20");
  for (const char* name : {"talent_props_num", "talent_behind_attribute", "talent_point_num",
                           "talent_next_special_talent"}) {
    EXPECT_FALSE(shows(name)) << name;
  }
  tap("talent_point");
  untilTip("hero_talent_max");
}

TEST_F(HeroesTest, GainedHeroesArePresentedInTurn) {
  const auto copy = [](unsigned heroId, e_QUALITY_TYPE::Enum quality) {
    return _HERO_INFO{.config_id = heroId, .level = 1, .quality = quality};
  };
  KZPlayer::DrawnHeroes groups{
      {e_Slot_NewHero, {copy(20014, e_QUALITY_TYPE::Blue), copy(20015, e_QUALITY_TYPE::Flash)}}};
  // New heroes alone, with false as the third argument, give nothing to wait for, and the call
  // says so.
  EXPECT_FALSE(KZCommon::onShowGetHeroEffect(groups, {}, false));

  groups[e_Slot_Soul] = {copy(kMira, e_QUALITY_TYPE::Blue)};
  // Both copies are better ones, but the call below hands over the earlier state of Rowan alone.
  // The soul popups that follow are therefore two: Rowan's, then the one for Mira's blue copy.
  groups[e_Slot_BetterCopy] = {copy(kRowan, e_QUALITY_TYPE::Flash),
                               copy(kLyra, e_QUALITY_TYPE::Flash)};
  bool closed = false;
  EXPECT_TRUE(
      KZCommon::onShowGetHeroEffect(groups, {*rowan().m_info}, true, [&] { closed = true; }));
  // The last gained comes first. A hero is no item: its popup has no make texts and no OK button,
  // and goes when its time is up.
  until("HeroNewGet1View");
  EXPECT_FALSE(shows("HeroNewGet1View/Node_Make"));
  EXPECT_FALSE(shows("HeroNewGet1View/Button_OK"));
  // Brackets the popup's time: it still shows after 2.8 seconds and must be gone 0.4 seconds
  // later, with no tap.
  wait(2.8f);
  EXPECT_TRUE(shows("HeroNewGet1View"));
  gone("HeroNewGet1View", 0.4f);
  until("HeroNewGet0View");
  expect("Decompose_textname", "Rowan");
  const std::string pedestal = "Decompose_node2/Sprite";
  const engine::Size size = node(pedestal).getContentSize();
  EXPECT_THAT(tests::departures(*this,
                                {
                                    {pedestal, "picture", "orange_quality_item.png"},
                                    {pedestal, "anchor", "0.5, 0"},
                                    {pedestal, "position", "0, -60"},
                                    {pedestal + "/Sprite", "anchor", "0.5, 0.5"},
                                    {pedestal + "/Sprite", "position",
                                     tests::lookPair(size.width / 4, size.height * 2 / 3)},
                                    {pedestal + "/Sprite", "scale", "2"},
                                }),
              testing::IsEmpty());
  tap("Decompose_btn");
  // The first tap has moved on to Mira, whose copy is worth the souls of its blue quality.
  expect("Decompose_textnum",
         std::to_string(config()->getHeroQualityFactor(e_QUALITY_TYPE::Blue)->soul_power));
  tap("Decompose_btn");
  // The callback has run by the time the last popup is closed, and no view is left on the screen.
  EXPECT_TRUE(closed);
  EXPECT_FALSE(shows("KZHeroDecomposeView"));
}

}  // namespace
