// The little that the connection and the models may ask of the screens above them.
#pragma once

#include <string>

class Presenter {
 public:
  // The installed presenter; until there is one, a presenter that shows nothing.
  static Presenter& get();
  // Null removes the installed one.
  static void install(Presenter* presenter);

  virtual ~Presenter() = default;

  virtual void showWaitView(bool /*shown*/) {}
  virtual void showTip(const std::string& /*text*/) {}

  // 1230 as "12.3".
  virtual std::string hundredthsText(int /*hundredths*/) { return {}; }
  // The language key that names an s_ATTRIBUTE_ITEM_TYPE; empty when it has none.
  virtual std::string attributeNameKey(int /*attribute*/) { return {}; }
};
