// How the hero screens picture a hero's quality, stars, figure and attributes.
#pragma once

#include "view/battle/KZHeroSkeleton.h"
#include "view/widget/Decorations.h"

// The top quality has no pictures of its own: it wears the orange ones, and an effect.
inline e_QUALITY_TYPE::Enum picturedQuality(e_QUALITY_TYPE::Enum quality) {
  return std::min(quality, e_QUALITY_TYPE::Orange);
}

inline std::string qualityWord(e_QUALITY_TYPE::Enum quality) {
  return e_QUALITY_TYPE::getString(picturedQuality(quality));
}

inline std::string pedestalImage(e_QUALITY_TYPE::Enum quality) {
  return qualityWord(quality) + "_quality_item.png";
}

// Its own and that of what it wears.
inline int totalAttribute(const KZHero& hero, s_ATTRIBUTE_ITEM_TYPE::Enum attribute) {
  return stats::add(hero.m_attributes[attribute], hero.m_equipAttributes[attribute]);
}

// A row of that many stars; empty for none.
std::string getStarLvIcon(int stars);

// Stands the hero on the holder's origin, facing the player. Null for a hero without a figure.
KZHeroSkeleton* addStandingFigure(Node* holder, unsigned heroId);

// The red dot that says "something to do here", centred on the node's top right corner, once; or
// none.
void showCornerTip(Node* node, const std::string& name, bool shown);

// The column of light round a figure that has just grown.
void playAdvanceEffect(Node* holder, float y, int zOrder = 0);
