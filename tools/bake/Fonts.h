// The installed fonts as material for pictures: outlines of letters and pictures of emoji.
#pragma once

#include <string>
#include <string_view>

#include "bake/Bitmap.h"

namespace bake {

// A line of text as SVG path data, in font units with y up, starting at the origin.
struct TextOutline {
  std::string path;
  double width = 0;
  double em = 0;
};

TextOutline outlineText(std::string_view text);

// The picture of an emoji of one code point. Throws when the font has none.
Bitmap emojiBitmap(std::string_view emoji);

}  // namespace bake
