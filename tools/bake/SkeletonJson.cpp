/*
 * Turns a rig, its atlas and a list of takes into one JSON text, put together by string
 * formatting. skeletonJson() works on its own copy of the rig and first drops the slots whose
 * image the atlas lacks, so the tracks and the back view, which walk the same slots, write no
 * timeline for them. Each take becomes one animation, and each of its tracks fans out into a
 * timeline per matching bone or slot and property.
 */
#include "bake/SkeletonJson.h"

#include <fmt/format.h>

#include <algorithm>

#include "bake/Formula.h"

namespace bake {
namespace {

using Texts = std::vector<std::string>;

std::string array(const Texts& items, std::string_view separator = ",") {
  return fmt::format("[{}]", fmt::join(items, separator));
}

// A key is "time:value" or "time:value:ease". Bare values are spread evenly over the animation.
std::string keysJson(const std::string& source, bool ofNames, double duration, double delay) {
  const Texts keys = split(source);
  Texts json;
  for (const std::string& key : keys) {
    Texts fields = split(key, ":");
    // The number of keys done so far gives the place of this one: three bare values over a
    // duration of 2 fall at 0, 1 and 2. The floor of 1 keeps a lone key at 0 instead of dividing
    // by zero.
    const double progress = static_cast<double>(json.size()) / std::max<double>(keys.size() - 1, 1);
    if (fields.size() == 1) fields.insert(fields.begin(), toText(duration * progress));
    // The delay shifts written and spread times alike, so the last key of a delayed target can lie
    // past the duration.
    fields[0] = fmt::format("{:g}", toNumber(fields[0]) + delay);
    fields[1] = ofNames ? '"' + fields[1] + '"' : toText(toNumber(fields[1]));
    if (fields.size() > 2) fields[2] = '"' + fields[2] + '"';
    json.push_back(array(fields));
  }
  return array(json);
}

std::string timelineJson(const Element& target, std::string_view property, std::string_view keys) {
  return fmt::format(R"({{"target":"{}","property":"{}","keys":{}}})", target.get("name"), property,
                     keys);
}

void addTrack(const Rig& rig, const Element& track, double duration, Texts& timelines) {
  const Texts names = split(track.get("of"));
  for (const auto& [property, source] : track.attributes) {
    if (property == "of") continue;
    // Only these two belong to slots; a track with another property looks for its targets among
    // the bones.
    const bool ofSlots = property == "alpha" || property == "image";
    for (const Element& target : ofSlots ? rig.slots : rig.bones) {
      // A group stands in for the name: a target that has one no longer answers to its own name.
      if (!std::ranges::count(names, target.get("group", target.get("name")))) continue;
      const std::string keys =
          keysJson(source, property == "image", duration, target.number("delay", 0));
      for (const auto& each : property == "scale" ? Texts{"scaleX", "scaleY"} : Texts{property}) {
        timelines.push_back(timelineJson(target, each, keys));
      }
    }
  }
}

// The setup pose is the front view; these turn the figure round.
void addBackView(const Rig& rig, Texts& timelines) {
  for (const Element& bone : rig.bones) {
    if (bone.find("flips")) timelines.push_back(timelineJson(bone, "scaleY", "[[0,-1]]"));
  }
  // A slot without a view is left as it is. The others swap: slotJson() starts the "Back" ones at
  // alpha 0, and here they get 1 and the rest 0.
  for (const Element& slot : rig.slots) {
    const std::string* view = slot.find("view");
    if (view)
      timelines.push_back(timelineJson(slot, "alpha", *view == "Back" ? "[[0,1]]" : "[[0,0]]"));
  }
}

std::string animationJson(const Rig& rig, const Take& take) {
  const double duration = take.animation.number("duration");
  Texts timelines;
  for (const Element& track : take.animation.children) addTrack(rig, track, duration, timelines);
  if (take.fromBehind) addBackView(rig, timelines);
  return fmt::format(R"({{"name":"{}","duration":{},"events":{},"timelines":{}}})", take.name,
                     duration, keysJson(take.animation.get("events", ""), false, duration, 0),
                     array(timelines, ",\n  "));
}

std::string boneJson(const Element& bone) {
  return fmt::format(
      R"({{"name":"{}","parent":"{}","x":{},"y":{},"rotation":{},"scaleX":{},"scaleY":{}}})",
      bone.get("name"), bone.get("parent", "root"), bone.number("x", 0), bone.number("y", 0),
      bone.number("rotation", 0), bone.number("scaleX", 1),
      bone.number("scaleY", 1) * (bone.find("flips") ? -1 : 1));
}

std::string slotJson(const Element& slot) {
  return fmt::format(R"({{"name":"{}","bone":"{}","image":"{}","alpha":{}}})", slot.get("name"),
                     slot.get("bone"), slot.get("image"),
                     slot.get("view", "") == "Back" ? 0 : slot.number("alpha", 1));
}

}  // namespace

std::string skeletonJson(const Rig& source, const Element& atlas, const std::vector<Take>& takes) {
  Rig rig = source;
  std::erase_if(rig.slots, [&](const Element& slot) {
    return std::ranges::none_of(atlas.children, [&](const Element& frame) {
      return frame.get("name") == slot.get("image");
    });
  });
  const double scale = rig.settings.number("scale", 1);

  Texts images, slots, animations;
  // The scale sits in the root bone, so the other bones are written in design units; only width
  // and height are multiplied below. Root comes first, and bones that name no parent hang from it.
  Texts bones{fmt::format(R"({{"name":"root","scaleX":{0},"scaleY":{0}}})", scale)};
  for (const Element& frame : atlas.children) {
    images.push_back(
        fmt::format(R"({{"name":"{}","area":[{}]}})", frame.get("name"), frame.get("area")));
  }
  for (const Element& bone : rig.bones) bones.push_back(boneJson(bone));
  for (const Element& slot : rig.slots) slots.push_back(slotJson(slot));
  for (const Take& take : takes) animations.push_back(animationJson(rig, take));
  return fmt::format(
      "{{\"width\":{:g},\"height\":{:g},\n\"images\":{},\n\"bones\":{},\n\"slots\":{},\n"
      "\"animations\":{}}}\n",
      rig.settings.number("width", 0) * scale, rig.settings.number("height", 0) * scale,
      array(images, ",\n "), array(bones, ",\n "), array(slots, ",\n "), array(animations, ",\n "));
}

}  // namespace bake
