/*
 * Turns XML text into trees of Element values and back, and cuts list-like text into pieces.
 * Parsing goes through a tinyxml2 document that convert copies node by node, so the tree owns its
 * strings and outlives the document. The lookups build on one another: find gives a pointer or
 * null, get turns null into an error with the element's name and line, and number passes what get
 * found to toNumber.
 */
#include "bake/Element.h"

#include <fmt/format.h>
#include <tinyxml2.h>

#include <algorithm>
#include <stdexcept>

#include "bake/Formula.h"

namespace bake {
namespace {

Element convert(const tinyxml2::XMLElement& source) {
  Element element{.name = source.Name(), .line = source.GetLineNum()};
  for (auto* attribute = source.FirstAttribute(); attribute; attribute = attribute->Next()) {
    element.attributes.emplace_back(attribute->Name(), attribute->Value());
  }
  // GetText gives null unless the text comes before the child elements, so text between or after
  // children is not kept.
  if (const char* text = source.GetText()) element.text = text;
  for (auto* child = source.FirstChildElement(); child; child = child->NextSiblingElement()) {
    element.children.push_back(convert(*child));
  }
  return element;
}

void print(const Element& element, tinyxml2::XMLPrinter& printer) {
  printer.OpenElement(element.name.c_str());
  for (const auto& [name, value] : element.attributes) {
    printer.PushAttribute(name.c_str(), value.c_str());
  }
  if (!element.text.empty()) printer.PushText(element.text.c_str());
  for (const Element& child : element.children) print(child, printer);
  printer.CloseElement();
}

}  // namespace

Element Element::parse(std::string_view xml) {
  tinyxml2::XMLDocument document;
  if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
    throw std::runtime_error(document.ErrorStr());
  }
  if (!document.RootElement()) throw std::runtime_error("no root element");
  return convert(*document.RootElement());
}

const std::string* Element::find(std::string_view attribute) const {
  for (const auto& [key, value] : attributes) {
    if (key == attribute) return &value;
  }
  return nullptr;
}

const std::string& Element::get(std::string_view attribute) const {
  if (const std::string* value = find(attribute)) return *value;
  throw std::runtime_error(fmt::format("<{}> of line {} needs \"{}\"", name, line, attribute));
}

std::string Element::get(std::string_view attribute, std::string_view fallback) const {
  const std::string* value = find(attribute);
  return value ? *value : std::string(fallback);
}

double Element::number(std::string_view attribute) const { return toNumber(get(attribute)); }

// The fallback stands in for an absent attribute, not for a malformed one: a value such as "wide"
// still throws.
double Element::number(std::string_view attribute, double fallback) const {
  return find(attribute) ? number(attribute) : fallback;
}

// Drops existing entries of that name first, so the name occurs once afterwards and moves to the
// end of the list.
void Element::set(std::string_view attribute, std::string value) {
  std::erase_if(attributes, [&](const auto& entry) { return entry.first == attribute; });
  attributes.emplace_back(attribute, std::move(value));
}

std::string Element::toXml() const {
  tinyxml2::XMLPrinter printer;
  print(*this, printer);
  return printer.CStr();
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
  constexpr std::string_view kSpace = " \n";
  std::vector<std::string> pieces;
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, text.find_first_of(separators));
    // The last piece has no separator behind it, so the length is capped at what is left.
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    const size_t first = piece.find_first_not_of(kSpace);
    // Blank pieces are skipped: "a, b,," cut at commas gives just "a" and "b".
    if (first == piece.npos) continue;
    pieces.emplace_back(piece.substr(first, piece.find_last_not_of(kSpace) - first + 1));
  }
  return pieces;
}

}  // namespace bake
