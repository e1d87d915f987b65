// The popup that offers to have the team clean out a mining area.
#pragma once

#include "view/widget/KZViewBase.h"

// Together these let a popup show an area's title, a bomb count and the team, while the delegate
// carries out the cleaning. The delegate must be set before a clean button is touched.
class KZGeocachCleanViewDelegate {
 public:
  virtual ~KZGeocachCleanViewDelegate() = default;
  virtual void onTouchCleanButtonView() = 0;
};

class KZGeocachCleanView : public KZViewBase {
 public:
  static KZGeocachCleanView* create(Size size) { return makeAndInit<KZGeocachCleanView>(size); }
  bool init(Size size);

  void setDelegate(KZGeocachCleanViewDelegate* delegate) { m_delegate = delegate; }
  void addListenerUI();

  void setCleanTitle(const std::string& title) { setText("Text_GeoAreaLV_CL", title); }
  // A count of 3 is shown as X3.
  void setCleanBombVal(int count) { setText("Text_BombVal_GEOCL", fmt::format("X{}", count)); }
  // At most five.
  void setCleanTeamView(const std::vector<Node*>& slots);

 private:
  // Leaving the parent may destroy the popup, so a plain pointer to it must not be used
  // afterwards.
  void onCloseTouchGeoCL() { removeFromParent(); }

  KZGeocachCleanViewDelegate* m_delegate = nullptr;
};
