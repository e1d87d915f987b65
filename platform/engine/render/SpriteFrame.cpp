/*
 * Turns a pixel region of a texture into a picture, with UVs as shares of the whole texture; every
 * constructor ends in the last one, which works them out.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

SpriteFrame::SpriteFrame(Texture* texture)
    : SpriteFrame(texture, {{}, {texture->getWidth(), texture->getHeight()}}) {}

// At density 2 a region 100 pixels wide becomes 50 units, and a border of 10 becomes 5.
SpriteFrame::SpriteFrame(Texture* texture, Rect region, Insets slice, float density,
                         Opacity opacity)
    : SpriteFrame(texture, region, region.size / density,
                  {slice.left / density, slice.top / density, slice.right / density,
                   slice.bottom / density},
                  opacity) {}

SpriteFrame::SpriteFrame(Texture* texture, Rect region, Size size, Insets slice, Opacity opacity)
    : m_texture(texture), m_size(size), m_slice(slice), m_opacity(opacity) {
  const Size whole(texture->getWidth(), texture->getHeight());
  m_uv = {region.minX() / whole.width, region.minY() / whole.height,
          region.size.width / whole.width, region.size.height / whole.height};
}

}  // namespace engine
