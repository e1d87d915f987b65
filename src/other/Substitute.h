// Fills the places of a text from a table, which must never be trusted as a printf format.
#pragma once

#include <fmt/format.h>

#include <initializer_list>
#include <string>
#include <string_view>

// Each place (%d, %s, %.1f, ...) takes the next value, whatever its letter, and "%%" is a percent
// sign. Places beyond the values, and any other percent sign, stay as they are.
std::string substituteAll(std::string_view text, std::initializer_list<std::string> values);

template <class... Values>
std::string substitute(std::string_view text, const Values&... values) {
  return substituteAll(text, {fmt::format("{}", values)...});
}
