/*
 * Copies a text from left to right and puts the next value wherever a place starts; inserted
 * values are not searched for places.
 */
#include "other/Substitute.h"

namespace {

// The length of the place that starts the text; 0 when it starts with none.
size_t placeLength(std::string_view text) {
  if (!text.starts_with('%')) return 0;
  // In "%.1f" the letter is found at index 3, so the place is 4 long.
  const size_t letter = text.find_first_not_of("0123456789.l", 1);
  if (letter == std::string_view::npos) return 0;
  return std::string_view("diusf").find(text[letter]) == std::string_view::npos ? 0 : letter + 1;
}

}  // namespace

std::string substituteAll(std::string_view text, std::initializer_list<std::string> values) {
  std::string result;
  const std::string* next = values.begin();
  while (!text.empty()) {
    if (const size_t length = placeLength(text); length > 0 && next != values.end()) {
      result += *next++;
      text.remove_prefix(length);
    } else {
      result += text.front();
      // Of "%%" one sign is copied and both are skipped.
      text.remove_prefix(text.starts_with("%%") ? 2 : 1);
    }
  }
  return result;
}
