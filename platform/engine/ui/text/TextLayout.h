// Breaks runs of text into lines and gives every character its place.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextStyle.h"

namespace engine {

// Text in one style or, with a `gap`, room for something else in the line.
struct TextRun {
  std::string text;
  TextStyle style;
  Size gap;
};

struct TextLayout {
  struct Item {
    char32_t code = 0;  // 0 for a gap
    size_t run = 0;
    Glyph glyph;
    Size size;
    Vec2 position;  // from the box's bottom left: of a glyph's pen, or of a gap's centre
  };

  static TextLayout of(const std::vector<TextRun>& runs, const TextFormat& format);

  std::vector<Item> items;
  Size textSize;
  Size boxSize;
  float scale = 1;  // below 1 when the text had to shrink
  int lineCount = 0;
};

}  // namespace engine
