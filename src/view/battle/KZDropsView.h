// A reward that drops in a fight, lies a while and flies to its counter in the hub. It only shows
// what the player has been credited already.
#pragma once

#include "engine/Prelude.h"

struct _DropAwardType {
  enum Enum : int { Equip, Prop, Currency, Exp };
};

class KZDropsView : public Widget {
 public:
  // The id of a currency, or of experience, is its child type.
  static KZDropsView* create(_DropAwardType::Enum kind, unsigned id, int count, Vec2 position,
                             bool jump) {
    return makeAndInit<KZDropsView>(kind, id, count, position, jump);
  }

  bool init(_DropAwardType::Enum kind, unsigned id, int count, Vec2 position, bool jump);

 private:
  void addPicture(unsigned id);
  void getGoalVec2(_DropAwardType::Enum kind, unsigned id);
  void onActionLIstener(Vec2 position, bool jump);
  void land();
  void onClearDrop();
  void onJumpNum(int count);

  _DropAwardType::Enum m_kind = _DropAwardType::Equip;
  int m_count = 0;
  Vec2 m_target;  // in world space
  bool m_collectable = false;
  Sprite* m_shadow = nullptr;
};
