/*
 * Plays through the gear screens as a player would: selling and locking, raising quality,
 * strengthening at the forge, changing a hero's piece and passing strength on to an heir. A test
 * first stocks the bag on the server's side, then opens a piece from the bag or from a hero and
 * taps its way on. Refusals are armed at the gateway just before the tap that sends the request.
 * Most tests end by comparing the client's state with the server's, so a step that shows well but
 * is booked differently still fails.
 */
#include "other/KZCommon.h"
#include "tests/scenario/StockedScenario.h"
#include "tests/support/Looks.h"
#include "view/equip/KZChangeEquipItemView.h"

namespace {

using Quality = e_QUALITY_TYPE;

// The weapons of the levels 1, 5, 10 and 20.
constexpr unsigned kWeapon1 = 31001, kWeapon5 = 31002, kWeapon10 = 31003, kWeapon20 = 31004;
// Wands, which no hero wields.
constexpr unsigned kWand5 = 32002, kWand10 = 32003;

// A piece to put in the bag. The defaults let {kWeapon5} stand for a green one without strength.
struct Piece {
  unsigned itemId;
  Quality::Enum quality = Quality::Green;
  int strength = 0;
};

class EquipmentTest : public StockedScenario {
 protected:
  // Leaves the bag with just these pieces.
  void stockBag(const std::vector<Piece>& pieces) {
    // The pieces to remove are read from the client's list, while the edit is made to the server's
    // role. The id that removeEquip takes is getItemId(); the table id held by Piece::itemId
    // compares with getTPID() instead.
    editRole([&](server::Role& role) {
      for (const KZEquip* old : player().getEquipInfo()) role.removeEquip(old->getItemId());
      for (const Piece& piece : pieces) {
        // addEquip hands back the piece it stored, so the strength is set on the role's own copy.
        role.addEquip(server::makeEquip(piece.itemId, piece.quality)).set_strength(piece.strength);
      }
    });
  }

  void openFirstInBag() {
    tap("Knapsack_Bg");
    tap("BagEquip0");
    // The result is dropped because the lookup itself is the check that the screen has opened.
    node("ctr_equip_detail_kz");
  }

  // The default is worked out anew at each call, so it follows the line-up of that moment. A hero
  // out of the line-up has to be named by id.
  void openHero(unsigned heroId = player().getPlayerInfo()->hero_ids[0]) {
    tap("Team_Bg");
    tap(fmt::format("HeroSlot{}", heroId));
    node("ctr_hero_info_kz");
  }

  // Needs the forge to be open already. The caller names the level that the step must reach, not
  // the one it starts from.
  void strengthen(const std::string& button, int toLevel) {
    tap(button);
    expect("Text_Level", fmt::format("+{}", toLevel));
  }

