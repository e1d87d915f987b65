/*
 * Plans the atlas, image and skeleton files of effects and figures, and the pictures that show
 * figures. Parts are gathered first, because assemble() draws on them; figures are kept by id,
 * because the portraits look them up at the end. An atlas index, its image and one or more
 * skeletons share a single deferred atlas, whose work waits until one of those files is made.
 */
#include <fmt/format.h>

#include <future>

#include "bake/RigPainter.h"
#include "bake/Sheet.h"
#include "bake/SkeletonJson.h"
#include "bake/Steps.h"

namespace bake {
namespace {

constexpr const char* kViews[] = {"Front", "Back"};

// Plans the files that share one atlas. Cutting its images to size is costly, so that is left to
// the first of them that is really made.
class SkeletonFiles {
 public:
  // The task keeps its own copy of the rig, as it may run long after the constructor. The first
  // get() does the cutting, and later ones share the result, or the exception it threw.
  SkeletonFiles(Plan& plan, const Rig& rig, const std::string& path)
      : m_plan(plan),
        m_fingerprint(fingerprint(rig.recipe())),
        m_atlas(std::async(std::launch::deferred, [rig, file = path + ".atlas"] {
          Element atlas = atlasOf(rig);
          atlas.set("file", file);
          return atlas;
        })) {
    add(path + ".atlas", sheetIndex);
    add(path + ".png", sheetImage);
  }

  void addSkeleton(const std::string& path, Rig rig, std::vector<Take> takes) {
    add(path + ".json", [rig = std::move(rig), takes = std::move(takes)](const Element& atlas) {
      return skeletonJson(rig, atlas, takes);
    });
  }

 private:
  void add(const std::string& file, std::function<std::string(const Element&)> make) {
    // The closure holds a copy of the shared future and nothing of this object, so a SkeletonFiles
    // may be a temporary, as in planSkeleton().
    m_plan.add(file, file + m_fingerprint,
               [atlas = m_atlas, make = std::move(make)] { return make(atlas.get()); });
  }

  Plan& m_plan;
  std::string m_fingerprint;
  std::shared_future<Element> m_atlas;
};

std::vector<Take> takesOf(const Rig& rig, bool fromBehind = false) {
  std::vector<Take> takes;
  for (const auto& [name, animation] : rig.animations)
    takes.push_back({name, animation, fromBehind});
  return takes;
}

std::vector<Take> takesFromBothSides(const Rig& rig) {
  std::vector<Take> takes;
  for (const std::string view : kViews) {
    for (const auto& [name, animation] : rig.animations) {
      // An animation with a view of its own is seen from that side in both takes. Without a "back"
      // image both takes show the front, which is what assemble() brings about for monsters.
      const bool fromBehind = rig.images.contains("back") && animation.get("view", view) == "Back";
      takes.push_back({fmt::format("{}_{}", view, name), animation, fromBehind});
    }
  }
  return takes;
}

void planSkeleton(Plan& plan, const Rig& rig) {
  const std::string& path = rig.settings.get("file");
  SkeletonFiles(plan, rig, path).addSkeleton(path, rig, takesOf(rig));
}

void planFigure(Plan& plan, const Rig& rig) {
  const std::string& id = rig.settings.get("id");
  const std::string folder = fmt::format("skeleton/{}/", id);
  SkeletonFiles files(plan, rig, folder + id);
  files.addSkeleton(folder + id, rig, takesFromBothSides(rig));
  for (const auto& [name, source] : rig.effects) {
    // An effect takes no parts from the library and shares the figure's atlas, so slots whose
    // image is not in there are dropped.
    Rig effect;
    effect.add(source, {});
    for (const std::string view : kViews) {
      files.addSkeleton(fmt::format("{}{}_{}", folder, view, name), effect,
                        takesOf(effect, view == "Back"));
    }
  }
}

Rig assemble(const Element& source, const PartLibrary& library) {
  Rig rig;
  rig.add(source, library);
  if (source.name == "monster") {
    rig.images.erase("back");
    rig.images.erase("nape");
  }
  return rig;
}

void drawLikenesses(Element& art, const std::map<std::string, Rig>& figures) {
  for (Element& child : art.children) drawLikenesses(child, figures);
  // Children are replaced before their parent is looked at, and what takes the place of a likeness
  // is not searched again.
  if (art.name != "likeness") return;
  const auto figure = figures.find(art.get("of"));
  if (figure == figures.end()) throw std::runtime_error("there is no figure " + art.get("of"));
  art = likenessOf(figure->second, art);
}

}  // namespace

void planSkeletons(Plan& plan) {
  const Expander shared = sharedLibrary(plan, "art");
  const auto forEachIn = [&](const Path& folder, const std::function<void(Element&)>& visit) {
    plan.forEachSource("skeleton" / folder, ".xml", [&](const Path& source) {
      Element document = Expander(shared).expand(Element::parse(readFile(source)));
      for (Element& element : document.children) visit(element);
    });
  };

  PartLibrary library;
  std::map<std::string, Rig> figures;
  forEachIn("parts", [&](Element& part) { library[part.get("name")] = std::move(part); });
  forEachIn("effects", [&](Element& skeleton) { planSkeleton(plan, assemble(skeleton, library)); });
  forEachIn("figures", [&](Element& figure) {
    // The part "rig" goes in front of the listed ones: "body hat" becomes "rig body hat".
    figure.set("parts", "rig " + figure.get("parts"));
    planFigure(plan, figures[figure.get("id")] = assemble(figure, library));
  });
  forEachIn("portraits", [&](Element& art) {
    drawLikenesses(art, figures);
    planArtProduct(plan, art);
  });
}

}  // namespace bake
