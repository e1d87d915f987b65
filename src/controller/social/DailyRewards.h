// What the sign-in calendar, the daily activities and the offers popup do alike.
#pragma once

#include "model/config/GuideRecords.h"
#include "model/player/ItemInfo.h"

// Credits so many of a prop or a currency and shows them; any other kind is left alone.
void receivePropOrCurrency(s_ITEM_MAIN_TYPE::Enum mainType, unsigned id, int count);

// Credits what a chest held, and shows it.
void receiveDrops(const std::vector<_DROP_ITEM_INFO>& drops);

// Shows what a chest may hold.
void previewDrop(unsigned dropId);

// Opens the screen of a feature, as far as that can be done from anywhere.
void visitFeature(_S_FUNCTION_CONFIG::Enum feature);
