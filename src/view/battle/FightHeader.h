// Fills the top of a fight, the nodes of "FightHeader.csb" anywhere below `root`.
#pragma once

#include "engine/Prelude.h"

// The player's head and name, and those of the monster when the tables have it.
void showFightHeads(Node* root, unsigned monsterId);

// Both power plates.
void showFightPowers(Node* root, int own, int enemy);

// 0 for an id that the tables lack.
int monsterPower(unsigned monsterId);

// Lets the light on both blood bars blink twice.
void blinkBloodBars(Node* root, float delay, float seconds);
