#include <fmt/format.h>

#include "bake/Encoding.h"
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
}

void planArt(Plan& plan) {
  forEachProduct(plan, "art", [&](const Element& product) { planArtProduct(plan, product); });
}

}  // namespace bake
