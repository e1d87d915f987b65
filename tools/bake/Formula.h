// The formulas that sources write between braces: arithmetic, texts and colours.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace bake {

// The variables in force; those of an inner scope hide those of the outer ones.
struct Scope {
  const Scope* outer = nullptr;
  std::map<std::string, std::string, std::less<>> variables;

  const std::string* find(std::string_view name) const;
};

// Replaces each "{formula}" by its value and "{{" by a brace. Throws on a faulty formula.
std::string substitute(std::string_view text, const Scope& scope);

double toNumber(std::string_view text);
std::string toText(double number);

}  // namespace bake
