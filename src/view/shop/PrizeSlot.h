// The tile of a drawn prize.
#pragma once

#include "model/player/ItemInfo.h"
#include "view/widget/KZKnapsackSlotView.h"

// A hero that would improve the roster is marked as new. Null for a prize that the tables lack.
KZKnapsackSlotView* makePrizeSlot(const s_ITEM_DATA& prize);
