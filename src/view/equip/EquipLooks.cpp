/*
 * Builds the small parts that equipment screens share: an image name, coloured attribute labels, a
 * cost tile and a pulse. The two functions that fill a list or holder empty it first, so they can
 * be called again for another piece or cost.
 */
#include "view/equip/EquipLooks.h"

#include "view/hero/HeroLooks.h"
#include "view/widget/KZItemInfoSlotView.h"

std::string getRingBgName(e_QUALITY_TYPE::Enum quality) {
  return "ring_" + qualityWord(quality) + "_quality.png";
}

Label* makeAttributeLabel(const KZEquip& piece, const s_ATTRI_ITEM& line) {
  return makeLabel(piece.getAttriItemShow(line.attri_type, line.item_type, false), 36,
                   KZCommon::getColorWithAttType(line.attri_type));
}

void listAttributes(ListView* list, KZEquip& piece) {
  list->removeAllItems();
  for (const s_ATTRI_ITEM& line : piece.getEquipInfo()->attris) {
    list->addItem(makeAttributeLabel(piece, line));
  }
}

void showCostTile(Node* holder, const NumberPair& cost) {
  const auto [itemId, count] = cost;
  holder->removeAllChildren();
  addAt(holder, KZItemInfoSlotView::createCost(itemId, static_cast<int>(count)), Vec2(),
        kAnchorBottomLeft);
}

IntervalAction* pulseForever(float secondsOut, float secondsIn, uint8_t faintest) {
  // Both halves have a fixed end, so the opacity at the start affects the first fade alone.
  return act::repeatForever(
      act::sequence({act::fadeTo(secondsOut, faintest), act::fadeIn(secondsIn)}));
}
