// The terms of inheritance and of the card flop, which the game and its server both work out.
#pragma once

#include "model/config/EquipInfo.h"

struct InheritTerms {
  ItemChildType::Enum currency = ItemChildType::Coin;
  int cost = 0;
  int strength = 0;  // what the heir ends up with
};

// Whether the heir, a piece of the giver's kind, may take over its strengthening.
bool canInherit(const s_EQUIP_INFO& giver, const s_EQUIP_INFO& heir);
InheritTerms inheritTerms(const s_EQUIP_INFO& giver, const s_EQUIP_INFO& heir);

// The coins for turning a board's n-th card, counted from 1, with the story at that stage.
int cardPrice(unsigned taskLevel, int nth);
