#include "tests/scenario/StockedScenario.h"

namespace {

using Quality = e_QUALITY_TYPE;

// The weapons of the levels 1, 5, 10 and 20.
constexpr unsigned kWeapon1 = 31001, kWeapon5 = 31002, kWeapon10 = 31003, kWeapon20 = 31004;

struct Piece {
  unsigned itemId;
  Quality::Enum quality = Quality::Green;
  int strength = 0;
};

class EquipmentTest : public StockedScenario {
 protected:
  // Leaves the bag with just these pieces.
  void stockBag(const std::vector<Piece>& pieces) {
    editRole([&](server::Role& role) {
      for (const KZEquip* old : player().getEquipInfo()) role.removeEquip(old->getItemId());
      for (const Piece& piece : pieces) {
        role.addEquip(server::makeEquip(piece.itemId, piece.quality)).set_strength(piece.strength);
      }
    });
  }

  void openFirstInBag() {
    tap("Knapsack_Bg");
    tap("BagEquip0");
    node("ctr_equip_detail_kz");
  }

  void openHero(unsigned heroId = player().getPlayerInfo()->hero_ids[0]) {
    tap("Team_Bg");
    tap(fmt::format("HeroSlot{}", heroId));
    node("ctr_hero_info_kz");
  }

  void strengthen(const std::string& button, int toLevel) {
    tap(button);
    expect("Text_Level", fmt::format("+{}", toLevel));
  }

