/*
 * Expands the XML sources of a folder with what its shared files define.
 */
#include "bake/Steps.h"

namespace bake {

Expander sharedLibrary(Plan& plan, const Path& folder) {
  Expander shared;
  plan.forEachSource(folder / "shared", ".xml",
                     [&](const Path& source) { shared.expand(Element::parse(readFile(source))); });
  return shared;
}

void forEachProduct(Plan& plan, const Path& folder,
                    const std::function<void(const Element&)>& visit) {
  const Expander shared = sharedLibrary(plan, folder);
  plan.forEachSource(folder, ".xml", [&](const Path& source) {
    // Each source gets its own copy of the shared expander, so its own definitions do not reach
    // the next.
    const Element document = Expander(shared).expand(Element::parse(readFile(source)));
    for (const Element& product : document.children) visit(product);
  });
}

}  // namespace bake
