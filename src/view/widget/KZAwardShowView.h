// The panel that shows, for three seconds, what the player has just been given.
#pragma once

#include "engine/Prelude.h"
#include "model/player/ItemInfo.h"

class KZAwardShowView : public Node {
 public:
  // Takes the place of the panel on the running scene. An empty list shows nothing and gives null.
  static KZAwardShowView* create(const AwardList& awards, float delay = 0);

  bool init();

 private:
  void setAwardSlot(const AwardList& awards, float delay);
  void onClickCloseAward() { removeFromParent(); }

  Node* m_background = nullptr;
  Node* m_cutLine = nullptr;
};
