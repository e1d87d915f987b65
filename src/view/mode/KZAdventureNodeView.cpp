/*
 * Fills the named nodes of an adventure card and hands its touches to the delegate along with the
 * copy type the card was given. init must succeed before addListenerUI or setImageName, since it
 * finds the panel both of them use.
 */
#include "view/mode/KZAdventureNodeView.h"

namespace {

constexpr const char* kPictures = "res/UiResource/gamecopy/";
constexpr float kLetterSpacing = 5;

}  // namespace

bool KZAdventureNodeView::init(Size size) {
  if (!loadScene("AdventureNode.csb", size)) return false;
  m_panel = find<Widget>("Panel_AdventureNode");
  find<Label>("Text_AdventureSpecial")->setLetterSpacing(kLetterSpacing);
  return true;
}

// The enter button has no handler: it lets its touches through to the card.
void KZAdventureNodeView::addListenerUI() {
  // Both handlers read m_type when touched, so the copy type may be set after the binding.
  onRelease(
      "Button_AddAdventureItem", [this] { m_delegate->onAdvLaveAddTouch(m_type); }, kNoSound);
  m_panel->onRelease([this] { onTouchAdvNodeBg(); });
}

// The base call is qualified because the one-argument setImage of this class hides it.
void KZAdventureNodeView::setImage(const std::string& file) {
  KZViewBase::setImage("Image_AdventureIcon", kPictures + file);
}

void KZAdventureNodeView::setProduct(const std::string& file) {
  KZViewBase::setImage("Sprite_AdvNodeDesc", kPictures + file);
}

void KZAdventureNodeView::setLaveVal(int challenges, Color4B color) {
  setText("Text_AdventureLaveVal", std::to_string(challenges), color);
}
