/*
 * Turns a drawing into SVG text and has librsvg render it through cairo into a bitmap. paint sizes
 * the bitmap, and toSvg copies the children into an svg element that lowerToSvg rewrites from the
 * top down. Emoji, lettering and point lists become plain SVG there, while gradient shorthands
 * become references to definitions gathered on the way. A name still unknown after the rewriting
 * throws, as does an error from librsvg.
 */
#include "bake/Painter.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "bake/Encoding.h"
#include "bake/Fonts.h"
#include "bake/Formula.h"
#include "bake/Owned.h"

namespace bake {
namespace {

// SVG skips what it does not know, which would hide a misspelt template.
void requireSvg(const Element& element) {
  static const std::set<std::string_view> kKnown = {
      "circle", "clipPath", "defs",           "ellipse",       "filter",   "g",    "image", "line",
      "mask",   "path",     "pattern",        "polygon",       "polyline", "rect", "stop",  "svg",
      "symbol", "use",      "linearGradient", "radialGradient"};
  if (!kKnown.contains(element.name) && !element.name.starts_with("fe")) {
    throw std::runtime_error(fmt::format("<{}>:{} is no template", element.name, element.line));
  }
}

Element emojiImage(const Element& emoji) {
  const Bitmap bitmap = emojiBitmap(emoji.text);
  const std::string png = encodePng(bitmap);
  const Owned<char, g_free> base64(
      g_base64_encode(reinterpret_cast<const guchar*>(png.data()), png.size()));
  // The size is the height, and the width follows the bitmap's proportions: size 40 with a 136 by
  // 128 bitmap gives 42.5 by 40, placed at -21.25, -20 to centre it on the origin.
  const double height = emoji.number("size");
  const double width = height * bitmap.width / bitmap.height;
  return {"image",
          {{"x", toText(-width / 2)},
           {"y", toText(-height / 2)},
           {"width", toText(width)},
           {"height", toText(height)},
           {"href", fmt::format("data:image/png;base64,{}", base64.get())}}};
}

// The text as a path around the origin. It keeps the element's paint attributes.
Element glyphsPath(Element glyphs) {
  // The baseline lies this share of the size below the origin, at y = 18 for size 50, so that
  // letters 0.72 em high are centred.
  constexpr double kHalfCapHeight = 0.36;
  const TextOutline outline = outlineText(glyphs.text);
  const double size = glyphs.number("size");
  const double scaleY = size / outline.em;
  // Text wider than "fit" is squeezed sideways only. An outline 3000 wide with an em of 1000 takes
  // 150 at size 50; a fit of 120 lowers scaleX from 0.05 to 0.04. The floor of 1 avoids dividing
  // by zero for text without width.
  const double scaleX = std::min(scaleY, glyphs.number("fit") / std::max(outline.width, 1.0));
  const double left = -outline.width * scaleX * glyphs.number("anchor");
  glyphs.set("d", outline.path);
  // The negative scale flips the outline, whose y axis points up, to SVG's, which points down.
  glyphs.set("transform",
             fmt::format("matrix({} 0 0 {} {} {})", scaleX, -scaleY, left, size * kHalfCapHeight));
  // The transform scales the stroke too, so its width is divided beforehand: 2 at scale 0.05
  // becomes 40.
  glyphs.set("stroke-width", toText(glyphs.number("stroke-width", 0) / scaleY));
  return {"path", std::move(glyphs.attributes)};
}

void gatherPoints(Element& shape) {
  std::string points = shape.get("points", "");
  for (const Element& point : shape.children) {
    points += fmt::format(" {},{}", point.get("x"), point.get("y"));
  }
  shape.set("points", points);
  // The children must go, or lowerToSvg would pass them to requireSvg as elements to draw.
  shape.children.clear();
}

// The gradient that a paint such as "down(#fff, #f00 0.3, #0000)" stands for; nameless if none.
Element gradientFor(std::string_view paint) {
  static const std::map<std::string_view, Element> kKinds = {
      {"down", {"linearGradient", {{"x2", "0"}, {"y2", "1"}}}},
      {"up", {"linearGradient", {{"x2", "0"}, {"y1", "1"}}}},
      {"across", {"linearGradient"}},
      {"slant", {"linearGradient", {{"y2", "1"}}}},
      {"radial", {"radialGradient"}},
      {"ball", {"radialGradient", {{"cx", "0.38"}, {"cy", "0.3"}, {"r", "0.75"}}}},
  };
  const size_t open = paint.find('(');
  const auto kind = kKinds.find(paint.substr(0, open));
  if (kind == kKinds.end()) return {};
  Element gradient = kind->second;
  const auto stops = split(paint.substr(open + 1), ",)");
  for (size_t i = 0; i < stops.size(); ++i) {
    const auto words = split(stops[i]);
    const auto colour = split(words[0], "/");
    // A stop without an offset takes its even share by position, whatever its neighbours say:
    // "#fff, #f00 0.3, #0000" gives 0, 0.3 and 1. An opacity may follow the colour after a slash,
    // as in "#f00/0.5".
    const double even = static_cast<double>(i) / static_cast<double>(stops.size() - 1);
    gradient.children.push_back({"stop",
                                 {{"offset", words.size() > 1 ? words[1] : toText(even)},
                                  {"stop-color", colour.at(0)},
                                  {"stop-opacity", colour.size() > 1 ? colour[1] : "1"}}});
  }
  return gradient;
}

void lowerToSvg(Element& element, Element& definitions) {
  if (element.name == "emojiGlyph") element = emojiImage(element);
  if (element.name == "glyphs") element = glyphsPath(std::move(element));
  if (element.name == "polygon" || element.name == "polyline") gatherPoints(element);
  requireSvg(element);
  for (auto& [name, value] : element.attributes) {
    if (name != "fill" && name != "stroke") continue;
    Element gradient = gradientFor(value);
    if (gradient.name.empty()) continue;
    // The number of gradients so far makes the id unique, as definitions receives nothing else.
    gradient.set("id", fmt::format("paint{}", definitions.children.size()));
    value = fmt::format("url(#{})", gradient.get("id"));
    definitions.children.push_back(std::move(gradient));
  }
  for (Element& child : element.children) lowerToSvg(child, definitions);
}

std::string toSvg(const Element& drawing) {
  // The bitmap's sides are rounded separately, so their ratio can differ a little from the
  // viewBox. With "none" the drawing is stretched to fill them instead of leaving a strip empty.
  Element svg{"svg",
              {{"xmlns", "http://www.w3.org/2000/svg"},
               {"viewBox", fmt::format("0 0 {} {}", drawing.get("w"), drawing.get("h"))},
               {"preserveAspectRatio", "none"},
               {"stroke-linejoin", "round"},
               {"stroke-linecap", "round"},
               {"color-interpolation-filters", "sRGB"}},
              {},
              drawing.children};
  // Kept apart until the walk ends, since appending to svg's children while lowerToSvg iterates
  // over them would invalidate its references.
  Element definitions{"defs"};
  lowerToSvg(svg, definitions);
  svg.children.push_back(std::move(definitions));
  return svg.toXml();
}

}  // namespace

int scaled(double length, double scale) {
  // A length that rounds to 0 still gets one pixel.
  return std::max(1, static_cast<int>(std::lround(length * scale)));
}

Bitmap paint(const Element& drawing, double scale) {
  Bitmap bitmap(scaled(drawing.number("w"), scale), scaled(drawing.number("h"), scale));
  // Cairo draws straight into the bitmap's memory, so the bitmap is declared first and outlives
  // the surface. Rows are packed at four bytes a pixel.
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, bitmap.width,
      bitmap.height, bitmap.width * static_cast<int>(sizeof(uint32_t))));
  const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
  const RsvgRectangle viewport{0, 0, static_cast<double>(bitmap.width),
                               static_cast<double>(bitmap.height)};

  const std::string svg = toSvg(drawing);
  GError* error = nullptr;
  const Owned<RsvgHandle, g_object_unref> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  if (!handle || !rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
    const Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(fmt::format("<{}>:{} {}", drawing.name, drawing.line, error->message));
  }
  cairo_surface_flush(surface.get());
  return bitmap;
}

}  // namespace bake
