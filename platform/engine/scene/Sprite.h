// A picture in the scene graph, anchored at its middle.
#pragma once

#include <optional>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite : public Node {
 public:
  Sprite();
  // A frame of a loaded sheet, or else a file. A missing one is logged and shows nothing.
  explicit Sprite(const std::string& image);
  explicit Sprite(SpriteFrame* frame);

  // An empty name or a null frame clears the picture.
  void setImage(const std::string& image);
  void setSpriteFrame(SpriteFrame* frame);
  SpriteFrame* getSpriteFrame() const { return m_frame; }
  // Empty when the picture was given as a frame.
  const std::string& getImageName() const { return m_imageName; }

  // A sprite has the size of its picture until it is given one; from then on every picture is
  // stretched to that size, in nine slices when it has borders.
  void setContentSize(Size size) override;
  // Borders to use in place of the picture's own.
  void setSlice(Insets slice) { m_slice = slice; }

  // Mirrors the picture, not the children.
  void setFlippedX(bool flipped) { m_flippedX = flipped; }
  void setFlippedY(bool flipped) { m_flippedY = flipped; }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;
  // Draws any picture as this sprite's own is drawn.
  void drawPicture(Renderer& renderer, const SpriteFrame& frame, const DrawState& state) const;

 private:
  RefPtr<SpriteFrame> m_frame;
  std::string m_imageName;
  std::optional<Insets> m_slice;
  bool m_hasOwnSize = false;
  bool m_flippedX = false;
  bool m_flippedY = false;
};

}  // namespace engine
