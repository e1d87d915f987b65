// The one texture that holds the glyphs of every font, size and outline, so that texts batch.
#pragma once

#include <map>
#include <tuple>

#include "engine/core/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/ui/text/Font.h"

namespace engine {

class GlyphAtlas : public Ref {
 public:
  struct Entry {
    Rect area;  // in pixels from the pen; empty for a blank
    Rect uv;
  };

  // Lives for as long as some text holds it.
  static GlyphAtlas* shared();

  GlyphAtlas();

  // Rasterizes the glyph on first use. A full atlas starts afresh on a new texture.
  Entry find(const Glyph& glyph, float pixelSize, float outline);

  // Entries hold for as long as this stays the same.
  Texture* getTexture() const { return m_texture; }

 private:
  // Font, glyph, size and outline.
  using Key = std::tuple<const Font*, unsigned, float, float>;

  Entry add(const GlyphBitmap& bitmap);
  void makeRoom(int width, int height);
  void startAfresh();

  RefPtr<Texture> m_texture;
  std::map<Key, Entry> m_entries;

  // Glyphs are set side by side in rows, from the top.
  int m_x = 0;
  int m_rowTop = 0;
  int m_rowHeight = 0;
};

}  // namespace engine
