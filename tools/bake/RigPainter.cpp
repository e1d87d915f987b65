/*
 * Builds drawings from a rig's layers, for Painter to render. drawImage stacks the layers of one
 * image and resolves their colours, for the atlas and the portrait alike. For the atlas, frameOf
 * first paints each image coarsely to find its bounds, then crops to them. For the portrait,
 * likenessOf places the images by their bones. The layers refer to the shading filter by id, so
 * each finished drawing has to contain it.
 */
#include "bake/RigPainter.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "bake/Formula.h"
#include "bake/Painter.h"

namespace bake {
namespace {

constexpr double kDefaultReach = 260;
constexpr double kMeasuringScale = 0.5;
constexpr double kFaceHeight = 62;

// Darkens the edge of a shape that is turned away from the light, at the top left.
const Element& shading() {
  // The shape's alpha is moved 8 left and 10 up, the tint is kept only outside that copy, and
  // "atop" then limits it to the shape itself. What remains is a rim at the right and the bottom,
  // up to 8 and 10 units wide.
  static const Element kFilter = Element::parse(R"(
      <filter id="shading" x="-50%" y="-50%" width="200%" height="200%">
        <feOffset in="SourceAlpha" dx="-8" dy="-10" result="lit"/>
        <feFlood flood-color="#3a1460" flood-opacity="0.24"/>
        <feComposite in2="lit" operator="out"/>
        <feComposite in2="SourceGraphic" operator="atop"/>
      </filter>)");
  return kFilter;
}

Element group(std::string transform, std::vector<Element> children) {
  return {"g", {{"transform", std::move(transform)}}, {}, std::move(children)};
}

Element drawLayer(Element layer) {
  layer.name = "g";
  // The children are copied before the group is appended, so the mirrored half does not contain
  // itself. The filter set below covers both halves at once, which keeps the light on the same
  // side instead of mirroring it.
  if (layer.find("mirror")) layer.children.push_back(group("scale(-1 1)", layer.children));
  if (!layer.find("flat")) layer.set("filter", "url(#shading)");
  return layer;
}

Element drawImage(const Rig& rig, const std::string& image) {
  Element drawing{"g", {{"stroke", rig.settings.get("ink", "none")}, {"stroke-width", "4.5"}}};
  for (const Element& layer : rig.images.at(image)) drawing.children.push_back(drawLayer(layer));
  rig.applyPalette(drawing);
  return drawing;
}

struct Bounds {
  double left, top, right, bottom;
};

// What a drawing covers, within `reach` of its origin.
Bounds measure(const Element& drawing, double reach) {
  const std::string side = toText(2 * reach);
  const Element moved = group(fmt::format("translate({0} {0})", reach), {drawing});
  // The origin is moved to the middle of a square with sides of twice the reach: a reach of 260
  // gives 520 units, painted as 260 pixels.
  const Bitmap bitmap =
      paint({"frame", {{"w", side}, {"h", side}}, {}, {shading(), moved}}, kMeasuringScale);
  // The bounds start inside out and stay so if nothing is painted, which frameOf reports as an
  // empty image. Each painted pixel widens them by itself and one more on every side: at reach
  // 260, pixel 100 covers -60 to -58 and counts as -62 to -56.
  Bounds bounds{reach, reach, -reach, -reach};
  const auto unitsAt = [&](int pixel) { return pixel / kMeasuringScale - reach; };
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.at(x, y) == 0) continue;
      bounds = {std::min(bounds.left, unitsAt(x - 1)), std::min(bounds.top, unitsAt(y - 1)),
                std::max(bounds.right, unitsAt(x + 2)), std::max(bounds.bottom, unitsAt(y + 2))};
    }
  }
  return bounds;
}

Element frameOf(const Rig& rig, const std::string& image) {
  // The backmost layer sets the reach and the density for the whole image.
  const Element& first = rig.images.at(image).front();
  const Element drawing = drawImage(rig, image);
  const auto [left, top, right, bottom] = measure(drawing, first.number("reach", kDefaultReach));
  if (right <= left) throw std::runtime_error("the image " + image + " is empty");
  const double density = first.number("density", 1) * rig.settings.number("density", 1) *
                         rig.settings.number("scale", 1);
  const double width = right - left;
  const double height = bottom - top;
  // The size grows with the density, but the area stays in bone units, where y points up: a top of
  // -30 and a bottom of 50 give an area that starts at -50 and is 80 high.
  return {"frame",
          {{"name", image},
           {"w", toText(width * density)},
           {"h", toText(height * density)},
           {"area", fmt::format("{},{},{},{}", left, -bottom, width, height)}},
          {},
          {shading(),
           group(fmt::format("scale({}) translate({} {})", density, -left, -top), {drawing})}};
}

// From a bone's space to the figure's, as an SVG transform.
std::string transformOf(const Rig& rig, const std::string& name) {
  if (name == "root") return {};
  const Element& bone = rig.bone(name);
  // The parent's transform stands to the left and so applies last. y is negated because it points
  // down in SVG.
  return fmt::format("{} translate({} {}) rotate({}) scale({} {})",
                     transformOf(rig, bone.get("parent", "root")), bone.number("x", 0),
                     -bone.number("y", 0), bone.number("rotation", 0), bone.number("scaleX", 1),
                     bone.number("scaleY", 1));
}

// Undoes the placing of the head, which is upright and in the middle.
std::string headToOrigin(const Rig& rig) {
  // The inverse of transformOf along the chain, so the head's own scale and offset are undone
  // last, just before the shift by the face height. With unscaled bones at y 100 and 40, the face
  // lies at -202, and 100 + 40 + 62 brings it to 0.
  std::string transform = fmt::format("translate(0 {})", kFaceHeight);
  for (std::string name = "head"; name != "root"; name = rig.bone(name).get("parent", "root")) {
    const Element& bone = rig.bone(name);
    transform += fmt::format(" scale({}) translate(0 {})", 1 / bone.number("scaleX", 1),
                             bone.number("y", 0));
  }
  return transform;
}

}  // namespace

Element atlasOf(const Rig& rig) {
  Element sheet{"sheet"};
  for (const auto& [image, layers] : rig.images) sheet.children.push_back(frameOf(rig, image));
  return sheet;
}

Element likenessOf(const Rig& rig, const Element& request) {
  Element figure = group(headToOrigin(rig), {shading()});
  for (const Element& slot : rig.slots) {
    const std::string& name = slot.get("name");
    const std::string image = name == "face" ? request.get("mood", "calm") : slot.get("image");
    // A slot whose image the rig lacks is passed over, so an unknown mood leaves out the face.
    if (name == "shadow" || slot.get("view", "") == "Back" || !rig.images.contains(image)) continue;
    figure.children.push_back(group(transformOf(rig, slot.get("bone")), {drawImage(rig, image)}));
  }
  // Only the request's children need the palette here, as drawImage has already applied it to the
  // figure, which is appended last to lie in front.
  Element likeness{"g", {}, {}, request.children};
  rig.applyPalette(likeness);
  likeness.children.push_back(std::move(figure));
  return likeness;
}

}  // namespace bake
