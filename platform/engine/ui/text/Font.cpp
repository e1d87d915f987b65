/*
 * Opens each font file once through FreeType, measures glyphs in font sizes and renders them to
 * coverage bitmaps. Fonts live in one map until exit, so references from Font::get stay good.
 * glyphFor may answer with a glyph of the fallback font, so kerning and rasterizing must go
 * through the glyph's own font pointer.
 */
#include "engine/ui/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {

constexpr const char* kFallbackFont = "res/fallback.ttf";

// FreeType counts lengths in 64ths of a pixel, and factors in 65536ths.
constexpr float kSubpixels = 64;
constexpr FT_Fixed kOne = 0x10000;

struct Library {
  Library() {
    FT_Init_FreeType(&handle);
    FT_Stroker_New(handle, &stroker);
  }
  ~Library() {
    // Fonts close their faces through FreeType, so they must go before the library; left alone,
    // the map would outlive this body.
    fontsByPath.clear();
    FT_Stroker_Done(stroker);
    FT_Done_FreeType(handle);
  }

  FT_Library handle = nullptr;
  FT_Stroker stroker = nullptr;
  std::map<std::string, Font> fontsByPath;
};

Library& library() {
  static Library instance;
  return instance;
}

GlyphBitmap copyOf(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& source = glyph.bitmap;
  GlyphBitmap bitmap{glyph.left, glyph.top, static_cast<int>(source.width),
                     static_cast<int>(source.rows)};
  for (int y = 0; y < bitmap.height; ++y) {
    const uint8_t* row = source.buffer + y * source.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
  }
  return bitmap;
}

}  // namespace

Font& Font::get(const std::string& fileName) {
  if (fileName.empty()) return get(kFallbackFont);
  const std::string path = FileUtils::getInstance()->fullPath(fileName);
  // A file that fails to load keeps its entry with a null face, so it is not opened again.
  Font& font = library().fontsByPath.try_emplace(path, path).first->second;
  if (font.m_face) return font;
  logMissing("font", fileName);
  return fileName == kFallbackFont ? font : get(kFallbackFont);
}

Font::Font(const std::string& path) {
  if (FT_New_Face(library().handle, path.c_str(), 0, &m_face) != 0) m_face = nullptr;
  // Bitmap-only faces are turned down: measuring divides by the em size, and rasterizing needs
  // outlines.
  if (m_face && !FT_IS_SCALABLE(m_face)) FT_Done_Face(std::exchange(m_face, nullptr));
}

Font::~Font() { FT_Done_Face(m_face); }

const Glyph& Font::glyphFor(char32_t code) {
  const auto known = m_glyphs.find(code);
  if (known != m_glyphs.end()) return known->second;
  Glyph glyph = lookUp(code);
  // Index 0 is FreeType's missing glyph. If the fallback lacks the character too, its missing
  // glyph is what gets cached.
  if (glyph.index == 0) glyph = get(kFallbackFont).lookUp(code);
  return m_glyphs[code] = glyph;
}

Glyph Font::lookUp(char32_t code) {
  if (!m_face) return {};
  const unsigned index = FT_Get_Char_Index(m_face, code);
  FT_Fixed advance = 0;
  // Unscaled advances are in font units: 1024 in a face of 2048 units per em gives 0.5.
  FT_Get_Advance(m_face, index, FT_LOAD_NO_SCALE, &advance);
  return {this, index, static_cast<float>(advance) / m_face->units_per_EM};
}

float Font::kerning(unsigned left, unsigned right) const {
  FT_Vector shift{};
  FT_Get_Kerning(m_face, left, right, FT_KERNING_UNSCALED, &shift);
  return static_cast<float>(shift.x) / m_face->units_per_EM;
}

GlyphBitmap Font::rasterize(unsigned index, float pixelSize, float outline) {
  FT_Glyph glyph = nullptr;
  // Light hinting fits the glyph to the pixel rows and leaves its width alone.
  if (FT_Set_Char_Size(m_face, 0, std::lround(pixelSize * kSubpixels), 0, 0) != 0 ||
      FT_Load_Glyph(m_face, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(m_face->glyph, &glyph) != 0) {
    return {};
  }
  if (outline > 0) {
    FT_Stroker_Set(library().stroker, std::lround(outline * kSubpixels), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, library().stroker, /*inside=*/false, /*destroy=*/true);
  }
  // Widening comes after stroking, or the outline would be half as thick at the sides as above and
  // below.
  FT_Matrix widen{kOversampling * kOne, 0, 0, kOne};
  FT_Glyph_Transform(glyph, &widen, nullptr);

  GlyphBitmap bitmap;
  // Success swaps the outline for the bitmap and frees it, failure leaves the outline, so one
  // FT_Done_Glyph suits both.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
    bitmap = copyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  FT_Done_Glyph(glyph);
  return bitmap;
}

}  // namespace engine
