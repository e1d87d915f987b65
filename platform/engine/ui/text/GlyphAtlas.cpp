/*
 * Packs rasterized glyphs into one square texture and remembers where each lies. On a miss, find
 * rasterizes the glyph, and add gives it the next place in the current row and uploads it. When
 * the rows run out, the texture is replaced and its entries are forgotten, so a caller gathering
 * several entries must check that getTexture has not changed meanwhile.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kSide = 2048;
constexpr int kChannels = 4;
// Blank texels round each glyph, for its edges to be filtered against.
constexpr int kMargin = 1;
// Sizes that differ by less look the same, and share their glyphs.
constexpr float kSizeStep = 0.25f;

// Rounds up, so 20.1 becomes 20.25 and a thin outline never turns into none.
float toStep(float pixels) { return std::ceil(pixels / kSizeStep) * kSizeStep; }

std::vector<uint8_t> whiteWithMargin(const GlyphBitmap& bitmap, int width, int height) {
  std::vector<uint8_t> pixels(width * height * kChannels);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      std::fill_n(&pixels[((y + kMargin) * width + x + kMargin) * kChannels], kChannels,
                  bitmap.coverage[y * bitmap.width + x]);
    }
  }
  return pixels;
}

}  // namespace

GlyphAtlas* GlyphAtlas::shared() {
  static WeakPtr<GlyphAtlas> atlas;
  if (!atlas) atlas = make<GlyphAtlas>();
  return atlas;
}

GlyphAtlas::GlyphAtlas() { startAfresh(); }

GlyphAtlas::Entry GlyphAtlas::find(const Glyph& glyph, float pixelSize, float outline) {
  pixelSize = toStep(pixelSize);
  outline = toStep(outline);
  const Key key{glyph.font, glyph.index, pixelSize, outline};
  if (const auto known = m_entries.find(key); known != m_entries.end()) return known->second;
  const Entry entry = add(glyph.font->rasterize(glyph.index, pixelSize, outline));
  // Stored only after add returns, since add may clear the map for a new texture.
  return m_entries[key] = entry;
}

GlyphAtlas::Entry GlyphAtlas::add(const GlyphBitmap& bitmap) {
  const int width = bitmap.width + 2 * kMargin;
  const int height = bitmap.height + 2 * kMargin;
  // Checked before making room, so that a glyph too large for any texture does not empty the
  // atlas.
  if (bitmap.coverage.empty() || width > kSide || height > kSide) return {};

  makeRoom(width, height);
  m_texture->update(m_x, m_rowTop, width, height, whiteWithMargin(bitmap, width, height).data());
  const Rect uv(Vec2(m_x, m_rowTop) / kSide, Size(width, height) / kSide);
  m_x += width;
  m_rowHeight = std::max(m_rowHeight, height);

  constexpr float kColumn = 1.f / Font::kOversampling;
  // The bottom left corner with its margin: a top of 10 and 12 rows give 10 + 1 - 14 = -3.
  const Vec2 origin((bitmap.left - kMargin) * kColumn, bitmap.top + kMargin - height);
  return {{origin, {width * kColumn, height}}, uv};
}

void GlyphAtlas::makeRoom(int width, int height) {
  if (m_x + width > kSide) {
    // The next row starts below the tallest glyph of this one.
    m_rowTop += std::exchange(m_rowHeight, 0);
    m_x = 0;
  }
  if (m_rowTop + height > kSide) startAfresh();
}

void GlyphAtlas::startAfresh() {
  if (m_texture) {
    // What has been drawn in this frame still needs the old texture.
    m_texture->retain();
    m_texture->autorelease();
  }
  m_texture = make<Texture>(kSide, kSide);
  m_entries.clear();
  m_x = m_rowTop = m_rowHeight = 0;
}

}  // namespace engine
