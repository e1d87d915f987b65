// The popup that lists the ways to grow stronger, and leads to the place for each.
#pragma once

#include "view/hub/KZMainViewDelegate.h"
#include "view/widget/KZViewBase.h"

// Receives the place that the player picks in the popup declared below. The operation has the same
// signature as KZMainViewDelegate::onSpriteClickTouch, so one controller that implements both
// interfaces can answer the popup and the town map with a single override.
class KZGrowUpGuideViewDelegate {
 public:
  virtual ~KZGrowUpGuideViewDelegate() = default;
  virtual void onSpriteClickTouch(s_MAIN_VIEW_CONTROL::SpriteIcon place) = 0;
};

class KZGrowUpGuideView : public KZViewBase {
 public:
  static constexpr const char* kName = "view_GrowUp_kz";

  bool init(Size size);
  void setGrowUpGuideViewDelegate(KZGrowUpGuideViewDelegate* delegate) { m_delegate = delegate; }
  void bindNotification();
  void setShow(const std::string& headImage, int fightingPower);

 private:
  using Place = s_MAIN_VIEW_CONTROL::SpriteIcon;

  void onButtonCloseClick() { closeCurrentFunView(); }
  void onButtonHeroStarGuideClick() { goTo(Place::Airship); }
  // Two guides may share a destination: both hero guides lead to the Airship, and both the star
  // and quality guides for equipment lead to the Mine.
  void onButtonHeroQualityGuideClick() { goTo(Place::Airship); }
  void onButtonEquipMakeGuideClick() { goTo(Place::Smithy); }
  void onButtonEquipStarGuideClick() { goTo(Place::Mine); }
  void onButtonEquipQualityGuideClick() { goTo(Place::Mine); }
  void goTo(Place place);

  // Null until setGrowUpGuideViewDelegate is called. The view does not delete it, so the delegate
  // must outlive its use here.
  KZGrowUpGuideViewDelegate* m_delegate = nullptr;
};