  void tapRefused(MsgType request, const std::string& button) {
    server().gateway().refuseNext(request);
    tapAndSettle(button);
  }
};

TEST_F(EquipmentTest, ALockedPieceCannotBeSold) {
  stockBag({{kWeapon5}});
  openFirstInBag();
  EXPECT_FALSE(shows("Button_Change_Equip") || shows("StrengthenLevel"));
  tap("Button_LockEquip");
  untilTrue([] { return player().getEquipInfo()[0]->getEquipLockState(); });
  tap("Button_SellOut_Equip");
  untilTip("lockequipTips");
  expectServerAgrees();

  openFirstInBag();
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
  tapRefused(Msg_Equip_Upgrade_Quality_Req, "Button_Yes_UpQuality");
  untilTip("upgradeFail");

  for (int step = 0; step < 2; ++step) {
    tapAndSettle("Button_Yes_UpQuality");
    tap("Button_OK");
    gone("Button_OK");
  }
  EXPECT_TRUE(shows("Icon_MaxQuality"));
  EXPECT_EQ(count("view_property_entry_kz"), 4);
  tap("Button_Yes_UpQuality");
  untilTip("qualityIsMax");
  tap("Button_CloseUpQuality");
  EXPECT_EQ(count("EquipQuality/flashEffect"), 1);
  expectActivityCounted(_ACTIVE_TASK_TYPE::EquipQuality, 2);
  expectServerAgrees();
}

TEST_F(EquipmentTest, WhatCannotBePaidIsNotAskedFor) {
  const auto tryBoth = [this](const std::string& tip) {
    for (const auto& [open, go, close] :
         {std::array{"Button_UpQuality_Equip", "Button_Yes_UpQuality", "Button_CloseUpQuality"},
          std::array{"Button_UpStar_Equip", "Button_Normal_Strength", "Button_CloseEquipStr"}}) {
      tap(open);
      setBalance(ItemChildType::Coin, 0);
      tap(go);
      untilTip(tip);
      tap(close);
      wait(kPatience);
    }
  };
  stockBag({{kWeapon5}});
  openFirstInBag();
  tryBoth("lackMoney");
  editRole([](server::Role& role) { role.state.clear_props(); });
  tryBoth("lackProp");

  // The table's texts are filled in place by place, never read as a format.
  ConfigData::getInstance()->language["inherit_equip_strength"] = "%s to +%d, 100%% %n%s";
  tap("Button_Polish_Equip");
  untilText("3 to +%d, 100% %n%s");
  expectServerAgrees();
}

TEST_F(EquipmentTest, StrengtheningTakesCoinsOrDiamondsAndAFailureNothing) {
  stockBag({{kWeapon5, Quality::Green, 2}});
  openFirstInBag();
  tap("Button_UpStar_Equip");
  EXPECT_FALSE(shows("Panel_HeroEquip"));
  tapRefused(Msg_Equip_Upgrade_Star_Req, "Button_Normal_Strength");
  node("FailureEffect");

  strengthen("Button_Normal_Strength", 3);
  strengthen("Button_Super_Strength", 4);
  expect("StrengthenLevel", "+4");
  expectActivityCounted(_ACTIVE_TASK_TYPE::EquipStrength, 2);
  expectServerAgrees();
}

TEST_F(EquipmentTest, TheLastStepEmptiesTheForge) {
  stockBag({{kWeapon5, Quality::Green, 14}});
  openFirstInBag();
  tap("Button_UpStar_Equip");
  strengthen("Button_Super_Strength", 15);
  EXPECT_TRUE(shows("Text_MaxLevel"));
  EXPECT_EQ(node("ctr_equip_strength_kz").find("Node_Consume1")->getChildren().size(), 0);
  tap("Button_Super_Strength");
  untilTip("starIsMax");
  expectServerAgrees();
}

TEST_F(EquipmentTest, ABenchedHerosDetailFollowsTheForge) {
  const unsigned heroId = player().getPlayerInfo()->hero_ids[1];
  editRole([&](server::Role& role) {
    role.player().set_hero_ids(1, 0);
    role.hero(heroId).set_equip_slot(_EQUIP_SLOTS::Defence, 0);
  });
  openHero(heroId);
  tap("WeaponBg");
  tap("Button_UpStar_Equip");
  strengthen("Button_Normal_Strength", 1);
  expect("WeaponStrLevel", "+1");

  tap("Panel_Armor");
  tap("Button_Normal_Strength");
  untilTip("equipNull");
  expectServerAgrees();
}

TEST_F(EquipmentTest, AHeroSwitchesSlotsAtTheForgeAndChangesToTheBestPiece) {
  stockBag({{kWeapon1, Quality::Blue}, {kWeapon10}, {kWeapon5, Quality::Blue}});
  openHero();
  tap("ArmorBg");
  EXPECT_FALSE(shows("Button_SellOut_Equip"));
  tap("Button_UpStar_Equip");
  tap("Panel_Weapon");
  tap("Button_CloseEquipStr");
  expect("Label_Name_Equip", server::tables().getItem(kWeapon1)->name);

  tap("Button_Change_Equip");
  expect("changItem0Btn", language("equipChangeButtonFont"));
  tap("changItem0Btn");
  expect("WeaponLevel", "Lv5");

  tap("ArmorBg");
  tap("Button_Change_Equip");
  node("Label_CEquipTips");
  tap("Panel_MainChangeEquip");
  gone("ctr_change_equip_kz");
  expectServerAgrees();
}

TEST_F(EquipmentTest, TheHeirChosenLastInherits) {
  server::tables().common.inherit.str_lv_factor = 2;
  stockBag({{kWeapon5, Quality::Orange, 4}, {kWeapon1, Quality::Blue}, {kWeapon10}, {kWeapon20}});
  openFirstInBag();
  tap("Button_Polish_Equip");
  tap("Inherit_equip2");
  untilTip("inherit_equip_select");
  const auto choose = [this](int index) {
    tap(fmt::format("Inherit_listPanel/KZPublicSlotView[{}]", index));
  };
  choose(2);
  untilTip("inherit_equip_no_select");

  choose(1);
  expect("Inherit_level", ":2");
  choose(0);
  EXPECT_FALSE(shows("Inherit_InfoAdd"));
  choose(0);
  tapRefused(Msg_Equip_Inherit_Req, "Inherit_Btn");
  tapAndSettle("Inherit_Btn");
  tap("Inherit_closeBtn");

  EXPECT_FALSE(shows("StrengthenLevel"));
  for (const KZEquip* piece : player().getEquipInfo()) {
    EXPECT_EQ(piece->getStrength(), piece->getTPID() == kWeapon10 ? 2 : 0);
  }
  expectActivityCounted(_ACTIVE_TASK_TYPE::EquipInherit, 1);
  expectServerAgrees();
}

TEST_F(EquipmentTest, InheritingFromAWornPieceWeakensItsHero) {
  stockBag({{kWeapon10}});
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
  EXPECT_EQ(player().getPlayerFight(), power);
  expectServerAgrees();
}

}  // namespace

// The forge's figure is what the piece's own line shows, now and after the step it offers.
TEST_F(EquipmentTest, TheForgePromisesWhatThePieceShows) {
  const auto lastNumber = [](const std::string& text) {
    return std::stoi(text.substr(text.find_last_of(' ') + 1));
  };
  stockBag({{kWeapon1, Quality::Blue, 1}});
  openFirstInBag();
  const int before = lastNumber(text("List_Property_DE/Label[0]"));
  tap("Button_UpStar_Equip");
  expect("Text_Value", fmt::format("{}: {}", language("attack_key"), before));
  const int promised = std::stoi(text("Text_Addition"));
  EXPECT_GT(promised, 0);

  strengthen("Button_Normal_Strength", 2);
  tap("Button_CloseEquipStr");
  EXPECT_EQ(lastNumber(text("List_Property_DE/Label[0]")), before + promised);
  expectServerAgrees();
}
