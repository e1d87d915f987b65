// The popup that describes one prop of the bag, with the buttons that use it.
#pragma once

#include "view/bag/KZDetailPropsDelegete.h"
#include "view/widget/KZViewBase.h"

// Holds no prop data, as the setters write straight into the scene's nodes. Whoever shows another
// prop in the same popup has to set each value again.
class KZDetailPropsView : public KZViewBase {
 public:
  static KZDetailPropsView* create(Size size, KZDetailPropsDelegete* delegate) {
    return makeAndInit<KZDetailPropsView>(size, delegate);
  }
  // The delegate is kept in the touch callbacks and not in a field, so it cannot be exchanged
  // later.
  bool init(Size size, KZDetailPropsDelegete* delegate);

  void setPropIcon(const std::string& frameName) { setImage("Sprite_PropIcon", frameName); }
  void setPropQuality(e_QUALITY_TYPE::Enum quality);
  void setPropName(const std::string& name) { setText("Label_Name_Props", name); }
  void setPropDesc(const std::string& text) { setText("Label_Descript_Props", text); }
  void setPropCount(int count) { setText("Label_Count_Props", count); }
  void setUseButton(bool usable);
  // No setter here shows the hidden button again, so a popup switched to single use stays that
  // way.
  void setUseOnceBtnMiddle();

 private:
  void addWidgetListener(KZDetailPropsDelegete* delegate);
  void onGetRoadTouch() { showTip("developFunction"); }
};
