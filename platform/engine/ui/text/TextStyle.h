// How a run of text looks, and how a block of text lies in its box.
#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {

struct TextStyle {
  std::string font;  // a TrueType file; the fallback font supplies what it lacks
  float size = 36;
  Color4B color;
  Color4B outlineColor;
  float outlineWidth = 0;
  float letterSpacing = 0;

  bool operator==(const TextStyle&) const = default;
};

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// What happens to text that is too large for its box. Text that shrinks does so down to a third
// of its size; past that its end gives way to an ellipsis.
enum class Overflow {
  Wrap,           // breaks into lines, which may run past the box's height
  Shrink,         // keeps its lines and gets smaller until they fit the width
  WrapAndShrink,  // breaks into lines and gets smaller until they fit the height
};

struct TextFormat {
  Size box;  // a side of 0 is as long as the text
  HAlign horizontal = HAlign::Left;
  VAlign vertical = VAlign::Top;
  Overflow overflow = Overflow::Wrap;
  float lineHeight = 0;  // 0 follows the font size

  bool operator==(const TextFormat&) const = default;
};

}  // namespace engine
