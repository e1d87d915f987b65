#include "bake/Sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "bake/Encoding.h"
#include "bake/Formula.h"
#include "bake/Painter.h"

namespace bake {
namespace {

// Each frame's edge pixels are repeated around it, so that filtering never reads a neighbour.
constexpr int kPadding = 1;
constexpr int kLargestSide = 4096;

struct Place {
  Element frame;
  double scale = 1;
  int width = 0;
  int height = 0;
  int x = 0;
  int y = 0;
};

struct Layout {
  std::vector<Place> places;
  int width = 0;
  int height = 0;
};

// A smaller copy bakes a frame that the game draws enlarged with more pixels, up to those of the
// full sheet; its index gives every frame's size, so frames may differ in their density.
double scaleOf(const Element& frame, const Element& sheet) {
  const double scale = sheet.number("scale", 1);
  const auto* fullScale = sheet.find(kFullScale);
  if (!fullScale) return scale;
  const double enlarged = frame.number(kEnlarged, sheet.number(kEnlarged, 1));
  return std::min(toNumber(*fullScale), scale * std::max(enlarged, 1.0));
}

// Shelves, tallest frames first, in a roughly square image.
Layout pack(const Element& sheet) {
  Layout layout;
  double area = 0;
  for (const Element& frame : sheet.children) {
    const double scale = scaleOf(frame, sheet);
    const Place& place = layout.places.emplace_back(
        Place{frame, scale, scaled(frame.number("w"), scale), scaled(frame.number("h"), scale)});
    area += (place.width + 2 * kPadding) * (place.height + 2 * kPadding);
  }
  std::ranges::stable_sort(layout.places, std::greater(), &Place::height);
  const int shelfWidth = static_cast<int>(std::sqrt(area));
  int left = 0;
  int top = 0;
  for (Place& place : layout.places) {
    if (left + place.width / 2 > shelfWidth) {
      left = 0;
      top = layout.height;
    }
    place.x = left + kPadding;
    place.y = top + kPadding;
    left = place.x + place.width + kPadding;
    layout.width = std::max(layout.width, left);
    layout.height = std::max(layout.height, place.y + place.height + kPadding);
  }
  return layout;
}

// One border for all sides, two for the sides and the ends, or left, top, right and bottom.
std::vector<long> scaledSlice(const std::string& slice, double scale) {
  const auto borders = split(slice);
  if (borders.empty()) throw std::runtime_error("an empty slice");
  std::vector<long> pixels;
  for (size_t side = 0; side < 4; ++side) {
    pixels.push_back(std::lround(toNumber(borders[side % borders.size()]) * scale));
  }
  return pixels;
}

bool isOpaque(const Bitmap& frame, int left, int top, int right, int bottom) {
  for (int y = std::max(top, 0); y < std::min(bottom, frame.height); ++y) {
    for (int x = std::max(left, 0); x < std::min(right, frame.width); ++x) {
      if (frame.at(x, y) >> 24 != 0xff) return false;
    }
  }
  return true;
}

// Marks a frame without transparency, which can be drawn without blending: all of it, or the
// middle of a sliced frame. Filtering reads a pixel beyond the middle, so that must be opaque too.
void markOpacity(Element& entry, const Bitmap& frame, const std::vector<long>& slice) {
  if (isOpaque(frame, 0, 0, frame.width, frame.height)) return entry.set("opaque", "all");
  if (slice.empty()) return;
  const int left = static_cast<int>(slice[0]) - 1;
  const int top = static_cast<int>(slice[1]) - 1;
  const int right = frame.width - static_cast<int>(slice[2]) + 1;
  const int bottom = frame.height - static_cast<int>(slice[3]) + 1;
  if (left + 2 < right && top + 2 < bottom && isOpaque(frame, left, top, right, bottom)) {
    entry.set("opaque", "middle");
  }
}

// A copy of a sheet at a smaller scale keeps the design sizes of the full one, which its rounded
// pixels would not give: its frames say them, and their slices, in design units.
void keepFullSizes(Element& entry, const Element& frame, double fullScale) {
  const auto units = [fullScale](double pixels) { return toText(pixels / fullScale); };
  entry.set("size", fmt::format("{} {}", units(scaled(frame.number("w"), fullScale)),
                                units(scaled(frame.number("h"), fullScale))));
  if (const auto* given = frame.find("slice")) {
    std::vector<std::string> borders;
    for (const long pixels : scaledSlice(*given, fullScale)) {
      borders.push_back(units(static_cast<double>(pixels)));
    }
    entry.set("slice", fmt::format("{}", fmt::join(borders, " ")));
  }
}

Element indexOf(const Layout& layout, const Path& image, const Element& sheet) {
  Element index{"sheet", {{"image", image.filename()}}};
  if (const double scale = sheet.number("scale", 1); scale != 1) index.set("scale", toText(scale));
  const auto* fullScale = sheet.find(kFullScale);
  std::set<std::string> names;
  for (const Place& place : layout.places) {
    const std::string& name = place.frame.get("name");
    if (!names.insert(name).second) throw std::runtime_error("two frames are named " + name);
    Element entry{"frame",
                  {{"name", name},
                   {"x", toText(place.x)},
                   {"y", toText(place.y)},
                   {"w", toText(place.width)},
                   {"h", toText(place.height)}}};
    std::vector<long> slice;
    if (const auto* given = place.frame.find("slice")) {
      slice = scaledSlice(*given, place.scale);
      entry.set("slice", fmt::format("{}", fmt::join(slice, " ")));
    }
    if (fullScale) keepFullSizes(entry, place.frame, toNumber(*fullScale));
    markOpacity(entry, paint(place.frame, place.scale), slice);
    index.children.push_back(std::move(entry));
  }
  return index;
}

Bitmap compose(const Layout& layout) {
  Bitmap image(layout.width, layout.height);
  for (const Place& place : layout.places) {
    const Bitmap frame = paint(place.frame, place.scale);
    for (int y = -kPadding; y < frame.height + kPadding; ++y) {
      for (int x = -kPadding; x < frame.width + kPadding; ++x) {
        image.at(place.x + x, place.y + y) =
            frame.at(std::clamp(x, 0, frame.width - 1), std::clamp(y, 0, frame.height - 1));
      }
    }
  }
  return image;
}

Path imageFileOf(const Element& sheet) { return Path(sheet.get("file")).replace_extension(".png"); }

}  // namespace

std::string sheetIndex(const Element& sheet) {
  const Layout layout = pack(sheet);
  if (layout.places.empty() || std::max(layout.width, layout.height) > kLargestSide) {
    throw std::runtime_error(
        fmt::format("{} would be {}x{} pixels", sheet.get("file"), layout.width, layout.height));
  }
  return indexOf(layout, imageFileOf(sheet), sheet).toXml();
}

std::string sheetImage(const Element& sheet) { return encodePng(compose(pack(sheet))); }

void planSheet(Plan& plan, const Element& sheet) {
  // The index tells which frames are opaque, so it too is worth keeping.
  plan.add(sheet.get("file"), sheet.toXml(), [sheet] { return sheetIndex(sheet); });
  plan.add(imageFileOf(sheet), sheet.toXml(), [sheet] { return sheetImage(sheet); });
}

}  // namespace bake
