// The tile of anything that the game gives or takes. A tap on it explains the thing.
#pragma once

#include <tuple>

#include "engine/Prelude.h"
#include "model/config/ItemEnums.h"

// (main type, id, quality); the id of a currency is its child type.
using ItemIdentity = std::tuple<s_ITEM_MAIN_TYPE::Enum, unsigned, e_QUALITY_TYPE::Enum>;

// The quality that such a thing is shown in: a prop has its own, and none counts as orange.
e_QUALITY_TYPE::Enum shownQuality(const ItemIdentity& item);

class KZItemInfoSlotView : public Widget {
 public:
  static KZItemInfoSlotView* create() { return make<KZItemInfoSlotView>(); }
  // A tile that is filled already.
  static KZItemInfoSlotView* create(s_ITEM_MAIN_TYPE::Enum mainType, unsigned id,
                                    e_QUALITY_TYPE::Enum quality, int count = 1);
  // The tile of a prop that a step costs, with how many are needed and how many the bag holds.
  static KZItemInfoSlotView* createCost(unsigned propId, int need);

  KZItemInfoSlotView();

  void setItemSlotIcon(s_ITEM_MAIN_TYPE::Enum mainType, unsigned id, e_QUALITY_TYPE::Enum quality);
  // A count of one is not shown.
  void setItemSlotNum(int count);
  void setItemSlotNum(int need, int have);

  const ItemIdentity& getItem() const { return m_item; }
  std::string getItemName() const;

 private:
  Sprite* m_icon;
  Sprite* m_qualityFrame;
  Label* m_countText;
  ItemIdentity m_item{};
};
