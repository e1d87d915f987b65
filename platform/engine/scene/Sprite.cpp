/*
 * Draws a frame over a node's box. setImage() looks a name up in the image cache and goes through
 * setSpriteFrame(), which also sizes the node until it has a size of its own. draw() hands the
 * frame to drawPicture(), which settles slices and flips.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/ImageCache.h"
#include "engine/render/Renderer.h"

namespace engine {

Sprite::Sprite() { setAnchorPoint(kAnchorMiddle); }

Sprite::Sprite(const std::string& image) : Sprite() { setImage(image); }

Sprite::Sprite(SpriteFrame* frame) : Sprite() { setSpriteFrame(frame); }

void Sprite::setImage(const std::string& image) {
  // Copied first, since the argument may be the reference from getImageName(), which
  // setSpriteFrame() clears.
  std::string name = image;
  setSpriteFrame(name.empty() ? nullptr : ImageCache::getInstance()->getImage(name));
  m_imageName = std::move(name);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  m_frame = frame;
  m_imageName.clear();
  // Node's version, because the override here would mark the size as the sprite's own.
  if (!m_hasOwnSize) Node::setContentSize(frame ? frame->getSize() : Size());
}

void Sprite::setContentSize(Size size) {
  m_hasOwnSize = true;
  Node::setContentSize(size);
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
  if (m_frame) drawPicture(renderer, *m_frame, state);
}

void Sprite::drawPicture(Renderer& renderer, const SpriteFrame& frame,
                         const DrawState& state) const {
  const Size size = getContentSize();
  const Insets& slice = m_slice ? *m_slice : frame.getSlice();
  if (!m_flippedX && !m_flippedY) return renderer.drawFrame(frame, {{}, size}, slice, state);
  DrawState mirrored = state;
  // Turns x into width - x: at a width of 100, 30 lands on 70 and the picture stays within its
  // box.
  if (m_flippedX) mirrored.transform = mirrored.transform * Transform{-1, 0, 0, 1, size.width, 0};
  if (m_flippedY) mirrored.transform = mirrored.transform * Transform{1, 0, 0, -1, 0, size.height};
  renderer.drawFrame(frame, {{}, size}, slice, mirrored);
}

}  // namespace engine
