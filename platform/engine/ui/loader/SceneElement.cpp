/*
 * Keeps the attributes of an element as text and parses them anew on each typed read. The typed
 * reads go through one function, which leaves absent values silent, reports malformed ones and
 * marks the attribute as read. Styles and an included base are merged in beforehand, and they fill
 * gaps without replacing what is there. The check for unread attributes makes sense only once the
 * users of the element have done their reading.
 */
#include "engine/ui/loader/SceneElement.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

// "120", "50%" or a sum of such terms.
std::optional<float> parseLength(const std::string& text, float whole) {
  // With a whole of 400, "100%-20" gives 400 - 20 = 380. The sign belongs to the number, so a
  // space between the two makes the text malformed.
  std::istringstream terms(text);
  float sum = 0;
  // Runs at least once, so that empty text fails instead of giving 0. Spaces are skipped before
  // the test for the end, so trailing ones do not ask for another term.
  do {
    float term = 0;
    if (!(terms >> term)) return std::nullopt;
    if (!terms.eof() && terms.peek() == '%') {
      terms.ignore();
      term *= whole / 100;
    }
    sum += term;
  } while (!terms.eof() && !(terms >> std::ws).eof());
  return sum;
}

// Empty when any of them is malformed.
std::vector<float> parseNumbers(const std::string& text) {
  std::vector<float> numbers;
  for (const std::string& part : split(text, ',')) {
    // With a whole of 0, a percentage adds nothing.
    const auto number = parseLength(part, 0);
    if (!number) return {};
    numbers.push_back(*number);
  }
  return numbers;
}

// "ff8000" gives 255, 128 and 0. A digit left over, or a pair that is not hexadecimal, empties the
// result, which the caller takes as malformed.
std::vector<float> parseHexBytes(std::string_view digits) {
  std::vector<float> bytes;
  for (; digits.size() >= 2; digits.remove_prefix(2)) {
    int byte = 0;
    const char* end = digits.data() + 2;
    // Comparing the end catches a pair such as "1g", of which from_chars would read the 1 and
    // stop.
    if (std::from_chars(digits.data(), end, byte, 16).ptr != end) return {};
    bytes.push_back(static_cast<float>(byte));
  }
  return digits.empty() ? bytes : std::vector<float>();
}

std::optional<Color4B> parseColor(const std::string& text) {
  auto channels = text.starts_with('#') ? parseHexBytes(text.substr(1)) : parseNumbers(text);
  // Three channels mean an opaque color.
  if (channels.size() == 3) channels.push_back(255);
  if (channels.size() != 4) return std::nullopt;
  const auto byte = [&](int i) {
    return static_cast<uint8_t>(std::clamp(channels[i], 0.f, 255.f));
  };
  return Color4B(byte(0), byte(1), byte(2), byte(3));
}

std::optional<Insets> parseInsets(const std::string& text) {
  const std::vector<float> sides = parseNumbers(text);
  const size_t count = sides.size();
  if (count != 1 && count != 2 && count != 4) return std::nullopt;
  // The remainder repeats a short list: "10,20" gives 10, 20, 10, 20, and a single value gives
  // four equal sides.
  return Insets{sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
}

}  // namespace

// Gives at least one part, even for empty text, so callers may take front() and back() unchecked.
// Empty parts are kept: "a,,b" has three.
std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> parts(1);
  for (const char character : text) {
    if (character == separator) {
      parts.emplace_back();
    } else {
      parts.back() += character;
    }
  }
  return parts;
}

