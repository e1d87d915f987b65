// How the equipment screens picture a piece and list its attributes.
#pragma once

#include "view/widget/Decorations.h"

// The glowing ring behind a piece of that quality.
std::string getRingBgName(e_QUALITY_TYPE::Enum quality);

// One attribute line of a piece, in the colour of its kind.
Label* makeAttributeLabel(const KZEquip& piece, const s_ATTRI_ITEM& line);

// Replaces the list's items by the piece's attribute lines.
void listAttributes(ListView* list, KZEquip& piece);

// Replaces what the holder shows by the tile of a prop that a step costs.
void showCostTile(Node* holder, const NumberPair& cost);

// Fades to that opacity and back, for ever.
IntervalAction* pulseForever(float secondsOut, float secondsIn, uint8_t faintest = 0);
