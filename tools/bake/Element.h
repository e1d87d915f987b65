// An XML element as a plain value, which is easy to copy, expand and print.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bake {

struct Element {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::string text;
  std::vector<Element> children;
  int line = 0;

  // The root element of a document. Throws when it is malformed.
  static Element parse(std::string_view xml);

  const std::string* find(std::string_view attribute) const;
  // The forms without a fallback throw when the attribute is absent.
  const std::string& get(std::string_view attribute) const;
  std::string get(std::string_view attribute, std::string_view fallback) const;
  double number(std::string_view attribute) const;
  double number(std::string_view attribute, double fallback) const;

  void set(std::string_view attribute, std::string value);
  std::string toXml() const;
};

// The non-empty pieces between separators, without the white space around them.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \n");

}  // namespace bake
