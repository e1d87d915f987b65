// What the card flop reads from its board.
#pragma once

#include <algorithm>

#include "model/player/ItemInfo.h"

// The card that leaves the prize as it is.
inline constexpr int kBlankCard = _CARD_ATTRI_TYPE::Last;
inline constexpr int kCardFlopGuideStep = 66005;

inline bool hasPrize(const _EQUIP_CARD_INFO& board) { return board.equip.config_id != 0; }

inline int turnedCount(const _EQUIP_CARD_INFO& board) {
  const auto faceDown = std::ranges::count(board.cards, _CARD_ATTRI_TYPE::FaceDown);
  return static_cast<int>(std::ssize(board.cards) - faceDown);
}
