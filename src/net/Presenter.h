// The little that the connection and the models may ask of the screens above them.
#pragma once

class Presenter {
 public:
  // The installed presenter; until there is one, a presenter that shows nothing.
  static Presenter& get();
  // Null removes the installed one.
  static void install(Presenter* presenter);

  virtual ~Presenter() = default;

  virtual void showWaitView(bool /*shown*/) {}
};
