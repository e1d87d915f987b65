// The forge: the piece over the fire, what the next step gives and costs, and the hero's slots.
#pragma once

#include "view/widget/KZViewBase.h"

// Paid in coins, with a chance of failing; or in diamonds.
enum class EQUIP_STRENGTH_TYPE { Normal, Super };

class KZEquipStrengthViewDelegate {
 public:
  virtual ~KZEquipStrengthViewDelegate() = default;
  virtual void onButtonStrengthTouch(EQUIP_STRENGTH_TYPE type) = 0;
  virtual void onTouchStrengthEquipSlot(_EQUIP_SLOTS::Enum slot) = 0;
  virtual void onCloseButtonTouch() = 0;
};

class KZEquipStrengthView : public KZViewBase {
 public:
  // Without a hero there are no slots to choose from.
  bool init(Size size, unsigned heroId);
  void setDelegate(KZEquipStrengthViewDelegate* delegate) { m_delegate = delegate; }
  void addListenerUI();

  // A null piece stands for an empty slot.
  void setHeroEquipSlot(_EQUIP_SLOTS::Enum slot, KZEquip* piece);
  void setSlotAction(_EQUIP_SLOTS::Enum chosen);
  void setStrengthIcon(KZEquip* piece);
  void setStrengthQuality(KZEquip* piece);
  void setStrengthLevel(int level);

  void setConsume(const ItemCosts& costs);
  void setCoinAndSuc(int coins, int diamonds, int chance);
  void setStrengthValue(const std::string& caption, int current, int addition);
  // Grey buttons still report, so that the player is told why.
  void setButtonEnabled(bool enabled);
  void onShowMaxLevel();
  void onclear();

  void setStrengthEffect(bool success);

 private:
  void getViewUI(unsigned heroId);

  KZEquipStrengthViewDelegate* m_delegate = nullptr;
  Node* m_holder = nullptr;
};
