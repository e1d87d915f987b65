// The popup that celebrates one result: a rise in quality or level, or something newly gained.
#pragma once

#include "view/widget/KZViewBase.h"

struct SuccessResult {
  std::string target;  // "Hero"; anything else is an item
  std::string action;  // "Quality", "Level" or "Make"
  unsigned id = 0;
  e_QUALITY_TYPE::Enum oldQuality{};
  int oldLevel = 0;  // for "Quality", the level inside the quality
  e_QUALITY_TYPE::Enum newQuality{};
  int newLevel = 0;
  int oldValue = 0;
  int newValue = 0;
};

class KZSuccessView : public KZViewBase {
 public:
  // Both add the popup to the running scene. It hides the wait view once it has opened.
  static KZSuccessView* show(const SuccessResult& result);
  // This one has no OK button: it closes after three seconds.
  static KZSuccessView* showNewHero(const _HERO_INFO& hero, std::function<void()> onClosed);

  bool init();
  void onEnter() override;

  void createHeroUpgradeQualitySuccess(const SuccessResult& result);
  // Also has the popup close by itself after the delay.
  void setCloseCallback(float delay, std::function<void()> callback);

 private:
  void onCloseSucView(TouchEventType type);

  void openBackdrop(e_QUALITY_TYPE::Enum quality);
  void showHero(unsigned heroId);
  void showItem(unsigned itemId);
  void showQualityRise(const SuccessResult& result);
  void showLevelRise(const SuccessResult& result);
  void showMade(const SuccessResult& result);

  std::function<void()> m_closeCallback;
};
