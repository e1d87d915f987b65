// Raises a piece's strengthening, a level at a time, for props and either coins or diamonds.
#pragma once

#include "view/equip/KZEquipStrengthView.h"

class KZEquipStrengthController : public Node, public KZEquipStrengthViewDelegate {
 public:
  // "refresh_equip_detailinfo_event" carries the slot whose piece is now on show, or this.
  static constexpr int kSamePiece = _EQUIP_SLOTS::kCount;

  static KZEquipStrengthController* create(Size size, KZEquip* piece, unsigned heroId) {
    return makeAndInit<KZEquipStrengthController>(size, piece, heroId);
  }
  bool init(Size size, KZEquip* piece, unsigned heroId);

 private:
  void onButtonStrengthTouch(EQUIP_STRENGTH_TYPE type) override;
  void onTouchStrengthEquipSlot(_EQUIP_SLOTS::Enum slot) override;
  void onCloseButtonTouch() override { removeFromParent(); }

  void setHeroEquipSlot(_EQUIP_SLOTS::Enum slot);
  void onSetShowView();
  void showNextStep();
  void onStrengthened(const s_EQUIP_INFO& grown);
  void onStrengthFight() { onSetShowView(); }

  static const char* getAttributeString(_EQUIP_SLOTS::Enum slot);
  // The slot's attribute of the piece as it stands, and at another strengthening level.
  int getNowAttributeValue() const;
  int valueAt(int strength) const;
  // The step from that level to the next; null when there is none.
  const s_EQUIP_STRENGTH_CONFIG* stepFrom(int strength) const;

  KZEquipStrengthView* m_view = nullptr;
  unsigned m_heroId = 0;
  RefPtr<KZEquip> m_piece;  // null while an empty slot is chosen
  _EQUIP_SLOTS::Enum m_slot{};
  const s_EQUIP_STRENGTH_CONFIG* m_step = nullptr;
  EQUIP_STRENGTH_TYPE m_requested{};
  bool m_ready = false;
};
