// The small pictures and labels that screens build in code.
#pragma once

#include "other/KZCommon.h"

// Item, hero and currency tiles.
inline constexpr Size kTileSize{160, 160};

// Adds a node with its anchor at a place in its parent, and returns it.
template <class T>
T* addAt(Node* parent, T* child, Vec2 position, Vec2 anchor = kAnchorMiddle, int zOrder = 0) {
  if (!child) return nullptr;
  child->setAnchorPoint(anchor);
  child->setPosition(position);
  return parent->addChild(child, zOrder);
}

// A label in the game's font, with a black outline of that width.
Label* makeLabel(std::string text, float size, Color4B color = kWhite, float outline = 0);

// A sprite that stretches every picture it is given to the size of a tile.
Sprite* makeTileSprite(const std::string& image = {});

// The frame round a tile of that quality; empty for anything but a quality.
std::string qualityFrame(e_QUALITY_TYPE::Enum quality);

// A sprite that shows "prefix_1.png" to "prefix_<count>.png": for ever, or once before it goes.
Sprite* makeLoopingEffect(const std::string& prefix, int count, float secondsPerFrame);
Sprite* makeOneShotEffect(const std::string& prefix, int count, float secondsPerFrame);

// Gives a tile the shimmer of the top quality, or takes it away from one of any other.
void showQualityFlash(Node* tile, e_QUALITY_TYPE::Enum quality, int zOrder = 0);

// Puts the red dot that says "something to do here" on a node's top right corner, or removes it.
void showRedDot(Node* node, bool shown);

// Turns for ever, clockwise for a positive time.
IntervalAction* spinForever(float secondsPerTurn);
