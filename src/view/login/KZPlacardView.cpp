/*
 * Opens the notice board with a short growing movement and removes it when its button is released.
 */
#include "view/login/KZPlacardView.h"

namespace {

constexpr float kStartScale = 0.1f;
constexpr float kGrowSeconds = 0.3f;

}  // namespace

bool KZPlacardView::init() {
  setName("view_placard_kz");
  if (!loadScene("PlacardLayer.csb")) return false;
  // Run as the last step of the sequence, so the button has no handler until the board is at full
  // size.
  const auto bindButton = [this] {
    onRelease(
        "Button_PlacardOk", [this] { removeFromParent(); }, kCloseSound);
  };
  Node* board = find("Image_PlacardBG");
  board->setScale(kStartScale);
  board->runAction(
      act::sequence({act::easeBackOut(act::scaleTo(kGrowSeconds, 1)), act::call(bindButton)}));
  return true;
}
