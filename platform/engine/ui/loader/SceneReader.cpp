/*
 * Turns a scene XML file into a tree of elements in which imports, styles, includes, repeats and
 * placeholders are resolved. Opening a file for the first time loads it and gathers its
 * declarations; expansion then walks the XML and builds the elements recursively. Each element
 * takes its own attributes, then those of its styles, then an included file, and last the
 * children. The scope passed down tells what a placeholder stands for, and a stack of the XML
 * elements under expansion stops styles and files from containing themselves.
 */
#include "engine/ui/loader/SceneReader.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {

constexpr char kSharedStyles[] = "styles";
// The outermost repeat counts with the first letter.
constexpr std::string_view kCounterNames = "ijk";
constexpr int kMaxStyleDepth = 8;
constexpr int kMaxRepeats = 1000;

// "menu" and "menu.xml" both give "scene/menu.xml", and so share one loaded document.
std::string pathOf(const std::string& name) {
  return "scene/" + std::filesystem::path(name).replace_extension("xml").string();
}

bool isDeclaration(std::string_view tag) {
  return tag == "style" || tag == "color" || tag == "import";
}

// The attributes in which a declared color name is replaced; elsewhere the same word stays plain
// text.
bool isColorAttribute(std::string_view name) {
  return name == "color" || name == "outline" || name == "fill" || name == "tint";
}

std::string placeOf(const XmlElement& xml, const std::string& path) {
  return fmt::format("{}:{}", path, xml.GetLineNum());
}

}  // namespace

std::optional<SceneElement> SceneReader::read(const std::string& name) {
  SceneReader reader;
  // Opened before the scene, whose own declarations then replace shared ones of the same name. It
  // may be absent, hence the check.
  if (FileUtils::getInstance()->exists(pathOf(kSharedStyles))) reader.open(kSharedStyles);
  const auto file = reader.open(name);
  if (!file) return std::nullopt;
  // Lets an include of this same file further down be recognized.
  reader.m_expanding.push_back(file->xml);
  SceneElement root = reader.expand(*file, {});
  // Set after the expansion, because every file included on the way adds its sheets. Optional, so
  // that it is not reported if nobody reads it.
  root.set("sheets", reader.m_sheets, SceneElement::Use::Optional);
  return root;
}

std::optional<SceneReader::Source> SceneReader::open(const std::string& name) {
  const std::string path = pathOf(name);
  // A failed load stays as an empty entry, so the file is not loaded again. The entry also exists
  // before the declarations are read, which ends a circle of imports.
  const auto [entry, isNew] = m_documents.try_emplace(path);
  if (isNew) entry->second = loadXml("scene", path);
  if (!entry->second) return std::nullopt;
  const Source file{entry->second->RootElement(), path};
  if (isNew) declare(file);
  return file;
}

void SceneReader::declare(const Source& file) {
  // The space keeps the names of successive files apart.
  m_sheets += textAttribute(*file.xml, "sheets") + " ";
  for (const XmlElement* child : childElements(*file.xml)) {
    const std::string_view tag = child->Name();
    const std::string name = textAttribute(*child, "name");
    // Imports are followed where they stand, so a declaration below one replaces an imported one
    // of the same name.
    if (tag == "import") open(textAttribute(*child, "file"));
    // Kept as XML and not as an element, since its placeholders take their values from each user.
    if (tag == "style") m_styles[name] = {child, file.path};
    if (tag == "color") m_colors[name] = textAttribute(*child, "value");
  }
}

SceneElement SceneReader::readAttributes(const Source& source, const Scope& scope) const {
  SceneElement element(source.xml->Name(), placeOf(*source.xml, source.path));
  for (const auto* attribute = source.xml->FirstAttribute(); attribute;
       attribute = attribute->Next()) {
    const std::string name = attribute->Name();
    // A repeat is dealt with before the element is expanded, and the name of a style must not
    // become the name of its user.
    if (name == "repeat" || (name == "name" && element.tag() == "style")) continue;
    auto value = substitute(attribute->Value(), scope, element);
    // A placeholder without a value leaves the attribute out altogether.
    if (!value) continue;
    // Looked up after the substitution, so a placeholder may supply the name of a color.
    if (isColorAttribute(name) && m_colors.contains(*value)) value = m_colors.at(*value);
    element.set(name, *value, SceneElement::Use::Required);
  }
  return element;
}

SceneElement SceneReader::expand(const Source& source, const Scope& scope) {
  SceneElement element = readAttributes(source, scope);
  std::vector<Source> styles;
  // The default style of a tag applies unasked. Collected first, it is the weakest, and having
  // none is no fault.
  const auto fallback = m_styles.find("default-" + element.tag());
  if (fallback != m_styles.end()) collectStyles(fallback->first, element, styles);
  collectStyles(element.text("style"), element, styles);
  // In a style, placeholders stand for attributes of its user; the counters of surrounding repeats
  // are not passed on.
  const Scope styleScope{.owner = &element};
  // Strongest first, as fallBackOn keeps what is there. A weaker style can also use the attributes
  // that a stronger one has just supplied.
  for (auto style = styles.rbegin(); style != styles.rend(); ++style) {
    element.fallBackOn(readAttributes(*style, styleScope));
  }

  // Has to precede the children below, because inheriting replaces the list of children.
  if (element.tag() == "include") include(element);
  for (const Source& style : styles) {
    // A style already under expansion is skipped, or a child using it would recurse without end.
    if (std::ranges::count(m_expanding, style.xml)) {
      if (style.xml->FirstChildElement()) element.report("its style contains itself");
      continue;
    }
    m_expanding.push_back(style.xml);
    expandChildren(style, styleScope, element);
    // Popped again, so that a sibling may use the same style.
    m_expanding.pop_back();
  }
  expandChildren(source, scope, element);
  return element;
}

