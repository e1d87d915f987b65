// An element of a scene file, with its styles and repeats resolved and its attributes typed.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

std::vector<std::string> split(std::string_view text, char separator);
std::vector<std::string> splitWords(std::string_view text);

// The attributes that speak of one axis, and its part of a point and of a size.
struct Axis {
  const char* offset;
  const char* low;
  const char* high;
  const char* length;
  float Vec2::*coordinate;
  float Size::*extent;
};

inline constexpr Axis kAxisX{"x", "left", "right", "w", &Vec2::x, &Size::width};
inline constexpr Axis kAxisY{"y", "bottom", "top", "h", &Vec2::y, &Size::height};

class SceneElement {
 public:
  // A required attribute that nothing reads is a slip of the pen; a style's may not apply.
  enum class Use { Required, Optional };

  // `place` is the file and line.
  SceneElement(std::string tag, std::string place);

  const std::string& tag() const { return m_tag; }
  const std::vector<SceneElement>& children() const { return m_children; }

  // "size" and "inset" also set the attributes that they stand for.
  void set(const std::string& name, std::string value, Use use);
  void addChild(SceneElement child) { m_children.push_back(std::move(child)); }
  // Takes the attributes of a style that it has no say on itself.
  void fallBackOn(const SceneElement& style);
  // Becomes `base`, with the present attributes on top.
  void inherit(SceneElement base);

  // Whether it says where it lies on that axis, and whether between two edges.
  bool isPlacedOn(const Axis& axis) const;
  bool isStretchedOn(const Axis& axis) const { return has(axis.low) && has(axis.high); }

  // A malformed value is reported and counts as absent.
  bool has(std::string_view name) const { return m_attributes.contains(name); }
  std::string text(std::string_view name, std::string_view fallback = {}) const;
  std::optional<float> number(std::string_view name) const;
  std::optional<bool> flag(std::string_view name) const;
  std::optional<Color4B> color(std::string_view name) const;
  std::optional<Insets> insets(std::string_view name) const;
  // The position of the value among `words`.
  std::optional<int> choice(std::string_view name,
                            std::initializer_list<std::string_view> words) const;
  // Percentages are of `whole`. One length stands for both of a pair.
  std::optional<float> length(std::string_view name, float whole) const;
  std::optional<Vec2> pair(std::string_view name, Size whole = {}) const;

  void report(std::string_view fault) const;
  void reportUnreadAttributes() const;

 private:
  struct Attribute {
    std::string value;
    mutable bool awaitsReading;
  };

  template <class Parser>
  std::invoke_result_t<Parser, const std::string&> parse(std::string_view name,
                                                         Parser parser) const;

  std::string m_tag;
  std::string m_place;
  std::map<std::string, Attribute, std::less<>> m_attributes;
  std::vector<SceneElement> m_children;
};

}  // namespace engine
