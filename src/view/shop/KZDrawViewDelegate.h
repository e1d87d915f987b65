// What the draw screen reports.
#pragma once

class KZDrawViewDelegate {
 public:
  virtual ~KZDrawViewDelegate() = default;

  virtual void onButtonGoldDrawTouch() = 0;
  virtual void onButtonDiamondDrawTouch() = 0;
  virtual void onButtonDiamondTenDrawTouch() = 0;
  virtual void onButtonCloseTouch() = 0;

  // The reveal has come to a new hero, and waits until the view's onCloseCallback().
  virtual void onShowNewHeroEffect(unsigned heroId) = 0;
  // The player is done with the prizes on show.
  virtual void onButtonShowAnimation(bool drawAgain) = 0;

  virtual void onButtonRereshTouch() = 0;
  virtual void onButtonExchangeTouch() = 0;
};
