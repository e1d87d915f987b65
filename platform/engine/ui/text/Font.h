// A TrueType face: measures glyphs and turns them into coverage bitmaps.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;

namespace engine {

class Font;

struct Glyph {
  Font* font = nullptr;  // null when no font could be read
  unsigned index = 0;
  float advance = 0;  // in font sizes
};

struct GlyphBitmap {
  int left = 0;  // of the top left corner, from the pen
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;
};

class Font {
 public:
  // Bitmaps have this many columns to a pixel, so that letters can stand between pixels.
  static constexpr int kOversampling = 2;

  // Fonts stay loaded. A missing one is logged and, like an empty name, gives the fallback font.
  static Font& get(const std::string& fileName);

  explicit Font(const std::string& path);
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  // This font's glyph, or else the fallback font's.
  const Glyph& glyphFor(char32_t code);

  // What to add to the advance between two of this font's glyphs, in font sizes.
  float kerning(unsigned left, unsigned right) const;

  // With an outline, the glyph grown by so many pixels on every side.
  GlyphBitmap rasterize(unsigned index, float pixelSize, float outline);

 private:
  Glyph lookUp(char32_t code);

  FT_FaceRec_* m_face = nullptr;
  std::unordered_map<char32_t, Glyph> m_glyphs;
};

}  // namespace engine
