// A picture: a region of a texture, which it keeps alive.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"

namespace engine {

class SpriteFrame : public Ref {
 public:
  // The whole texture, one pixel to a design unit.
  explicit SpriteFrame(Texture* texture);

  // Which part of a picture has no transparency, as the sheet tells: the middle lies between the
  // slice's borders.
  enum class Opacity { None, Middle, Whole };

  // `region` and `slice` are in pixels, y from the top; a design unit takes `density` pixels.
  SpriteFrame(Texture* texture, Rect region, Insets slice = {}, float density = 1,
              Opacity opacity = Opacity::None);
  // `region` is in pixels, y from the top; `size` and `slice` are in design units.
  SpriteFrame(Texture* texture, Rect region, Size size, Insets slice, Opacity opacity);

  Texture* getTexture() const { return m_texture; }
  const Rect& getUv() const { return m_uv; }

  // In design units. The slice's borders keep their size when the picture is stretched.
  Size getSize() const { return m_size; }
  const Insets& getSlice() const { return m_slice; }

  // Those of an opaque texture are opaque whatever their sheet says.
  Opacity getOpacity() const { return m_texture->isOpaque() ? Opacity::Whole : m_opacity; }

 private:
  RefPtr<Texture> m_texture;
  Rect m_uv;
  Size m_size;
  Insets m_slice;
  Opacity m_opacity;
};

}  // namespace engine
