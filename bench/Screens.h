// The screens that the benchmarks open: how to reach each from the idle hub, and how to go back.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct Screen {
  const char* name;
  std::vector<std::string> before;  // taps from the idle hub to where the screen is opened
  std::string opener;
  std::string shown;               // the node that stands once it has opened
  std::vector<std::string> after;  // taps back to the idle hub
};

inline const std::vector<std::string> kToHero = {"Team_Bg", "HeroSlot20001"};
inline const std::vector<std::string> kFromHero = {"Button_Close_HeroInfo", "Fight_Bg"};

inline std::vector<std::string> then(std::vector<std::string> first,
                                     const std::vector<std::string>& more) {
  first.insert(first.end(), more.begin(), more.end());
  return first;
}

inline const Screen kScreens[] = {
    {"bag", {}, "Knapsack_Bg", "ctr_knaspack_kz", {"Fight_Bg"}},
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
    {"card draw", {"Association_Bg"}, "Button_MainMap_3", "view_draw_kz", {"Close_Button"}},
    {"hero exchange",
     {"Association_Bg", "Button_MainMap_3"},
     "Draw_ExchangeImage",
     "DrawExchangePanel",
     {"Close_Button"}},
};

}  // namespace bench
