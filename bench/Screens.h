// The screens that the benchmarks open: how to reach each from the idle hub, and how to go back.
#pragma once

#include <string>
#include <vector>

namespace bench {

// Used in the order before, opener, shown, after: openScreen and standOn tap their way in, wait
// for the `shown` node and tap their way back. One driver goes on from row to row, and openScreen
// plays each row ten times, so `after` has to end where the next `before` can begin. Rows are
// filled by position, here and in bench/window, so a new field belongs at the end.
struct Screen {
  // Only the pointer is copied with a row, so it must point to a literal or something else that
  // lasts. Names should differ, since bench/window picks screens by them.
  const char* name;
  std::vector<std::string> before;  // taps from the idle hub to where the screen is opened
  // The one tap that openScreen times. The taps in `before` are made while its timing is paused,
  // so a slow step on the way does not count against this screen.
  std::string opener;
  // It should not be standing before the opener is tapped, or waiting for it would tell nothing
  // about the opening. Two rows may share a node, as "equipment" and "piece in the bag" do, since
  // each is played by itself.
  std::string shown;               // the node that stands once it has opened
  // Has to undo the steps of `before` as well as the opener, innermost first: "sign-in package"
  // closes the package and then the sign-in screen under it.
  std::vector<std::string> after;  // taps back to the idle hub
};

// Joins two lists of taps in order: {A} and {B, C} give {A, B, C}. `first` is taken by value, so
// the shared paths below can be extended without being changed.
inline std::vector<std::string> then(std::vector<std::string> first,
                                     const std::vector<std::string>& more) {
  // A vector may not insert a range of itself, but `first` is a copy, so even then(kTown, kTown)
  // would work.
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

// The hub's own popups open over the town, as do the town's places.
inline const std::vector<std::string> kTown = {"Association_Bg"};
// Must stay below kTown: these variables are constructed in the order in which they are defined,
// and a path built from a later one would read it before it exists. The same rule lets kRegistered
// in ScreenOpening.cpp walk kScreens during start-up.
inline const std::vector<std::string> kToJourneys = then(kTown, {"Button_MainMap_14"});
// The "hero detail" row makes the same two taps, the second as its opener, so a change to either
// belongs in both places.
inline const std::vector<std::string> kToHero = {"Team_Bg", "HeroSlot20001"};
// Starts from the bare hero detail. A row that opened a panel over it closes that first, hence
// then({...}, kFromHero) in the rows below.
inline const std::vector<std::string> kFromHero = {"Button_Close_HeroInfo", "Fight_Bg"};
// Comes to Team_Bg, HeroSlot20001, WeaponBg.
inline const std::vector<std::string> kToWeapon = then(kToHero, {"WeaponBg"});
// The way back runs from the inside out, so the added step goes in front here, where kToWeapon has
// it last. "changing a piece" returns by kFromHero instead, without the tap on
// Button_Close_EquipDetail.
inline const std::vector<std::string> kFromWeapon = then({"Button_Close_EquipDetail"}, kFromHero);
// "stage strip" makes the same two taps with the second as its opener, and "chapter map" goes one
// step further by adding stageBtn2.
inline const std::vector<std::string> kToStages = {"Fight_Bg", "nomal_btn_now"};
// Another screen in the content panel takes the stages' maps away.
inline const std::vector<std::string> kFromStages = {"Team_Bg", "Fight_Bg"};

// Each of these opens and closes again as often as need be: none spends anything.
inline const Screen kScreens[] = {
    // The hub
    {"town journeys", kTown, "Button_MainMap_14", "Panel_AdvCopySelect", {"Panel_AdvCopySelect"}},
    {"profile", kTown, "PlayerHead_Icon", "SystemView", {"BtnClose"}},
    {"grow-up guide", kTown, "GrowUpGuidePanel", "view_GrowUp_kz", {"GrowUpClose_Button"}},
    {"mail", kTown, "gameEmail_Button", "view_mail_kz", {"Mail_Close_Button"}},
    {"chat", kTown, "Chat_Button", "view_chat_kz", {"Chat_Closebtn"}},
    {"friends", kTown, "Friend_Button", "view_friend_system_kz", {"Button_CloseFriend"}},
    {"sign-in", kTown, "Sign_Button", "view_sign_kz", {"Sign_close_Button"}},
    {"sign-in package",
     then(kTown, {"Sign_Button"}),
     "Sign_packeage4",
     "ItemPack_package",
     {"ItemPack_closeBtn", "Sign_close_Button"}},
    {"daily tasks", kTown, "everydaytask_Button", "view_activity_kz", {"Activity_close_Button"}},
    {"events", kTown, "Activity_Button", "view_operate_act_kz", {"OperAc_closeBtn"}},
    {"rankings", kTown, "GameRankList_Button", "view_rank_kz", {"Button_CloseRankBtn"}},
    // The town's places
    {"adventures", kToJourneys, "Image_MainAdvEnter", "ctr_adventure_kz", {"Fight_Bg"}},
    {"adventure map",
     then(kToJourneys, {"Image_MainAdvEnter"}),
     "adventureClassItem1",
     "view_adventure_copy_kz",
     {"Fight_Bg"}},
    {"adventure boss",
     then(kToJourneys, {"Image_MainAdvEnter", "adventureClassItem1"}),
     "GameCopyBadge0",
     "view_boss_info_kz",
     {"Button_BossInfoClose", "Fight_Bg"}},
    {"expedition", kToJourneys, "Image_MainExpEnter", "ctr_expedition_kz", {"Fight_Bg"}},
    {"expedition team",
     then(kToJourneys, {"Image_MainExpEnter"}),
     "Button_BossInfoRight",
     "view_expedition_team_kz",
     {"Button_CloseBookTeam", "Fight_Bg"}},
    {"arena", kTown, "Button_MainMap_11", "view_pvp_kz", {"PVP_CloseBtn"}},
    {"arena rewards",
     then(kTown, {"Button_MainMap_11"}),
     "Reward_btn",
     "Close_btn",
     {"Close_btn", "PVP_CloseBtn"}},
    {"black market", kTown, "Button_MainMap_12", "view_new_shop_kz", {"Shop_closeBtn"}},
    {"purchase",
     then(kTown, {"Button_MainMap_12"}),
     "KZShopItemView",
     "ShopGoods_Yes",
     {"ShopGoods_No", "Shop_closeBtn"}},
    {"card draw", kTown, "Button_MainMap_3", "view_draw_kz", {"Close_Button"}},
    {"hero exchange",
     then(kTown, {"Button_MainMap_3"}),
     "Draw_ExchangeImage",
     "DrawExchangePanel",
     {"Close_Button"}},
    // The idle fight and its stages
    {"stage strip", {"Fight_Bg"}, "nomal_btn_now", "stageBtn2", kFromStages},
    {"world map", kToStages, "stageBtn2", "statgeItem0", kFromStages},
    {"chapter map", then(kToStages, {"stageBtn2"}), "statgeItem0", "litterstageCsb", kFromStages},
    // The heroes
    {"line-up", {}, "Team_Bg", "view_hero_embattle_kz", {"Fight_Bg"}},
    {"hero detail", {"Team_Bg"}, "HeroSlot20001", "view_hero_info_kz", kFromHero},
    {"level-up panel", kToHero, "Button_Up_Level", "HeroLevelUpgradeView",
     then({"Button_CloseUpLevel"}, kFromHero)},
    {"attribute detail", kToHero, "DetailHero_Icon", "DetailInfoView",
     then({"Button_SureDetailInfo"}, kFromHero)},
    {"stars and quality", kToHero, "Button_Up_Quality", "view_hero_strength_kz",
     then({"ButtonCloseStrengthen"}, kFromHero)},
    {"talents", kToHero, "Button_Up_Talent", "view_hero_talent_kz",
     then({"talent_close_btn"}, kFromHero)},
    // The equipment
    {"equipment", kToHero, "WeaponBg", "view_equip_detail_kz", kFromWeapon},
    {"strengthening", kToWeapon, "Button_UpStar_Equip", "view_equip_strength_kz",
     then({"Button_CloseEquipStr"}, kFromWeapon)},
    {"equipment quality", kToWeapon, "Button_UpQuality_Equip", "view_equip_upquality_kz",
     then({"Button_CloseUpQuality"}, kFromWeapon)},
    {"changing a piece", kToWeapon, "Button_Change_Equip", "ChangeEquipView",
     then({"Button_CloseCEquip"}, kFromHero)},
    {"card table", {}, "Smithy_Bg", "view_equip_gambling_kz", {"Fight_Bg"}},
    // The bag
    {"bag", {}, "Knapsack_Bg", "ctr_knaspack_kz", {"Fight_Bg"}},
    {"bag items", {"Knapsack_Bg"}, "Props_Button", "BagProp4", {"Fight_Bg"}},
    {"bag prizes", {"Knapsack_Bg"}, "Reward_Button", "AllReceive_Button", {"Fight_Bg"}},
    {"bag filter",
     {"Knapsack_Bg"},
     "Screen_Button",
     "ScreenClose_Button",
     {"ScreenClose_Button", "Fight_Bg"}},
    {"quick sale",
     {"Knapsack_Bg"},
     "Sale_Button",
     "SaleClose1_Button",
     {"SaleClose1_Button", "Fight_Bg"}},
    {"bigger bag",
     {"Knapsack_Bg"},
     "Image_AddNumBtn",
     "Button_AddBagNo",
     {"Button_AddBagNo", "Fight_Bg"}},
    {"item detail",
     {"Knapsack_Bg", "Props_Button"},
     "BagProp4",
     "view_prop_detail_kz",
     {"Button_Close_PropsDetail", "Fight_Bg"}},
    {"piece in the bag",
     {"Knapsack_Bg"},
     "BagEquip0",
     "view_equip_detail_kz",
     {"Button_Close_EquipDetail", "Fight_Bg"}},
    // The mines
    {"mines", {}, "Mine_Bg", "view_geocach_info_kz", {"Fight_Bg"}},
    {"clean-out",
     {"Mine_Bg"},
     "Button_CleanOutGeoCopy",
     "view_geocach_clean_kz",
     {"Button_CloseGeoClean", "Fight_Bg"}},
    {"mine floor",
     {"Mine_Bg", "Image_LevelHigh"},
     "Button_EnterGeoCopy",
     "view_geocach_map_kz",
     {"Button_CloseGeoMap", "Fight_Bg"}},
    {"mine reset",
     {"Mine_Bg"},
     "Button_ResetGeoMap3",
     "ConfirmationView",
     {"BoxCancel_Button", "Fight_Bg"}},
};

}  // namespace bench
