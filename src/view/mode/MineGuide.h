// The tutorial's mining step. A floor is random, so the guide follows what the bombs uncover:
// these name the cell that it is to point at, and move it to the entry that talks about that cell.
#pragma once

#include "other/KZCommon.h"

namespace mineGuide {

// Whether the guide is about to point at the cell for the first bomb; and that cell's name.
bool wantsFirstBomb();
inline constexpr const char* kFirstBombCell = "GeoSlot9999";

// True when the guide has turned to this cell.
bool onBlasted(const _MINE_MAP_INFO& floor, const _MAP_SLOT& slot, Node* cell);
void onKeyDropped(const _MINE_MAP_INFO& floor, Node* cell);
void onExitUnlocked(const _MINE_MAP_INFO& floor, Node* cell);
void onFightStarted();
void onExitTaken();

}  // namespace mineGuide
