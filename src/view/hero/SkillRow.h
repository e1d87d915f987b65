// The row that describes one skill of a hero, with the price of its next level.
#pragma once

#include "engine/Prelude.h"
#include "model/config/HeroGrowth.h"

// As wide as the area. The caller binds "Skill_addBtn", or hides "Skill_upNode".
Node* makeSkillRow(const growth::HeroSkill& skill, Size area);
