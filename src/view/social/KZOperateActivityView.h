// The popup that advertises what there is to do, a page for each thing, with a button to go there.
#pragma once

#include "view/widget/KZViewBase.h"

class KZOperateActivityView : public KZViewBase {
 public:
  // Takes the player to a feature that is open.
  using Visit = std::function<void(Feature::Enum)>;

  static KZOperateActivityView* create(Visit visit) {
    return makeAndInit<KZOperateActivityView>(std::move(visit));
  }
  bool init(Visit visit);

 private:
  void fillLoginDays();
  void onSelectOperateType(int page);
  void go();
  void close();

  Visit m_visit;
  int m_page = 0;
};
