/*
 * Reads glyphs from installed fonts through FreeType, as SVG path data for text and as pixels for
 * emoji, and adds two font files to a plan. Text is decoded from UTF-8 and loaded one character at
 * a time through a Face that each thread keeps open. FreeType then walks each outline and calls
 * back into trace, which appends to the path.
 */
#include "bake/Fonts.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include <bit>
#include <cstring>

#include "bake/Owned.h"
#include "bake/Steps.h"

namespace bake {
namespace {

// From the font packages of packages.txt.
constexpr auto kGameFont = "/usr/share/fonts/truetype/lato/Lato-Black.ttf";
constexpr auto kFallbackFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr auto kEmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

// FreeType objects may not be shared between threads, so each thread opens its own.
class Face {
 public:
  explicit Face(const char* file) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Handed over before the face is opened, so the library is also released when the constructor
    // throws.
    m_library.reset(library);
    if (FT_New_Face(library, file, 0, &m_face) != 0) {
      throw std::runtime_error(fmt::format("cannot open the font {}", file));
    }
    // A font of fixed-size pictures needs one of its sizes selected before a glyph can load.
    if (FT_HAS_FIXED_SIZES(m_face)) FT_Select_Size(m_face, 0);
  }

  // Glyph 0 is the font's sign for a missing character, so it counts as an error instead of
  // drawing a box. The slot belongs to the face and the next load overwrites it.
  FT_GlyphSlot load(char32_t character, FT_Int32 flags) {
    const FT_UInt glyph = FT_Get_Char_Index(m_face, character);
    if (glyph == 0 || FT_Load_Glyph(m_face, glyph, flags) != 0) {
      throw std::runtime_error(
          fmt::format("{} has no U+{:04X}", m_face->family_name, static_cast<uint32_t>(character)));
    }
    return m_face->glyph;
  }

  double em() const { return m_face->units_per_EM; }

 private:
  Owned<FT_LibraryRec_, FT_Done_FreeType> m_library;
  FT_Face m_face = nullptr;  // Owned by the library.
};

// The leading one bits tell the kind of byte: none for ASCII, one for a continuation, more for the
// start of a sequence. For C3 A9 the first byte leaves 3 and the second 0x29, and 3 << 6 | 0x29 is
// U+00E9.
std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  for (const unsigned char byte : text) {
    const int marker = std::countl_one(byte);
    const char32_t bits = byte & (0x7F >> marker);
    if (marker == 1 && !characters.empty()) {
      characters.back() = characters.back() << 6 | bits;
    } else {
      characters += bits;
    }
  }
  return characters;
}

int trace(void* path, char command, std::initializer_list<const FT_Vector*> points) {
  auto& data = *static_cast<std::string*>(path);
  // FreeType does not report the end of a contour, so the next move closes the one before it, and
  // outlineText closes the last.
  if (command == 'M' && !data.empty()) data += 'Z';
  data += command;
  for (const FT_Vector* point : points) data += fmt::format("{} {} ", point->x, point->y);
  return 0;
}

using Point = const FT_Vector*;

constexpr FT_Outline_Funcs kTracer{
    .move_to = [](Point to, void* path) { return trace(path, 'M', {to}); },
    .line_to = [](Point to, void* path) { return trace(path, 'L', {to}); },
    .conic_to =
        [](Point a, Point to, void* path) {
          return trace(path, 'Q', {a, to});
        },
    .cubic_to =
        [](Point a, Point b, Point to, void* path) {
          return trace(path, 'C', {a, b, to});
        },
};

}  // namespace

TextOutline outlineText(std::string_view text) {
  thread_local Face face(kGameFont);
  TextOutline outline{.em = face.em()};
  FT_Pos pen = 0;
  for (const char32_t character : decodeUtf8(text)) {
    FT_GlyphSlot glyph = face.load(character, FT_LOAD_NO_SCALE);
    // Without scaling, outline and advance are both in font units. After an advance of 1000 the
    // second letter shifts by 1000; if its own is 1200, the width is 2200. A space has no contours
    // but still moves the pen.
    FT_Outline_Translate(&glyph->outline, pen, 0);
    FT_Outline_Decompose(&glyph->outline, &kTracer, &outline.path);
    pen += glyph->advance.x;
  }
  if (!outline.path.empty()) outline.path += 'Z';
  outline.width = static_cast<double>(pen);
  return outline;
}

Bitmap emojiBitmap(std::string_view emoji) {
  thread_local Face face(kEmojiFont);
  // Uses the first code point; for an empty text, c_str yields the terminating zero. The pixels
  // stay in the face's slot, so they are copied before another load.
  const FT_Bitmap& source = face.load(decodeUtf8(emoji).c_str()[0], FT_LOAD_COLOR)->bitmap;
  Bitmap bitmap(static_cast<int>(source.width), static_cast<int>(source.rows));
  // Colour glyphs are premultiplied in the byte order blue, green, red, alpha, which a
  // little-endian machine reads as the 0xAARRGGBB of Bitmap.
  std::memcpy(bitmap.pixels.data(), source.buffer, bitmap.pixels.size() * sizeof(uint32_t));
  return bitmap;
}

void planFonts(Plan& plan) {
  // The same file that outlineText draws from, so outlines and this resource share their letter
  // shapes.
  plan.add("res/HKW7.TTF", readFile(kGameFont));
  plan.add("res/fallback.ttf", readFile(kFallbackFont));
}

}  // namespace bake
