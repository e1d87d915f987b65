/*
 * Puts a question box on the running scene, fills in its texts and passes the player's choice to a
 * callback before the box removes itself. Both buttons end in answer(), which tells them apart by
 * its flag. confirm() wraps this for callers that care only about OK.
 */
#include "view/widget/KZConfirmationBoxView.h"

#include "view/widget/Overlay.h"

KZConfirmationBoxView* KZConfirmationBoxView::create(const std::string& title,
                                                     const std::string& message,
                                                     Callback callback) {
  auto* box = makeAndInit<KZConfirmationBoxView>(visibleSize());
  if (!box) return nullptr;
  box->setTextShowStr(title, message);
  box->m_callback = std::move(callback);
  return runningScene()->addChild(box, OverlayOrder::Confirmation);
}

bool KZConfirmationBoxView::init(Size size) {
  Node* root = loadScene("Confirmation_box.csb", size);
  if (!root) return false;
  root->setName("CreateConfirmationBox");
  setName("ConfirmationView");
  onRelease("BoxOK_Button", [this] { onButtonOkClick(); });
  onRelease("BoxCancel_Button", [this] { onButtonCloseClick(); });
  return true;
}

void KZConfirmationBoxView::setTextShowStr(const std::string& title, const std::string& message) {
  setText("BoxTitleText_Label", title);
  setText("BoxMessage_Label", message);
}

void KZConfirmationBoxView::answer(bool accepted) {
  // Runs while the box is still on the scene, so the callback can use the pointer it gets. An
  // empty callback just closes the box.
  if (m_callback) m_callback(accepted, this);
  removeFromParent();
}

void confirm(Node* asker, const std::string& title, const std::string& message,
             std::function<void()> onAccepted) {
  KZConfirmationBoxView::create(
      title, message,
      [asker = WeakPtr<Node>(asker), onAccepted = std::move(onAccepted)](bool accepted, Node*) {
        // The weak pointer does not keep the asker alive, so it is tested before use.
        if (accepted && asker && asker->isRunning()) onAccepted();
      });
}
