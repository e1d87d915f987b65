// Answers what the layers beneath ask of the screens.
#pragma once

#include "net/Presenter.h"

// While it lives, it is the presenter, and scene files take their texts from the language table.
class ScreenPresenter : public Presenter {
 public:
  ScreenPresenter();
  ScreenPresenter(const ScreenPresenter&) = delete;
  ScreenPresenter& operator=(const ScreenPresenter&) = delete;
  ~ScreenPresenter() override;

  void showWaitView(bool shown) override;
  void showTip(const std::string& text) override;
  std::string hundredthsText(int hundredths) override;
  std::string attributeNameKey(int attribute) override;
};
