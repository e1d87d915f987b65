/*
 * Chooses a button's look at each draw from its bright and pressed states. Not being bright
 * outranks being pressed, and a state without a picture of its own falls back to the normal one.
 */
#include "engine/ui/Button.h"

#include "engine/render/ImageCache.h"

namespace engine {
namespace {

constexpr Color4B kPressedShade{190, 190, 190};

// An empty name gives null, so setting one brings back the fallback look.
SpriteFrame* frameOf(const std::string& image) {
  return image.empty() ? nullptr : ImageCache::getInstance()->getImage(image);
}

}  // namespace

Button::Button(const std::string& image, const std::string& pressedImage) {
  setImage(image);
  setPressedImage(pressedImage);
  setTouchEnabled(true);
}

void Button::setPressedImage(const std::string& image) { m_pressedFrame = frameOf(image); }

void Button::setDisabledImage(const std::string& image) { m_disabledFrame = frameOf(image); }

void Button::draw(Renderer& renderer, const DrawState& state) {
  if (!isBright() && m_disabledFrame) return drawPicture(renderer, *m_disabledFrame, state);
  if (!isBright() || !isPressed()) return Widget::draw(renderer, state);
  if (m_pressedFrame) return drawPicture(renderer, *m_pressedFrame, state);
  DrawState shaded = state;
  // Multiplied into a copy of the state, so the button's own tint is kept under the shade.
  shaded.color = state.color * kPressedShade;
  Widget::draw(renderer, shaded);
}

}  // namespace engine