// Unlike split, this drops empty parts, so blank text gives no words.
std::vector<std::string> splitWords(std::string_view text) {
  std::istringstream stream{std::string(text)};
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

SceneElement::SceneElement(std::string tag, std::string place)
    : m_tag(std::move(tag)), m_place(std::move(place)) {}

// An explicit attribute beats the shorthand in either order: emplace and insert leave an earlier
// one alone, and a later one is overwritten by the last line.
void SceneElement::set(const std::string& name, std::string value, Use use) {
  const bool isShorthand = name == "size" || name == "inset";
  if (isShorthand) {
    const auto parts = split(value, ',');
    for (const Axis* axis : {&kAxisX, &kAxisY}) {
      // "100,50" gives 100 to x and 50 to y; a single "100" is both front and back. Marked as not
      // awaiting a reader, since a part may go unused.
      const Attribute part{axis == &kAxisX ? parts.front() : parts.back(), false};
      if (name == "size") m_attributes.emplace(axis->length, part);
      if (name == "inset") m_attributes.insert({{axis->low, part}, {axis->high, part}});
    }
  }
  // The shorthand stays under its own name but awaits no reading, as its parts are read in its
  // place.
  m_attributes[name] = {std::move(value), use == Use::Required && !isShorthand};
}

void SceneElement::fallBackOn(const SceneElement& style) {
  auto offered = style.m_attributes;
  for (const Axis& axis : {kAxisX, kAxisY}) {
    // A style's stretch yields to a length. Its single edge yields to any placing, since with the
    // opposite edge it would stretch the node, which neither asked for.
    const bool yields = style.isStretchedOn(axis) ? has(axis.length) : isPlacedOn(axis);
    if (!yields) continue;
    // "pos" speaks of both axes, so it goes as soon as one of them yields.
    for (const char* name : {axis.offset, axis.low, axis.high, "pos"}) offered.erase(name);
  }
  // insert keeps a value that is already present, so with several styles the strongest has to be
  // applied first.
  for (const auto& [name, attribute] : offered)
    m_attributes.insert({name, {attribute.value, false}});
}

// The place stays that of the present element, so later reports point there. Children it already
// had are replaced, so its own must be added afterwards.
void SceneElement::inherit(SceneElement base) {
  fallBackOn(base);
  m_tag = std::move(base.m_tag);
  m_children = std::move(base.m_children);
}

bool SceneElement::isPlacedOn(const Axis& axis) const {
  return has("pos") || has(axis.offset) || has(axis.low) || has(axis.high);
}

// The parser has to return an optional. Only a present value that fails to parse is reported, and
// that happens on each read.
template <class Parser>
std::invoke_result_t<Parser, const std::string&> SceneElement::parse(std::string_view name,
                                                                     Parser parser) const {
  if (!has(name)) return std::nullopt;
  const std::string value = text(name);
  const auto result = parser(value);
  if (!result) report(fmt::format("bad {}=\"{}\"", name, value));
  return result;
}

// Marks the attribute as read, even on a const element. An attribute that is present but empty
// gives the empty text, not the fallback.
std::string SceneElement::text(std::string_view name, std::string_view fallback) const {
  const auto attribute = m_attributes.find(name);
  if (attribute == m_attributes.end()) return std::string(fallback);
  attribute->second.awaitsReading = false;
  return attribute->second.value;
}

std::optional<float> SceneElement::number(std::string_view name) const { return length(name, 0); }

std::optional<bool> SceneElement::flag(std::string_view name) const {
  // The words for true stand at the odd positions 1 and 3.
  const auto index = choice(name, {"0", "1", "false", "true"});
  return index ? std::optional(*index % 2 == 1) : std::nullopt;
}

std::optional<Color4B> SceneElement::color(std::string_view name) const {
  return parse(name, parseColor);
}

std::optional<Insets> SceneElement::insets(std::string_view name) const {
  return parse(name, parseInsets);
}

// Matches the whole word, case included. Callers cast the index to an enum or do arithmetic with
// it, so the order of the words matters.
std::optional<int> SceneElement::choice(std::string_view name,
                                        std::initializer_list<std::string_view> words) const {
  return parse(name, [&](const std::string& value) -> std::optional<int> {
    const auto word = std::ranges::find(words, value);
    if (word == words.end()) return std::nullopt;
    return word - words.begin();
  });
}

std::optional<float> SceneElement::length(std::string_view name, float whole) const {
  return parse(name, [&](const std::string& value) { return parseLength(value, whole); });
}

// "50%" of a whole of 200 by 100 gives (100, 50), each half measured on its own axis.
std::optional<Vec2> SceneElement::pair(std::string_view name, Size whole) const {
  return parse(name, [&](const std::string& value) -> std::optional<Vec2> {
    const auto parts = split(value, ',');
    const auto x = parseLength(parts.front(), whole.width);
    const auto y = parseLength(parts.back(), whole.height);
    if (parts.size() > 2 || !x || !y) return std::nullopt;
    return Vec2(*x, *y);
  });
}

void SceneElement::report(std::string_view fault) const {
  logMissing("scene", fmt::format("{}: <{}>: {}", m_place, m_tag, fault));
}

void SceneElement::reportUnreadAttributes() const {
  for (const auto& [name, attribute] : m_attributes) {
    if (attribute.awaitsReading) report("unknown or needless attribute " + name);
  }
}

}  // namespace engine
