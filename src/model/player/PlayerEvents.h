// The custom events that the player's state dispatches, and their user data.
#pragma once

inline constexpr const char* kEquipBagEvent = "refresh_equip_bag_event";
inline constexpr const char* kPropBagEvent = "refresh_props_bag_event";  // bool: items were added
inline constexpr const char* kPrizePackEvent = "get_one_prize_success_event";
inline constexpr const char* kTalentEvent = "hero_talent_have_up_event";
inline constexpr const char* kHeroLevelUpEvent = "fight_hero_level_up";  // std::string: the hero id
inline constexpr const char* kFunctionTipEvent = "main_function_tip_event";  // s_MAIN_FUNCTION_TIP

// The function buttons of the hub.
enum class e_MAIN_FINCTION_BUTTON { Association, Fight, Mine, Team, Knapsack, Smithy, None };

struct s_MAIN_FUNCTION_TIP {
  bool show = false;
  e_MAIN_FINCTION_BUTTON button = e_MAIN_FINCTION_BUTTON::None;
};

// Switches the red point of a function button.
void dispatchFunctionTip(bool show, e_MAIN_FINCTION_BUTTON button);
