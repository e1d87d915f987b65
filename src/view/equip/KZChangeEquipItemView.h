// One piece of the equipment change screen, with its power and all its attribute lines.
#pragma once

#include "model/player/KZEquip.h"
#include "view/equip/KZChangeEquipViewDelegate.h"

enum class _EQUIPITEMTYPE { Worn, Candidate };

class KZChangeEquipItemView : public Node {
 public:
  static KZChangeEquipItemView* create(KZEquip& piece, _EQUIPITEMTYPE type) {
    return make<KZChangeEquipItemView>(piece, type);
  }
  static Size sizeFor(KZEquip& piece);

  KZChangeEquipItemView(KZEquip& piece, _EQUIPITEMTYPE type);

  unsigned getEquipId() const { return m_pieceId; }

  // Only a candidate has a button.
  void setChangeEquipButtonText(const std::string& text);
  void setButtonName(int index);
  void addControlListening(KZChangeEquipViewDelegate* delegate);

 private:
  void addLabels(KZEquip& piece);

  unsigned m_pieceId;
  Button* m_button = nullptr;
  Label* m_caption = nullptr;  // made at the first text
};
