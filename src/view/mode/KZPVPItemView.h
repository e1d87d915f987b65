// One grade in the arena's reward list: its badge, name and daily prize.
#pragma once

#include "view/widget/KZViewBase.h"

// The badge's image; empty for a grade that has none.
std::string gradeBadge(unsigned grade);

class KZPVPItemView : public KZViewBase {
 public:
  static KZPVPItemView* create(float width) { return makeAndInit<KZPVPItemView>(width); }
  bool init(float width);

  // A grade without a row in the table shows only its badge.
  void setBattleIcon(unsigned grade);
};
