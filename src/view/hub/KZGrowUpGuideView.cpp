/*
 * Builds the guide popup from its scene, fills in a head image and fighting power, and binds two
 * ways to close and five guide buttons. init has to succeed first, since the other steps look up
 * nodes of the loaded scene by name.
 */
#include "view/hub/KZGrowUpGuideView.h"

bool KZGrowUpGuideView::init(Size size) {
  setName(kName);
  Node* root = loadScene("GrowUpGuide.csb", size);
  if (!root) return false;
  root->setName("CreateGrowUpGuide");
  return true;
}

void KZGrowUpGuideView::bindNotification() {
  onRelease(
      "MainBgIcon", [this] { onButtonCloseClick(); }, kNoSound);
  onRelease(
      "GrowUpClose_Button", [this] { onButtonCloseClick(); }, kNoSound);
  onRelease(
      "GuideBtn1", [this] { onButtonHeroStarGuideClick(); }, kNoSound);
  onRelease(
      "GuideBtn2", [this] { onButtonHeroQualityGuideClick(); }, kNoSound);
  onRelease(
      "GuideBtn3", [this] { onButtonEquipMakeGuideClick(); }, kNoSound);
  onRelease(
      "GuideBtn4", [this] { onButtonEquipStarGuideClick(); }, kNoSound);
  onRelease(
      "GuideBtn5", [this] { onButtonEquipQualityGuideClick(); }, kNoSound);
}

void KZGrowUpGuideView::setShow(const std::string& headImage, int fightingPower) {
  setImage("HeadIcon", headImage);
  find<GlyphLabel>("FightingNumNode")->setString(std::to_string(fightingPower));
}

// The delegate must be set by now. It is told first, since the removal may destroy the view.
void KZGrowUpGuideView::goTo(Place place) {
  m_delegate->onSpriteClickTouch(place);
  removeFromParent();
}
