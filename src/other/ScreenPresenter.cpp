/*
 * Passes the requests of the lower layers on to the screens' shared helpers, and is registered as
 * the presenter from its constructor to its destructor.
 */
#include "other/ScreenPresenter.h"

#include "other/Shortcuts.h"

ScreenPresenter::ScreenPresenter() {
  install(this);
  // The lookup captures nothing, so it does not depend on this object's lifetime.
  setSceneTextLookup([](const std::string& key) { return language(key); });
}

ScreenPresenter::~ScreenPresenter() { install(nullptr); }

void ScreenPresenter::showWaitView(bool shown) { KZCommon::onShowWaitView(shown); }

void ScreenPresenter::showTip(const std::string& text) { showTipText(text); }

std::string ScreenPresenter::hundredthsText(int hundredths) {
  std::string text;
  KZCommon::setNumToDiffentShow(hundredths, true, text);
  return text;
}

std::string ScreenPresenter::attributeNameKey(int attribute) {
  return KZCommon::getAttString(static_cast<s_ATTRIBUTE_ITEM_TYPE::Enum>(attribute));
}
