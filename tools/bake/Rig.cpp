/*
 * Merges a source and its parts into one flat set of settings, bones, slots, layers and
 * animations. add goes through the named parts before the element's own content, so later values
 * win. Sprites are expanded into bones and slots on the way. Colours are left as written until
 * applyPalette resolves them, which therefore has to wait until the settings are complete.
 */
#include "bake/Rig.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "bake/Formula.h"

namespace bake {
namespace {

constexpr double kFullTurn = 360;

void overwrite(Element& target, const Element& source) {
  for (const auto& [name, value] : source.attributes) target.set(name, value);
}

// The bones that carry the copies of a sprite: at its "places", or turned about in a "ring".
std::vector<Element> placesOf(const Element& sprite) {
  std::vector<std::string> places = split(sprite.get("places", ""));
  const double copies = sprite.number("ring", 0);
  // Ring copies come on top of the listed places: a ring of 4 adds rotations 0, 90, 180 and 270 at
  // 0,0.
  for (int i = 0; i < copies; ++i) places.push_back(fmt::format("0,0,{}", i * kFullTurn / copies));
  if (places.empty()) places.emplace_back("0,0");

  std::vector<Element> bones;
  for (const std::string& place : places) {
    // The fields are x, y, rotation and scale: "12,30,90,0.5" turns by 90 and halves both axes. A
    // missing y throws, while the last two may be left out.
    const auto values = split(place, ",");
    const std::string scale = values.size() > 3 ? values[3] : "1";
    bones.push_back({"bone",
                     {{"parent", sprite.get("parent", "root")},
                      {"x", values.at(0)},
                      {"y", values.at(1)},
                      {"rotation", values.size() > 2 ? values[2] : "0"},
                      {"scaleX", scale},
                      {"scaleY", scale}}});
  }
  return bones;
}

}  // namespace

void Rig::add(const Element& source, const PartLibrary& library) {
  for (const std::string& name : split(source.get("parts", ""))) {
    if (!library.contains(name)) throw std::runtime_error("there is no part " + name);
    add(library.at(name), library);
  }
  overwrite(settings, source);
  for (const Element& child : source.children) {
    if (child.name == "bone") {
      addBone(child);
    } else if (child.name == "slot") {
      addSlot(child);
    } else if (child.name == "sprite") {
      addSprite(child);
    } else if (child.name == "layer") {
      addLayer(child);
    } else if (child.name == "animation" || child.name == "effect") {
      (child.name == "effect" ? effects : animations)[child.get("name")] = child;
    } else {
      throw std::runtime_error(fmt::format("<{}>:{} is out of place", child.name, child.line));
    }
  }
}

void Rig::addBone(const Element& bone) {
  for (Element& known : bones) {
    // Only the attributes given again change: a part's bone at x 10, y 20, repeated with just y
    // 25, ends at 10, 25.
    if (known.get("name") == bone.get("name")) return overwrite(known, bone);
  }
  bones.push_back(bone);
}

void Rig::addSlot(Element slot) {
  slot.set("image", slot.get("image", slot.get("name")));
  // Slots keep the order of adding, in which likenessOf draws them, later ones on top.
  slots.push_back(std::move(slot));
}

// Each copy is a bone and a slot. Tracks find them all by the sprite's name, kept as their "group".
void Rig::addSprite(const Element& sprite) {
  const std::string& group = sprite.get("name");
  int index = 0;
  for (Element& place : placesOf(sprite)) {
    const std::string name = fmt::format("{}{}", group, index);
    place.set("name", name + "Place");
    // The first copy of a sprite "leaf" is the bone "leaf0" under "leaf0Place". It keeps the
    // sprite's other attributes, so an offset or turn of its own applies within the place. A
    // stagger of 0.1 delays the copies by 0, 0.1, 0.2 and so on.
    Element copy = sprite;
    overwrite(copy, {"sprite",
                     {{"name", name},
                      {"group", group},
                      {"parent", place.get("name")},
                      {"bone", name},
                      {"image", sprite.get("image", group)},
                      {"delay", toText(index++ * sprite.number("stagger", 0))}}});
    addBone(place);
    addBone(copy);
    addSlot(copy);
  }
}

void Rig::addLayer(const Element& layer) {
  const auto depth = [](const Element& element) { return element.number("z", 0); };
  for (const std::string& image : split(layer.get("on"))) {
    std::vector<Element>& layers = images[image];
    // Going in after equal depths keeps layers of the same "z" in the order of adding: a 0 put
    // into 0, 0, 1 becomes the third.
    layers.insert(std::ranges::upper_bound(layers, depth(layer), {}, depth), layer);
  }
}

void Rig::applyPalette(Element& drawing) const {
  for (auto& [name, value] : drawing.attributes) {
    // The search starts over after each replacement, so a setting may itself refer to another.
    for (size_t start = value.find('$'); start != value.npos; start = value.find('$')) {
      // Only letters make up the name, so "$skin2" reads "skin" and keeps the 2. At the end of the
      // text value[end] is the null character, which stops the loop.
      size_t end = start + 1;
      while (std::isalpha(value[end])) ++end;
      std::string color = settings.get(value.substr(start + 1, end - start - 1));
      if (value[end] == '+' || value[end] == '-') {
        const bool lighter = value[end++] == '+';
        // With "skin" set to "#fc8", "$skin+" gives the formula "{light(#fc8, 0.45)}"; the doubled
        // braces are fmt's escape.
        const std::string formula = lighter ? fmt::format("{{light({}, 0.45)}}", color)
                                            : fmt::format("{{dark({}, 0.25)}}", color);
        color = substitute(formula, {});
      }
      value.replace(start, end - start, color);
    }
  }
  for (Element& child : drawing.children) applyPalette(child);
}

const Element& Rig::bone(const std::string& name) const {
  const auto found = std::ranges::find(bones, name, [](const Element& b) { return b.get("name"); });
  if (found == bones.end()) throw std::runtime_error("there is no bone " + name);
  return *found;
}

std::string Rig::recipe() const {
  std::string xml = settings.toXml();
  for (const auto* list : {&bones, &slots}) {
    for (const Element& element : *list) xml += element.toXml();
  }
  for (const auto* table : {&animations, &effects}) {
    for (const auto& [name, element] : *table) xml += element.toXml();
  }
  for (const auto& [name, layers] : images) {
    for (const Element& layer : layers) xml += layer.toXml();
  }
  return xml;
}

}  // namespace bake
