// The tile with a turning glow, for prizes and for the pieces on the equipment screens.
#pragma once

#include "engine/Prelude.h"
#include "model/config/ItemEnums.h"

enum class e_ITEM_TYPE { None, Equip, Prop, Hero };

class KZKnapsackSlotView : public Widget {
 public:
  static KZKnapsackSlotView* create() { return makeAndInit<KZKnapsackSlotView>(); }
  bool init();

  void setSlotItemType(e_ITEM_TYPE type) { m_itemType = type; }
  void setSlotItemID(int id) { m_itemId = id; }
  void setUserId(int id) { m_userId = id; }

  void setSlotItemIcon(const std::string& frameName);
  // These two need the item type.
  void SetSlotItemLevelOrName(const std::string& text);
  void setSlotStrengOrOverlayNum(int number);
  void setSlotItemQuality(e_QUALITY_TYPE::Enum quality);
  // Needs the quality.
  void setSlotItemIsOpenQualityEffect(bool open);
  void setSlotItemIsOpenNewIcon(bool open);
  void setSlotItemIsOpenHeroOccIcon(bool show, const std::string& frameName);
  void isShowIsSelectedState(bool selected);

  // Owners read these, and restyle the widgets.
  e_ITEM_TYPE m_itemType = e_ITEM_TYPE::None;
  e_QUALITY_TYPE::Enum m_quality = e_QUALITY_TYPE::None;
  int m_itemId = 0;
  int m_userId = 0;
  Sprite* m_icon = nullptr;
  Sprite* m_qualityFrame = nullptr;
  Sprite* m_glow = nullptr;
  Sprite* m_newMark = nullptr;
  Sprite* m_occupationIcon = nullptr;
  Sprite* m_selectedFrame = nullptr;
  Sprite* m_lockMark = nullptr;
  Sprite* m_numberBackground = nullptr;
  Label* m_numberText = nullptr;
  Label* m_levelText = nullptr;

 private:
  template <class T>
  bool findHidden(T*& widget, std::string_view name);
};
