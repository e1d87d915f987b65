// What the bag, the shops and the draw do alike when the player is given something.
#pragma once

#include <string>
#include <vector>

#include "model/config/HeroInfo.h"
#include "model/config/ItemEnums.h"

// Whether the bag for such things has a free place; a full one says so in a tip.
bool checkBagRoom(s_ITEM_MAIN_TYPE::Enum type);

// Adds the heroes to the roster, and shows what became of each.
void receiveHeroes(const std::vector<_HERO_INFO>& heroes);

// A tip such as "Gold+300", with the thing's name from the language table.
void showGainTip(const std::string& nameKey, int amount);
