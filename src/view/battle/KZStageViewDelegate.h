// What the stage choice asks of its controller.
#pragma once

#include <vector>

#include "engine/Prelude.h"

class KZStageItemView;

class KZStageViewDelegate {
 public:
  virtual ~KZStageViewDelegate() = default;

  virtual void setlittleStageDotIsOpen(const std::vector<RefPtr<Sprite>>& dots) = 0;
  virtual void onLittleStageDotTouch(Node* dot) = 0;
  virtual int getItemCount() = 0;
  virtual KZStageItemView* getStageItemView(int index) = 0;
};