  void tapRefused(MsgType request, const std::string& button) {
    // The refusal must be armed before the tap, or the request would be answered as usual. It
    // holds for one request, so a second tap on the same button goes through.
    server().gateway().refuseNext(request);
    tapAndSettle(button);
  }
};

TEST_F(EquipmentTest, ALockedPieceCannotBeSold) {
  stockBag({{kWeapon5}});
  openFirstInBag();
  // A piece opened from the bag has no hero to change it on, and a piece of strength 0 shows no
  // level.
  EXPECT_FALSE(shows("Button_Change_Equip") || shows("StrengthenLevel"));
  tap("Button_LockEquip");
  // The sale is tried only once the client holds the lock; an earlier tap could sell the piece.
  untilTrue([] { return player().getEquipInfo()[0]->getEquipLockState(); });
  tap("Button_SellOut_Equip");
  untilTip("lockequipTips");
  expectServerAgrees();

  openFirstInBag();
  // The same button takes the lock off again, after which the sale goes through and leaves no slot
  // in use.
  tap("Button_LockEquip");
  wait(0.5f);
  tap("Button_SellOut_Equip");
  gone("ctr_equip_detail_kz");
  EXPECT_EQ(player().getEquipSlotUse(), 0);
  expectServerAgrees();
}

TEST_F(EquipmentTest, QualityRisesToTheTop) {
  stockBag({{kWeapon5, Quality::Purple}});
  openFirstInBag();
  tap("Button_UpQuality_Equip");
  // The refused step must leave the piece purple: the two successful steps below are then just
  // enough to reach the top.
  tapRefused(Msg_Equip_Upgrade_Quality_Req, "Button_Yes_UpQuality");
  untilTip("upgradeFail");

  for (int step = 0; step < 2; ++step) {
    tapAndSettle("Button_Yes_UpQuality");
    tap("Button_OK");
    // The result popup has to be gone before the next round taps the button again.
    gone("Button_OK");
  }
  EXPECT_TRUE(shows("Icon_MaxQuality"));
  // Four property lines belong to the top quality; a blue piece has two.
  EXPECT_EQ(count("view_property_entry_kz"), 4);
  tap("Button_Yes_UpQuality");
  untilTip("qualityIsMax");
  tap("Button_CloseUpQuality");
  // Closing the popup after two steps must leave one flash on the icon, not one for each step.
  EXPECT_EQ(count("EquipQuality/flashEffect"), 1);
  // Two, because neither the refused step nor the tap past the top counts towards the activity.
  expectActivityCounted(_ACTIVE_TASK_TYPE::EquipQuality, 2);
  expectServerAgrees();
}

TEST_F(EquipmentTest, WhatCannotBePaidIsNotAskedFor) {
  // Tries the quality step and the strength step in turn, and expects the same tip from both.
  const auto tryBoth = [this](const std::string& tip) {
    for (const auto& [open, go, close] :
         {std::array{"Button_UpQuality_Equip", "Button_Yes_UpQuality", "Button_CloseUpQuality"},
          std::array{"Button_UpStar_Equip", "Button_Normal_Strength", "Button_CloseEquipStr"}}) {
      tap(open);
      // The coins are taken only after the popup has opened, so the check must look at the balance
      // at the moment of the tap and not at the one the popup was opened with.
      setBalance(ItemChildType::Coin, 0);
      tap(go);
      untilTip(tip);
      tap(close);
      // Both rounds wait for the same tip. Time has to pass between them, or a tip left over from
      // the first could satisfy the second.
      wait(kPatience);
    }
  };
  stockBag({{kWeapon5}});
  openFirstInBag();
  tryBoth("lackMoney");
  editRole([](server::Role& role) { role.state.clear_props(); });
  // The coins are at 0 in this round too, yet the tip names the props, so a lack of props is
  // reported ahead of a lack of coins.
  tryBoth("lackProp");

  // The table's texts are filled in place by place, never read as a format.
  ConfigData::getInstance()->language["inherit_equip_strength"] = "%s to +%d, 100%% %n%s";
  tap("Button_Polish_Equip");
  // The one value, 3, goes into the first %s, and %% becomes a single percent sign. The places
  // left without a value, %d, %n and the last %s, stay as they are written.
  untilText("3 to +%d, 100% %n%s");
  expectServerAgrees();
}

// The popup shows two of the props that a step costs, and the step takes every one of them.
TEST_F(EquipmentTest, AQualityStepShortOfAnyOfItsPropsIsNotAskedFor) {
  // A reference into the table itself, so the prop added below really becomes part of the cost.
  // The row is that of a level 5 piece on its way from green to blue.
  auto& step = *server::tables().equipQualityCosts[5][Quality::Blue];
  // With two props to begin with, the added one is the third, which the popup has no room to show.
  ASSERT_EQ(step.cost_prop.size(), 2);
  step.cost_prop.push_back({41011, 9999});
  stockBag({{kWeapon5}});
  openFirstInBag();
  tap("Button_UpQuality_Equip");
  tap("Button_Yes_UpQuality");
  untilTip("lackProp");
  // The client has to see the shortage by itself, without asking the server.
  EXPECT_EQ(requestCount(Msg_Equip_Upgrade_Quality_Req), 0);
}

TEST_F(EquipmentTest, TheGearScreensKeepTheirLooks) {
  using tests::lookPair;
  // The purple wand is the piece opened from the bag. The blue weapon is there for the hero's
  // change list further down, as no hero could be offered a wand.
  stockBag({{kWand5, Quality::Purple, 3}, {kWand10}, {kWand10}, {kWeapon1, Quality::Blue}});
  openFirstInBag();
  const Node& sell = node("Button_SellOut_Equip");
  const Color4B purple = KZCommon::getQualityColor(Quality::Purple);
  // departures() gathers the looks that differ, so one failure names them all instead of stopping
  // at the first. The sell button's height is read from the button itself, so only its place
  // across the middle of its parent is tested.
  EXPECT_THAT(tests::departures(
                  *this,
                  {
                      {"Digits_Power", "anchor", "0, 0.5"},
                      {"Digits_Power", "position", "0, 0"},
                      {"EquipIcon", "size", "256, 256"},
                      {"EquipQuality", "picture", "purple.png"},
                      {"Icon_CardArea_Bg", "picture", "purple_quality_item.png"},
                      {"QualityLevel", "text color",
                       fmt::format("{}, {}, {}", purple.r, purple.g, purple.b)},
                      {"Button_LockEquip", "picture", "unlock_equip.png"},
                      {"List_Property_DE", "enabled", "no"},
                      {"Button_SellOut_Equip", "position",
                       lookPair(sell.getParent()->getContentSize().width / 2, sell.getPositionY())},
                  }),
              testing::IsEmpty());
  // A wand's base line is an attack, whatever slot it would take.
  const std::string baseLine = text("List_Property_DE/Label[0]");

  // The first base line was read just before this tap, while the detail showed it; the inheritance
  // popup has to repeat it word for word.
  tap("Button_UpQuality_Equip");
  EXPECT_THAT(tests::departures(*this,
                                {
                                    {"Icon_NowQuality_Ring", "picture", "ring_purple_quality.png"},
                                    {"Icon_ThenQuality_Ring", "picture", "ring_orange_quality.png"},
                                    {"EquipQua2", "picture", "orange.png"},
                                    {"expendItemBack1/KZItemInfoSlotView", "anchor", "0, 0"},
                                    {"expendItemBack1/KZItemInfoSlotView", "position", "0, 0"},
                                    {"expendItemBack2/KZItemInfoSlotView", "position", "0, 0"},
                                    {"Text_UpEQuaNeedGold", "text color", "255, 222, 159"},
                                    {"Panel_PropertyEquip", "enabled", "no"},
                                }),
              testing::IsEmpty());
  tap("Button_CloseUpQuality");

  tap("Button_UpStar_Equip");
  const Node& value = node("Text_Value");
  // The addition starts where the value ends. The value is anchored at its middle, so its right
  // edge lies half a width further on: at x 200 with a width of 120 that is 260.
  const std::string additionPlace =
      lookPair(value.getPositionX() + value.getContentSize().width / 2, value.getPositionY());
  // A refused step brings up the failure effect and leaves the level at +3, so the looks below can
  // be checked against the stocked strength.
  tapRefused(Msg_Equip_Upgrade_Star_Req, "Button_Normal_Strength");
  EXPECT_THAT(tests::departures(*this,
                                {
                                    {"FailureEffect", "scale", "2"},
                                    {"Goal_Quality", "z", "1"},
                                    {"Text_Level", "text", "+3"},
                                    {"Text_Level", "position", "100, 25"},
                                    {"Text_Level", "z", "2"},
                                    {"Text_Level", "font size", "38"},
                                    {"Text_Level", "text color", "255, 255, 255"},
                                    {"Text_Level", "outline", "none"},
                                    {"Text_Value", "font size", "38"},
                                    {"Text_Value", "anchor", "0.5, 0.5"},
                                    {"Text_Value", "text color", "255, 238, 215"},
                                    {"Text_Addition", "font size", "38"},
                                    {"Text_Addition", "anchor", "0, 0.5"},
                                    {"Text_Addition", "position", additionPlace},
                                    {"Text_Addition", "text color", "0, 255, 0"},
                                    {"Button_Normal_Strength", "picture", "btn5_normal.png"},
                                    {"Button_Super_Strength", "picture", "btn5_normal.png"},
                                }),
              testing::IsEmpty());
  // The four spaces are part of the text and keep the figure apart from the value it directly
  // follows.
  EXPECT_EQ(text("Text_Addition").substr(0, 5), "    +");
  tap("Button_CloseEquipStr");

  tap("Button_Polish_Equip");
  tap("Inherit_listPanel/KZPublicSlotView");
  // The heirs' tiles lie on a fifth of the list's height, in rows of a 3.6th of it.
  const Size list = node("Inherit_listPanel").getContentSize();
  // Five tiles stand in a row with six gaps around them. Taking 60 off the width leaves each gap
  // at least 10: a list 700 wide gives tiles of 128 and gaps of 10, while one 980 wide meets the
  // limit of 160 and gets gaps of 30.
  const float side = std::min(160.f, (list.width - 60) / 5);
  const float gap = (list.width - 5 * side) / 6;
  const float tilesHeight = list.height / 5;
  // The line stands in the middle of the gap after the first tile. With tiles of 128 and gaps of
  // 10 that gap runs from 138 to 148, and 128 + 15 is 143.
  EXPECT_THAT(tests::departures(*this,
                                {
                                    {"Inherit_listPanel/KZPublicSlotView", "position",
                                     lookPair(gap, (tilesHeight - side) / 2)},
                                    {"Inherit_listPanel/0cellLine0", "position",
                                     lookPair(side + gap * 1.5f, tilesHeight / 2)},
                                    {"Inherit_Info1", "text", baseLine},
                                    {"Inherit_goldCoin", "picture", "gold_icon.png"},
                                    {"Inherit_level", "anchor", "0, 0.5"},
                                    {"Inherit_level", "position", "48, 24"},
                                }),
              testing::IsEmpty());
  tap("Inherit_closeBtn");
  tap("Button_Close_EquipDetail");

  openHero();
  tap("WeaponBg");
  // Of the stocked pieces only the blue weapon suits the hero's slot, so it is the first item in
  // the list.
  tap("Button_Change_Equip");
  // That makes 300, which puts the button's centre at 645, 150.
  constexpr float kItemHeight = (2 + 4) * 50;  // a blue piece has two lines
  EXPECT_THAT(
      tests::departures(*this,
                        {
                            {"changItem0", "size", lookPair(740, kItemHeight)},
                            {"changItem0Btn", "anchor", "0.5, 0.5"},
                            {"changItem0Btn", "position", lookPair(740 - 95, kItemHeight / 2)},
                            {"changItem0Btn/Label", "font size", "42"},
                            {"changItem0Btn/Label", "text color", "255, 255, 255"},
                            {"changItem0Btn/Label", "outline", "47, 97, 47 / 2"},
                            {"changItem0Btn/Label", "z", "4"},
                        }),
      testing::IsEmpty());
  // Only the item's own labels are meant here. The button's caption is a child of the button and
  // has its own order, 4.
  for (const auto& child : node("changItem0").getChildren()) {
    if (dynamic_cast<const Label*>(child.get())) EXPECT_EQ(child->getLocalZOrder(), 1);
  }
  // A second caption takes the place of the first.
  static_cast<KZChangeEquipItemView&>(node("changItem0")).setChangeEquipButtonText("Again");
  // Without the count, a second label drawn over the first would pass unnoticed, as the text alone
  // could still match.
  EXPECT_EQ(count("changItem0Btn/Label"), 1);
  expect("changItem0Btn/Label", "Again");
}

TEST_F(EquipmentTest, StrengtheningTakesCoinsOrDiamondsAndAFailureNothing) {
  stockBag({{kWeapon5, Quality::Green, 2}});
  openFirstInBag();
  tap("Button_UpStar_Equip");
  EXPECT_FALSE(shows("Panel_HeroEquip"));
  // The refused step leaves the level at 2, which is why the next one has to reach 3 and not 4.
  tapRefused(Msg_Equip_Upgrade_Star_Req, "Button_Normal_Strength");
  node("FailureEffect");

  strengthen("Button_Normal_Strength", 3);
  strengthen("Button_Super_Strength", 4);
  expect("StrengthenLevel", "+4");
  // One step with each button; the refused one is not counted.
  expectActivityCounted(_ACTIVE_TASK_TYPE::EquipStrength, 2);
  expectServerAgrees();
}

TEST_F(EquipmentTest, TheLastStepEmptiesTheForge) {
  // One level below the last, so a single step reaches 15 and the next tap has nothing to raise.
  stockBag({{kWeapon5, Quality::Green, 14}});
  openFirstInBag();
  tap("Button_UpStar_Equip");
  strengthen("Button_Super_Strength", 15);
  EXPECT_TRUE(shows("Text_MaxLevel"));
  // The price of a further step has to be cleared away and not just left standing from the step
  // before.
  EXPECT_EQ(node("ctr_equip_strength_kz").find("Node_Consume1")->getChildren().size(), 0);
  tap("Button_Super_Strength");
  untilTip("starIsMax");
  expectServerAgrees();
}

TEST_F(EquipmentTest, ABenchedHerosDetailFollowsTheForge) {
  // Taken before the edit, which puts 0 in this place of the line-up.
  const unsigned heroId = player().getPlayerInfo()->hero_ids[1];
  editRole([&](server::Role& role) {
    role.player().set_hero_ids(1, 0);
    // The empty slot is what the second half of the test needs: a place at the forge with nothing
    // in it.
    role.hero(heroId).set_equip_slot(_EQUIP_SLOTS::Defence, 0);
  });
  openHero(heroId);
  tap("WeaponBg");
  tap("Button_UpStar_Equip");
  strengthen("Button_Normal_Strength", 1);
  // The detail lies under the forge and has to follow the change, although this hero is not in the
  // line-up.
  expect("WeaponStrLevel", "+1");

  tap("Panel_Armor");
  // The weapon shown a moment before must not stay behind when the empty slot is chosen.
  EXPECT_FALSE(shows("Goal_Icon") || shows("Goal_Quality") || shows("Equip_Armor_Icon"));
  tap("Button_Normal_Strength");
  untilTip("equipNull");
  expectServerAgrees();
}

TEST_F(EquipmentTest, AHeroSwitchesSlotsAtTheForgeAndChangesToTheBestPiece) {
  stockBag({{kWeapon1, Quality::Blue}, {kWeapon10}, {kWeapon5, Quality::Blue}});
  openHero();
  tap("ArmorBg");
  // A worn piece cannot be sold from the hero's detail.
  EXPECT_FALSE(shows("Button_SellOut_Equip"));
  tap("Button_UpStar_Equip");
  tap("Panel_Weapon");
  tap("Button_CloseEquipStr");
  // The detail was opened on the armour, but after the switch at the forge it has to come back
  // with the weapon.
  expect("Label_Name_Equip", server::tables().getItem(kWeapon1)->name);

  tap("Button_Change_Equip");
  expect("changItem0Btn", language("equipChangeButtonFont"));
  tap("changItem0Btn");
  // The first item offered is the blue piece of level 5. It stands ahead of the blue one of level
  // 1, and ahead of the level 10 piece, which is only green.
  expect("WeaponLevel", "Lv5");

  tap("ArmorBg");
  tap("Button_Change_Equip");
  // The bag was stocked with weapons alone, so the armour slot finds nothing to list and shows a
  // hint instead.
  node("Label_CEquipTips");
  tap("Panel_MainChangeEquip");
  gone("ctr_change_equip_kz");
  expectServerAgrees();
}

TEST_F(EquipmentTest, TheHeirChosenLastInherits) {
  // With the factor at 2, the four levels of the opened piece come to two for its heir, the figure
  // expected both in the popup and on the piece.
  server::tables().common.inherit.str_lv_factor = 2;
  stockBag({{kWeapon5, Quality::Orange, 4}, {kWeapon1, Quality::Blue}, {kWeapon10}, {kWeapon20}});
  openFirstInBag();
  tap("Button_Polish_Equip");
  // Tapping the heir's empty place gives a hint and chooses nothing.
  tap("Inherit_equip2");
  untilTip("inherit_equip_select");
  // Counts the tiles as they stand in the list at the moment of the tap.
  const auto choose = [this](int index) {
    tap(fmt::format("Inherit_listPanel/KZPublicSlotView[{}]", index));
  };
  choose(2);
  // The third tile is listed but cannot be chosen.
  untilTip("inherit_equip_no_select");

  choose(1);
  expect("Inherit_level", ":2");
  choose(0);
  EXPECT_FALSE(shows("Inherit_InfoAdd"));
  choose(0);
  // The refusal has to leave the choice in place, since the button is tapped again without
  // choosing anew.
  tapRefused(Msg_Equip_Inherit_Req, "Inherit_Btn");
  tapAndSettle("Inherit_Btn");
  tap("Inherit_closeBtn");

  EXPECT_FALSE(shows("StrengthenLevel"));
  for (const KZEquip* piece : player().getEquipInfo()) {
    // The heir alone ends up with strength. The piece that gave it away drops to 0, and the heirs
    // tried on the way get nothing.
    EXPECT_EQ(piece->getStrength(), piece->getTPID() == kWeapon10 ? 2 : 0);
  }
  expectActivityCounted(_ACTIVE_TASK_TYPE::EquipInherit, 1);
  expectServerAgrees();
}

TEST_F(EquipmentTest, InheritingFromAWornPieceWeakensItsHero) {
  stockBag({{kWeapon10}});
  // Measured after the bag is stocked, so that the final comparison covers only the strengthening
  // and its loss.
  const int power = player().getPlayerFight();
  openHero();
  tap("WeaponBg");
  tap("Button_UpStar_Equip");
  for (int level = 1; level <= 3; ++level) strengthen("Button_Normal_Strength", level);
  EXPECT_GT(player().getPlayerFight(), power);

  tap("Button_CloseEquipStr");
  tap("Button_Polish_Equip");
  tap("Inherit_listPanel/KZPublicSlotView");
  tapAndSettle("Inherit_Btn");
  // Back to exactly the first figure: the worn weapon has lost its three levels, and the heir that
  // took them over lies in the bag, where it adds nothing to the hero.
  EXPECT_EQ(player().getPlayerFight(), power);
  expectServerAgrees();
}

}  // namespace

