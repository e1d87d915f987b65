// What the rankings' view and table need from their controller, and what they are given to show.
#pragma once

#include <string>

#include "model/config/GameEnums.h"

class KZRankNodeView;

// The reward of a place; one that earns none has no amount.
struct RankAward {
  std::string icon = "drop_gold.png";
  std::string amount;
};

class KZRankDelegate {
 public:
  virtual ~KZRankDelegate() = default;

  virtual void onTouchRankClassIcon(_RANKING_TYPE::Enum kind) = 0;
  // -1 for the left arrow, 1 for the right.
  virtual void onTouchRandLeftRight(int step) = 0;
  virtual void onTouchHonorShopButton() = 0;
  virtual void onTouchRankGetButton() = 0;
  virtual void onTouchRankCloseButton() = 0;

  // Fills the row; false when there is no such one.
  virtual bool getRankItem(KZRankNodeView* row, int index) = 0;
  virtual int getItemSize() = 0;
};
