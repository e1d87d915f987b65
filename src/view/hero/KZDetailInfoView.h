// The popup that lists a hero's attributes, those of its equipment included.
#pragma once

#include "view/widget/KZViewBase.h"

class KZDetailInfoView : public KZViewBase {
 public:
  static KZDetailInfoView* create(unsigned heroId) { return makeAndInit<KZDetailInfoView>(heroId); }
  bool init(unsigned heroId);

 private:
  void onSetHeroInfo(unsigned heroId);
};
