#include <fmt/format.h>

#include "bake/Encoding.h"
#include "bake/Formula.h"
#include "bake/Painter.h"
#include "bake/Sheet.h"
#include "bake/Steps.h"

namespace bake {
namespace {

void planPicture(Plan& plan, const Element& picture) {
  plan.add(picture.get("file"), picture.toXml(), [picture] {
    const Bitmap bitmap = paint(picture, picture.number("scale", 1));
    return picture.get("file").ends_with(".jpg") ? encodeJpeg(bitmap) : encodePng(bitmap);
  });
}

// Each child of a video is one of its pictures.
void planVideo(Plan& plan, const Element& video) {
  plan.add(video.get("file"), video.toXml(), [video] {
    const auto pictureAt = [&](int index) {
      const Element picture{
          video.name, video.attributes, {}, {video.children.at(index)}, video.line};
      return paint(picture, video.number("scale", 1));
    };
    return encodeMp4(static_cast<int>(video.children.size()), static_cast<int>(video.number("fps")),
                     pictureAt);
  });
}

// A window about half the design's height draws art at about half its size. Art baked at the
// design's scale or finer is baked a second time at half that scale, as a sheet beside the full
// file, so that such a window samples no more pixels than it shows. A picture becomes a sheet of
// one frame, which says its size in design units.
constexpr double kHalfSetScale = 0.5;
// What replaces the extension of the full file.
constexpr const char* kHalfSet = ".half.plist";

void planHalfSet(Plan& plan, const Element& product) {
  const double scale = product.number("scale", 1);
  if (scale < 1 || kHalfSetScale * product.number(kEnlarged, 1) >= 1) return;
  Element sheet{"sheet",
                {{"file", Path(product.get("file")).replace_extension(kHalfSet)},
                 {"scale", toText(scale * kHalfSetScale)},
                 {kFullScale, toText(scale)},
                 {kEnlarged, product.get(kEnlarged, "1")}},
                {},
                product.children,
                product.line};
  if (product.name == "picture") {
    Element frame = product;
    frame.name = "frame";
    frame.set("name", Path(product.get("file")).filename());
    sheet.children = {std::move(frame)};
  }
  planSheet(plan, sheet);
}

}  // namespace

void planArtProduct(Plan& plan, const Element& product) {
  static const std::map<std::string, void (*)(Plan&, const Element&)> kPlanners = {
      {"sheet", planSheet}, {"picture", planPicture}, {"video", planVideo}};
  const auto planner = kPlanners.find(product.name);
  if (planner == kPlanners.end()) {
    throw std::runtime_error(
        fmt::format("<{}>:{} is no sheet, picture or video", product.name, product.line));
  }
  planner->second(plan, product);
  if (product.name != "video") planHalfSet(plan, product);
}

void planArt(Plan& plan) {
  forEachProduct(plan, "art", [&](const Element& product) { planArtProduct(plan, product); });
}

}  // namespace bake
