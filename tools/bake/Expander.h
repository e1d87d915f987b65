// Expands the variables, loops, conditions and templates of a source (see docs/resources.md).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/Element.h"
#include "bake/Formula.h"

namespace bake {

class Expander {
 public:
  // The document with its children expanded. The templates and top-level variables that it defines
  // stay known, so a copy of an expander that has read a library expands sources which use it.
  Element expand(const Element& document);

 private:
  using Elements = std::vector<Element>;

  void expandChildren(const Element& parent, Scope& scope, Elements& out);
  void expandElement(const Element& element, Scope& scope, Elements& out);
  void expandLoop(const Element& loop, const Element& head, const Scope& scope, Elements& out);
  void expandSequence(const Element& sequence, int count, const Scope& scope, Elements& out);
  void expandCall(const Element& definition, Element call, const Scope& scope, Elements& out);

  Scope m_globals;
  std::map<std::string, Element> m_templates;
  // What <content/> stands for in each of the templates being expanded.
  std::vector<Elements> m_contents;
};

}  // namespace bake
