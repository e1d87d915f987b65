#include "Looks.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

#include "drive/Failure.h"
#include "drive/Nodes.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/GlyphLabel.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

namespace tests {

using namespace engine;

namespace {

std::string number(float value) {
  std::string text = fmt::format("{:.2f}", std::round(value * 100) / 100);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

std::string color(Color4B color) {
  std::string text = fmt::format("{}, {}, {}", color.r, color.g, color.b);
  if (color.a != 255) text += fmt::format(", {}", color.a);
  return text;
}

const char* word(HAlign align) {
  switch (align) {
    case HAlign::Left: return "left";
    case HAlign::Center: return "center";
    case HAlign::Right: return "right";
  }
  return "?";
}

const char* word(VAlign align) {
  switch (align) {
    case VAlign::Top: return "top";
    case VAlign::Center: return "center";
    case VAlign::Bottom: return "bottom";
  }
  return "?";
}

// What each run of a text of several styles has: those of its text, or those of its nodes.
std::string runsLook(const TextBlock& text, std::string_view property) {
  std::vector<std::string> looks;
  for (const TextRun& run : text.getRuns()) {
    const bool gap = run.text.empty();
    if (property == "gaps" && gap) {
      looks.push_back(number(run.gap.width) + " x " + number(run.gap.height));
    } else if (property == "run sizes" && !gap) {
      looks.push_back(number(run.style.size));
    } else if (property == "run colors" && !gap) {
      looks.push_back(color(run.style.color));
    }
  }
  return fmt::format("{}", fmt::join(looks, property == "run colors" ? " / " : ", "));
}

// A text of several runs, a rich text among them, gives its first run's style.
std::string textLook(const TextBlock& text, std::string_view property) {
  const std::vector<TextRun>& runs = text.getRuns();
  const TextStyle style = runs.empty() ? TextStyle{} : runs.front().style;
  const TextFormat& format = text.getFormat();
  if (property == "text") return text.getString();
  if (property == "font") return style.font;
  if (property == "font size") return number(style.size);
  if (property == "text color") return color(style.color);
  if (property == "outline") {
    if (style.outlineWidth == 0) return "none";
    return color(style.outlineColor) + " / " + number(style.outlineWidth);
  }
  if (property == "spacing") return number(style.letterSpacing);
  if (property == "align")
    return std::string(word(format.horizontal)) + " " + word(format.vertical);
  if (property == "box") return lookPair(format.box.width, format.box.height);
  if (property == "line height") return number(format.lineHeight);
  throw std::invalid_argument(fmt::format("no such look: {}", property));
}

int orderAmongSiblings(const Node& node) {
  const Node* parent = node.getParent();
  if (!parent) return 0;
  const auto& children = parent->getChildren();
  const auto found = std::find_if(children.begin(), children.end(),
                                  [&](const RefPtr<Node>& child) { return child.get() == &node; });
  return static_cast<int>(found - children.begin());
}

}  // namespace

std::string lookPair(float x, float y) { return number(x) + ", " + number(y); }

std::string lookOf(const Node& node, std::string_view property) {
  if (property == "position") return lookPair(node.getPositionX(), node.getPositionY());
  if (property == "anchor") return lookPair(node.getAnchorPoint().x, node.getAnchorPoint().y);
  if (property == "size")
    return lookPair(node.getContentSize().width, node.getContentSize().height);
  if (property == "scale") {
    return node.getScaleX() == node.getScaleY() ? number(node.getScaleX())
                                                : lookPair(node.getScaleX(), node.getScaleY());
  }
  if (property == "rotation") return number(node.getRotation());
  if (property == "z") return std::to_string(node.getLocalZOrder());
  if (property == "order") return std::to_string(orderAmongSiblings(node));
  if (property == "visible") return node.isVisible() ? "yes" : "no";
  if (property == "opacity") return std::to_string(node.getOpacity());
  if (property == "color") return color(Color4B(node.getColor()));
  if (property == "enabled") {
    const auto* widget = dynamic_cast<const Widget*>(&node);
    if (!widget) throw std::invalid_argument(fmt::format("{} is no widget", drive::pathOf(node)));
    return widget->isEnabled() ? "yes" : "no";
  }
  if (property == "picture") {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    if (!sprite)
      throw std::invalid_argument(fmt::format("{} shows no picture", drive::pathOf(node)));
    return sprite->getImageName();
  }
  if (const auto* clip = dynamic_cast<const ClippingNode*>(&node); clip && property == "threshold")
    return number(clip->getAlphaThreshold());
  const auto* digits = dynamic_cast<const GlyphLabel*>(&node);
  if (digits && property == "text") return digits->getString();
  const auto* text = dynamic_cast<const TextBlock*>(&node);
  if (!text) throw std::invalid_argument(fmt::format("{} is not a text", drive::pathOf(node)));
  if (property == "run sizes" || property == "run colors" || property == "gaps") {
    return runsLook(*text, property);
  }
  return textLook(*text, property);
}

namespace {

std::vector<std::string> departuresOf(const std::vector<Look>& looks,
                                      const std::function<Node*(const std::string&)>& find) {
  std::vector<std::string> found;
  for (const Look& look : looks) {
    const Node* node = find(look.path);
    const std::string shown = node ? lookOf(*node, look.property) : "nothing";
    if (shown != look.wanted) {
      found.push_back(
          fmt::format("{} {}: wanted {}, shows {}", look.path, look.property, look.wanted, shown));
    }
  }
  return found;
}

}  // namespace

std::vector<std::string> departures(drive::Driver& driver, const std::vector<Look>& looks) {
  return departuresOf(looks, [&](const std::string& path) -> Node* {
    try {
      return &driver.node(path);
    } catch (const drive::Failure&) {
      return nullptr;
    }
  });
}

std::vector<std::string> departures(const std::vector<Look>& looks) {
  return departuresOf(looks, [](const std::string& path) -> Node* {
    const std::vector<Node*> shown = drive::findShown(path);
    return shown.empty() ? nullptr : shown.front();
  });
}

}  // namespace tests