// The forge's figure is what the piece's own line shows, now and after the step it offers.
TEST_F(EquipmentTest, TheForgePromisesWhatThePieceShows) {
  // Takes what follows the last space, so "Attack 120" gives 120. A text without a space is read
  // from its start, because npos + 1 wraps round to 0.
  const auto lastNumber = [](const std::string& text) {
    return std::stoi(text.substr(text.find_last_of(' ') + 1));
  };
  // Starting from strength 1 makes sure that the figure already includes a strengthening and is
  // not just the bare base value.
  stockBag({{kWeapon1, Quality::Blue, 1}});
  openFirstInBag();
  const int before = lastNumber(text("List_Property_DE/Label[0]"));
  tap("Button_UpStar_Equip");
  expect("Text_Value", fmt::format("{}: {}", language("attack_key"), before));
  // stoi skips the leading spaces and accepts the plus sign, so "    +12" reads as 12.
  const int promised = std::stoi(text("Text_Addition"));
  EXPECT_GT(promised, 0);

  strengthen("Button_Normal_Strength", 2);
  tap("Button_CloseEquipStr");
  // The detail has to show exactly what was promised: 120 with a promise of 12 must now read 132.
  EXPECT_EQ(lastNumber(text("List_Property_DE/Label[0]")), before + promised);
  expectServerAgrees();
}
