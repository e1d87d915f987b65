// A skeleton's source with all the parts that it names merged into it (see docs/skeletons.md).
#pragma once

#include <map>

#include "bake/Element.h"

namespace bake {

using PartLibrary = std::map<std::string, Element>;

struct Rig {
  // Adds the parts that the element names, and then its own content, which overrides theirs.
  void add(const Element& source, const PartLibrary& library);

  // Replaces each "$name" in the attributes by that setting; "$name+" is lighter, "$name-" darker.
  void applyPalette(Element& drawing) const;

  const Element& bone(const std::string& name) const;

  // All that the baked files depend on.
  std::string recipe() const;

  Element settings;
  std::vector<Element> bones;
  std::vector<Element> slots;
  std::map<std::string, std::vector<Element>> images;  // the layers of each, back to front
  std::map<std::string, Element> animations;
  std::map<std::string, Element> effects;

 private:
  void addBone(const Element& bone);
  void addSlot(Element slot);
  void addSprite(const Element& sprite);
  void addLayer(const Element& layer);
};

}  // namespace bake