void SceneReader::expandChildren(const Source& source, const Scope& scope, SceneElement& parent) {
  for (const XmlElement* xml : childElements(*source.xml)) {
    // Declarations make no nodes.
    if (isDeclaration(xml->Name())) continue;
    if (xml->Attribute("repeat")) {
      expandRepeats({xml, source.path}, scope, parent);
    } else {
      parent.addChild(expand({xml, source.path}, scope));
    }
  }
}

void SceneReader::expandRepeats(const Source& source, const Scope& scope, SceneElement& parent) {
  // The range may itself hold placeholders; if one has no value, no copies are made.
  const auto range = substitute(source.xml->Attribute("repeat"), scope, parent);
  if (!range) return;
  int first = 0;
  int last = 0;
  // "2..4" gives 2, 3 and 4, and "5" alone counts from 1 to 5. Four characters per number keep the
  // values far from overflow.
  const int numbers = std::sscanf(range->c_str(), "%4d..%4d", &first, &last);
  if (numbers == 1) last = std::exchange(first, 1);
  // A difference of 999 is the largest allowed, which makes 1000 copies. A range that runs
  // backwards makes none and is not reported.
  if (numbers < 1 || last - first >= kMaxRepeats) return parent.report("bad repeat " + *range);

  // A copy, so the counters of the outer repeats stay visible inside and unchanged outside.
  Scope inner = scope;
  inner.counters.push_back(first);
  // The turn starts at 0 whatever the first number is: for "2..4" the counter is 2, 3, 4 and the
  // turn 0, 1, 2.
  for (inner.turn = 0; inner.counters.back() <= last; ++inner.counters.back(), ++inner.turn) {
    parent.addChild(expand(source, inner));
  }
}

// Weakest first: a style follows those that it builds on.
void SceneReader::collectStyles(const std::string& names, const SceneElement& user,
                                std::vector<Source>& styles, int depth) const {
  // Ends a circle of styles that build on each other; a chain that is merely too long gets the
  // same report.
  if (depth > kMaxStyleDepth) return user.report("its style builds on itself");
  for (const std::string& name : splitWords(names)) {
    const auto style = m_styles.find(name);
    if (style == m_styles.end()) {
      user.report("unknown style " + name);
      continue;
    }
    const Source& source = style->second;
    // Bases go in ahead of the style: if b builds on a, the list becomes a, b. A style reached
    // twice keeps its first position.
    collectStyles(textAttribute(*source.xml, "style"), user, styles, depth + 1);
    if (!std::ranges::count(styles, source.xml, &Source::xml)) styles.push_back(source);
  }
}

void SceneReader::include(SceneElement& element) {
  const auto file = open(element.text("file"));
  // The element then keeps the tag "include" and becomes an empty node.
  if (!file) return;
  if (std::ranges::count(m_expanding, file->xml)) return element.report("the file includes itself");
  m_expanding.push_back(file->xml);
  // The attributes of the including element serve as arguments for the placeholders in the file,
  // and also override those of its root.
  element.inherit(expand(*file, {.owner = &element}));
  m_expanding.pop_back();
}

std::optional<std::string> SceneReader::substitute(std::string_view text, const Scope& scope,
                                                   const SceneElement& element) const {
  std::string result;
  while (true) {
    const size_t open = text.find('{');
    const size_t close = text.find('}', open);
    // Without a closing brace the rest is plain text.
    if (close == text.npos) return result.append(text);
    const std::string_view name = text.substr(open + 1, close - open - 1);
    const auto value = lookUp(name, scope);
    if (!value) {
      // With an owner, a missing value is normal: the user of a style or file just did not give
      // that attribute.
      if (!scope.owner) element.report(fmt::format("nothing stands for {{{}}}", name));
      return std::nullopt;
    }
    // The inserted value is not searched for placeholders again. With i at 3, "row{i}" becomes
    // "row3".
    result.append(text.substr(0, open)).append(*value);
    text.remove_prefix(close + 1);
  }
}

// Alternatives come first, then counters, then attributes of the owner.
std::optional<std::string> SceneReader::lookUp(std::string_view name, const Scope& scope) {
  if (const auto words = split(name, '|'); words.size() > 1) {
    // "{a|b|c}" gives a, b and c on the first three turns of the innermost repeat and nothing
    // after that.
    if (scope.counters.empty() || scope.turn >= words.size()) return std::nullopt;
    return words[scope.turn];
  }
  // A letter counts only when enough repeats are open: inside a single one, "j" is looked up as an
  // attribute.
  if (name.size() == 1 && kCounterNames.find(name) < scope.counters.size()) {
    return std::to_string(scope.counters[kCounterNames.find(name)]);
  }
  const std::string attribute(name);
  // Reading through text marks the attribute as used, so one that only feeds a placeholder is not
  // reported.
  if (scope.owner && scope.owner->has(attribute)) return scope.owner->text(attribute);
  return std::nullopt;
}

}  // namespace engine
