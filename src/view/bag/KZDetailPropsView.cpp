/*
 * Loads the popup's scene, wires its buttons to the delegate and adjusts named nodes on request.
 * init has to succeed before a setter is used, since the setters look up nodes of that scene.
 */
#include "view/bag/KZDetailPropsView.h"

bool KZDetailPropsView::init(Size size, KZDetailPropsDelegete* delegate) {
  setName("view_prop_detail_kz");
  Node* root = loadScene("DetailProps.csb", size);
  if (!root) return false;
  root->setName("CreateDetailProps");
  addWidgetListener(delegate);
  return true;
}

void KZDetailPropsView::addWidgetListener(KZDetailPropsDelegete* delegate) {
  // A touch on the background closes the popup just as the close button does. The lambdas keep the
  // bare pointer, so the delegate must outlive them.
  onRelease("Panel_KnapsackTip_Bg", [delegate] { delegate->onCloseTouch(); });
  onRelease("Button_Close_PropsDetail", [delegate] { delegate->onCloseTouch(); });
  onRelease("Button_UseOne", [delegate] { delegate->onUseOneTouch(); });
  onRelease("Button_UseTen", [delegate] { delegate->onUseTenTouch(); });
  onRelease(
      "Button_Sure_KnapsackTip", [this] { onGetRoadTouch(); }, kNoSound);
}

void KZDetailPropsView::setPropQuality(e_QUALITY_TYPE::Enum quality) {
  // A quality above Orange gets Orange's frame, and None hides the sprite altogether.
  setImage("Sprite_Quality_Prop", qualityFrame(std::min(quality, e_QUALITY_TYPE::Orange)))
      ->setVisible(quality != e_QUALITY_TYPE::None);
}

void KZDetailPropsView::setUseButton(bool usable) {
  setShown("Panel_UseProp", usable);
  setShown("Button_Sure_KnapsackTip", !usable);
}

void KZDetailPropsView::setUseOnceBtnMiddle() {
  // Half the panel's width centres the button: 150 in a panel 300 wide.
  find("Button_UseOne")->setPositionX(find("Panel_UseProp")->getContentSize().width / 2);
  setShown("Button_UseTen", false);
}
