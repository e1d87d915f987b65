// Spaces tiles across a panel as a row of five would be, and centres a shorter row.
#pragma once

#include "view/widget/Decorations.h"

struct TileRow {
  static constexpr int kMostTiles = 5;

  float width;
  int count;

  float step() const {
    return kTileSize.width + (width - kMostTiles * kTileSize.width) / (kMostTiles + 1);
  }
  float centerOf(int index) const { return (width + step() * (2 * index - count + 1)) / 2; }
};
