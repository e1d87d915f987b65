// Reads a scene file and resolves its styles, repeats and includes into plain elements.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Xml.h"
#include "engine/ui/loader/SceneElement.h"

namespace engine {

class SceneReader {
 public:
  // The root element of "scene/Name.xml" for "Name.csb" or "Name"; nothing when it cannot be read.
  static std::optional<SceneElement> read(const std::string& name);

 private:
  // An element in the file that it was read from.
  struct Source {
    const XmlElement* xml;
    std::string path;
  };

  // What the braces in an attribute can refer to.
  struct Scope {
    std::vector<int> counters;            // of the repeats around, outermost first
    size_t turn = 0;                      // of the innermost repeat, from 0
    const SceneElement* owner = nullptr;  // inside a style: the element that uses it
  };

  std::optional<Source> open(const std::string& name);
  void declare(const Source& file);

  SceneElement readAttributes(const Source& source, const Scope& scope) const;
  SceneElement expand(const Source& source, const Scope& scope);
  void expandChildren(const Source& source, const Scope& scope, SceneElement& parent);
  void expandRepeats(const Source& source, const Scope& scope, SceneElement& parent);
  void collectStyles(const std::string& names, const SceneElement& user,
                     std::vector<Source>& styles, int depth = 0) const;
  void include(SceneElement& element);
  std::optional<std::string> substitute(std::string_view text, const Scope& scope,
                                        const SceneElement& element) const;
  static std::optional<std::string> lookUp(std::string_view name, const Scope& scope);

  std::map<std::string, XmlDocument> m_documents;
  std::map<std::string, Source> m_styles;
  std::map<std::string, std::string> m_colors;
  std::string m_sheets;

  // The styles and files being expanded; meeting one again would never end.
  std::vector<const XmlElement*> m_expanding;
};

}  // namespace engine
