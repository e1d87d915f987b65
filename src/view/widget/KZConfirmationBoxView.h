// A question with OK and Cancel. It reports the answer and closes itself.
#pragma once

#include "view/widget/KZViewBase.h"

class KZConfirmationBoxView : public KZViewBase {
 public:
  using Callback = std::function<void(bool accepted, Node* box)>;

  // Adds the box to the running scene.
  static KZConfirmationBoxView* create(const std::string& title, const std::string& message,
                                       Callback callback);

  bool init(Size size);
  void setTextShowStr(const std::string& title, const std::string& message);

 private:
  void onButtonOkClick() { answer(true); }
  void onButtonCloseClick() { answer(false); }
  void answer(bool accepted);

  Callback m_callback;
};

// Asks on behalf of a node, and acts on OK unless that node has left the screen meanwhile.
void confirm(Node* asker, const std::string& title, const std::string& message,
             std::function<void()> onAccepted);
