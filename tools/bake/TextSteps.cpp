/*
 * Plans the files that are passed on as text: copies of scenes, particles and tables, and one
 * language table merged from many sources. Contents are read and expanded while planning, so a
 * source that fails to parse stops the run before anything is baked.
 */
#include <fmt/format.h>

#include "bake/Steps.h"

namespace bake {
namespace {

// A copy of a source; XML is checked, and expanded when it has loops or templates.
std::string tableContent(const Path& source) {
  std::string content = readFile(source);
  if (source.extension() != ".xml") return content;
  const Element table = Element::parse(content);
  // XML that needs no expanding goes out as it was read, layout included.
  const bool expands =
      content.find("<for ") != content.npos || content.find("<template ") != content.npos;
  return expands ? Expander().expand(table).toXml() : content;
}

}  // namespace

void planCopies(Plan& plan) {
  plan.forEachSource("scene", ".xml", [&](const Path& source) {
    plan.add(source.lexically_relative(plan.sources()), tableContent(source));
  });
  plan.forEachSource("particle", {}, [&](const Path& source) {
    plan.add(source.lexically_relative(plan.sources() / "particle"), readFile(source));
  });
}

void planTables(Plan& plan) {
  plan.forEachSource("data", {}, [&](const Path& source) {
    const Path file = source.lexically_relative(plan.sources());
    // These go into the merged table of planLanguage() instead.
    if (file.parent_path() == "data/language") return;
    const bool atRoot = file == "data/api.xml" || file == "data/version.txt";
    plan.add(atRoot ? file.filename() : file, tableContent(source));
  });
}

void planLanguage(Plan& plan) {
  Element table{.name = "language"};
  std::map<std::string, std::string> texts;
  plan.forEachSource("data/language", ".xml", [&](const Path& source) {
    for (Element& row : Element::parse(tableContent(source)).children) {
      if (row.attributes.size() < 2) {
        throw std::runtime_error(fmt::format("line {} needs a key and a text", row.line));
      }
      // Read by position: the first attribute is the key and the second the text, whatever their
      // names.
      const std::string& key = row.attributes[0].second;
      const std::string& text = row.attributes[1].second;
      const auto [first, added] = texts.emplace(key, text);
      // The first row of a key wins. A repeat with the same text is dropped in silence, one with
      // another text with a warning.
      if (added) {
        table.children.push_back(std::move(row));
      } else if (first->second != text) {
        fmt::print(stderr, "{}:{}: warning: \"{}\" already reads \"{}\"\n", source.string(),
                   row.line, key, first->second);
      }
    }
  });
  plan.add("data/language_config.xml", table.toXml());
}

}  // namespace bake
