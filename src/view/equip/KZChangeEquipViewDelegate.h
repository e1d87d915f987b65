// What the equipment change screen and its list ask of their controller.
#pragma once

#include "engine/Prelude.h"

class KZChangeEquipItemView;

class KZChangeEquipViewDelegate {
 public:
  virtual ~KZChangeEquipViewDelegate() = default;
  virtual void onButtonChangeEquipClick(unsigned pieceId) = 0;
  virtual void onButtonCloseChange() = 0;

  virtual int getItemCount() = 0;
  virtual Size getEquipItemSize(int index) = 0;
  virtual KZChangeEquipItemView* getEquipItem(int index) = 0;
};
