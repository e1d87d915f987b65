#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "engine/ui/text/Utf8.h"

namespace engine {
namespace {

using Item = TextLayout::Item;

// In font sizes. They are the same for every font, so that mixed scripts share a baseline.
constexpr float kLineHeight = 1.2f;
constexpr float kBaselineBelowMiddle = 0.35f;
constexpr float kTightestSpacing = -0.04f;  // any closer, and letters run together

constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestScale = 0.3f;
// A box that was sized to its text must still hold it.
constexpr float kSlack = 0.01f;

struct Line {
  std::span<Item> items;
  Size size;
};

bool isIdeograph(char32_t code) { return code >= 0x2E80 && code < 0xFFF0; }

bool mayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U" ,.!?:;)，。！？：；、）》」";
  if (kNeverFirst.find(after) != std::u32string_view::npos) return false;
  return before == ' ' || before == 0 || after == 0 || isIdeograph(before) || isIdeograph(after);
}

void appendText(const TextRun& run, size_t runIndex, float scale, std::vector<Item>& items) {
  if (run.text.empty()) return;
  Font& font = Font::get(run.style.font);
  const float size = run.style.size * scale;
  const float spacing = std::max(run.style.letterSpacing * scale, kTightestSpacing * size);
  Glyph previous;
  for (char32_t code : decodeUtf8(run.text)) {
    if (code == '\t') code = ' ';
    if (code < ' ' && code != '\n') continue;
    const Glyph glyph = code == '\n' ? Glyph{} : font.glyphFor(code);
    if (glyph.font && previous.font) {
      const bool sameFont = glyph.font == previous.font;
      const float kerning = sameFont ? glyph.font->kerning(previous.index, glyph.index) : 0;
      items.back().size.width += spacing + kerning * size;
    }
    items.push_back({code, runIndex, glyph, {glyph.advance * size, kLineHeight * size}});
    previous = glyph;
  }
}

std::vector<Item> measure(const std::vector<TextRun>& runs, float scale) {
  std::vector<Item> items;
  for (size_t i = 0; i < runs.size(); ++i) {
    if (runs[i].gap != Size()) items.push_back({0, i, {}, runs[i].gap * scale});
    appendText(runs[i], i, scale, items);
  }
  return items;
}

// How many of the items go on the next line. A word longer than the line is cut.
size_t lineLength(std::span<const Item> items, float maxWidth) {
  float width = 0;
  size_t lastBreak = 0;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].code == '\n') return i + 1;
    if (i > 0 && mayBreakBetween(items[i - 1].code, items[i].code)) lastBreak = i;
    width += items[i].size.width;
    const bool overflows = maxWidth > 0 && width > maxWidth + kSlack && items[i].code != ' ';
    if (overflows && i > 0) return lastBreak > 0 ? lastBreak : i;
  }
  return items.size();
}

std::vector<Line> breakLines(std::span<Item> items, float maxWidth, float lineHeight) {
  std::vector<Line> lines;
  while (!items.empty()) {
    Line line{items.first(lineLength(items, maxWidth))};
    items = items.subspan(line.items.size());
    float pen = 0;
    for (const Item& item : line.items) {
      pen += item.size.width;
      // The spaces at which a line was broken take no room.
      if (item.code != ' ' || items.empty()) line.size.width = pen;
      line.size.height = std::max(line.size.height, lineHeight > 0 ? lineHeight : item.size.height);
    }
    lines.push_back(line);
  }
  return lines;
}

Size extentOf(const std::vector<Line>& lines) {
  Size extent;
  for (const Line& line : lines) {
    extent = {std::max(extent.width, line.size.width), extent.height + line.size.height};
  }
  return extent;
}

// A single line may be higher than its box: most of a line's height is empty.
bool fits(const std::vector<Line>& lines, const TextFormat& format) {
  const Size extent = extentOf(lines);
  const Size box = format.box;
  return (box.width <= 0 || extent.width <= box.width + kSlack) &&
         (box.height <= 0 || lines.size() <= 1 || extent.height <= box.height + kSlack);
}

// The share of the spare room that lies before the text, for either kind of alignment.
template <class Align>
float leadingShare(Align align) {
  return static_cast<float>(align) / 2;
}

void position(const std::vector<Line>& lines, const std::vector<TextRun>& runs,
              const TextFormat& format, const TextLayout& layout) {
  const Size box = layout.boxSize;
  float top = box.height - (box.height - layout.textSize.height) * leadingShare(format.vertical);
  for (const Line& line : lines) {
    float largestFont = 0;
    for (const Item& item : line.items) {
      if (item.code != 0) largestFont = std::max(largestFont, runs[item.run].style.size);
    }
    const float middle = top - line.size.height / 2;
    const float baseline = middle - kBaselineBelowMiddle * largestFont * layout.scale;
    float pen = (box.width - line.size.width) * leadingShare(format.horizontal);
    for (Item& item : line.items) {
      item.position =
          item.code != 0 ? Vec2(pen, baseline) : Vec2(pen + item.size.width / 2, middle);
      pen += item.size.width;
    }
    top -= line.size.height;
  }
}

// The last character, an ellipsis in the style of the one before it, to end a cut text.
Item ellipsisAfter(std::span<const Item> kept, const std::vector<TextRun>& runs, float scale) {
  const size_t run = kept.empty() ? 0 : kept.back().run;
  std::vector<Item> items;
  appendText({"\u2026", runs[run].style}, run, scale, items);
  return items.front();
}

// Text that is still too large at the smallest size loses its end to an ellipsis, so that it
// stays in its box: the longest start of it that fits with the ellipsis is kept.
void cutToFit(const std::vector<TextRun>& runs, const TextFormat& format, float maxWidth,
              TextLayout& layout, std::vector<Line>& lines) {
  const std::vector<Item> whole = std::move(layout.items);
  const auto keep = [&](size_t count) {
    std::span<const Item> kept(whole.data(), count);
    while (!kept.empty() && (kept.back().code == ' ' || kept.back().code == '\n')) {
      kept = kept.first(kept.size() - 1);
    }
    layout.items.assign(kept.begin(), kept.end());
    layout.items.push_back(ellipsisAfter(kept, runs, layout.scale));
    lines = breakLines(layout.items, maxWidth, format.lineHeight * layout.scale);
    return fits(lines, format);
  };
  size_t fitting = 0, tooMany = whole.size();
  while (fitting + 1 < tooMany) {
    const size_t middle = std::midpoint(fitting, tooMany);
    (keep(middle) ? fitting : tooMany) = middle;
  }
  keep(fitting);
}

}  // namespace

TextLayout TextLayout::of(const std::vector<TextRun>& runs, const TextFormat& format) {
  const float maxWidth = format.overflow == Overflow::Shrink ? 0 : format.box.width;
  TextLayout layout;
  std::vector<Line> lines;
  for (;; layout.scale *= kShrinkStep) {
    layout.items = measure(runs, layout.scale);
    lines = breakLines(layout.items, maxWidth, format.lineHeight * layout.scale);
    if (format.overflow == Overflow::Wrap || fits(lines, format)) break;
    if (layout.scale < kSmallestScale) {
      if (!runs.empty()) cutToFit(runs, format, maxWidth, layout, lines);
      break;
    }
  }
  layout.lineCount = static_cast<int>(lines.size());
  layout.textSize = extentOf(lines);
  layout.boxSize = {format.box.width > 0 ? format.box.width : layout.textSize.width,
                    format.box.height > 0 ? format.box.height : layout.textSize.height};
  position(lines, runs, format, layout);
  return layout;
}

}  // namespace engine
