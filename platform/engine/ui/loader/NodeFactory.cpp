/*
 * Turns one scene element into one node in two passes. First the tag picks the concrete class, and
 * a maker for that kind reads the attributes that belong to it alone. Then the set-up functions
 * run from the general to the special, each applying to whatever the node turns out to be by
 * dynamic_cast, so a widget gets the node, sprite and widget attributes in turn. Reading an
 * attribute also marks it as read, so some values are fetched even where another one overrides
 * them.
 */
#include "engine/ui/loader/NodeFactory.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/GlyphLabel.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace engine {
namespace {

// Used for an outline that has a color but no width of its own.
constexpr float kDefaultOutlineWidth = 2;

// A key wins over a literal text. Without a lookup the key itself is shown.
std::string readString(const SceneElement& element, const TextLookup& lookup) {
  // Fetched before the key is known, so that a text standing beside a key still counts as read.
  std::string text = element.text("text");
  const std::string key = element.text("key");
  if (key.empty()) return text;
  return lookup ? lookup(key) : key;
}

TextStyle readTextStyle(const SceneElement& element) {
  TextStyle style{element.text("font")};
  style.size = element.number("fontSize").value_or(style.size);
  style.color = element.color("color").value_or(style.color);
  // Read outside the condition, so a width without an outline color is marked as read, though it
  // has no effect.
  const auto outlineWidth = element.number("outlineWidth");
  if (const auto outline = element.color("outline")) {
    style.outlineColor = *outline;
    style.outlineWidth = outlineWidth.value_or(kDefaultOutlineWidth);
  }
  return style;
}

// The cast ties the order of the words to that of the enumerators of HAlign. An absent or
// malformed value gives the fallback.
HAlign readAlignment(const SceneElement& element, HAlign fallback) {
  const auto choice = element.choice("align", {"left", "center", "right"});
  return choice ? static_cast<HAlign>(*choice) : fallback;
}

Direction readDirection(const SceneElement& element) {
  return static_cast<Direction>(
      element.choice("direction", {"vertical", "horizontal", "both"}).value_or(0));
}

Node* makeText(const SceneElement& element, const std::string& string) {
  auto* text = make<Text>(string, readTextStyle(element));
  // Index 1 is "center", the default; the words must keep the order of VAlign.
  const int vertical = element.choice("valign", {"top", "center", "bottom"}).value_or(1);
  text->setAlignment(readAlignment(element, HAlign::Center), static_cast<VAlign>(vertical));
  if (element.flag("wrap").value_or(false)) text->setOverflow(Overflow::WrapAndShrink);
  return text;
}

Node* makeField(const SceneElement& element, const std::string& placeholder) {
  auto* field = make<TextField>();
  field->setPlaceholder(placeholder);
  field->setTextStyle(readTextStyle(element));
  field->setAlignment(readAlignment(element, HAlign::Left));
  field->setPassword(element.flag("password").value_or(false));
  if (const auto length = element.number("maxLength")) field->setMaxLength(std::lround(*length));
  return field;
}

Node* makeDigits(const SceneElement& element) {
  // One number gives a square cell: "24" is read as 24 by 24.
  const Vec2 cell = element.pair("cell").value_or(Vec2());
  return make<GlyphLabel>(element.text("text"), element.text("strip"), Size(cell.x, cell.y),
                          element.text("first", "0")[0]);
}

Node* makeButton(const SceneElement& element) {
  auto* button = make<Button>();
  button->setPressedImage(element.text("pressed"));
  button->setDisabledImage(element.text("disabled"));
  return button;
}

Node* makeBar(const SceneElement& element) {
  auto* bar = make<LoadingBar>();
  // A bar without a percent starts full.
  bar->setPercent(element.number("percent").value_or(100));
  bar->setFillsFromRight(element.flag("reverse").value_or(false));
  return bar;
}

Node* makeList(const SceneElement& element) {
  auto* list = make<ListView>(Size(), readDirection(element));
  list->setGap(element.number("gap").value_or(0));
  const int alignment = element.choice("align", {"start", "center", "end"}).value_or(0);
  // The indices 0, 1 and 2 become the fractions 0, 0.5 and 1.
  list->setItemAlignment(static_cast<float>(alignment) / 2);
  return list;
}

// Null is left for an unknown tag, which makeNode reports. Attributes common to several kinds are
// not read here.
Node* makeOfKind(const SceneElement& element, const TextLookup& lookup) {
  const std::string& tag = element.tag();
  if (tag == "text") return makeText(element, readString(element, lookup));
  if (tag == "field") return makeField(element, readString(element, lookup));
  if (tag == "digits") return makeDigits(element);
  if (tag == "button") return makeButton(element);
  if (tag == "bar") return makeBar(element);
  if (tag == "list") return makeList(element);
  if (tag == "scroll") return make<ScrollView>(Size(), readDirection(element));
  if (tag == "panel") return make<Layout>();
  if (tag == "image") return make<ImageView>();
  if (tag == "sprite") return make<Sprite>();
  // An include that is still one could not be read, which has been reported.
  if (tag == "scene" || tag == "include") return make<Node>();
  // Rows, columns and grids are plain nodes here; what sets them apart is the tag, which the
  // placement code reads again.
  if (tag != "node" && tag != "row" && tag != "column" && tag != "grid") return nullptr;
  auto* node = make<Node>();
  node->setAnchorPoint(kAnchorMiddle);
  return node;
}

// Tag, order, tint and scale are touched only when given, so the node otherwise keeps what its
// class set. The others are written each time, with a default.
void setUpNode(Node& node, const SceneElement& element) {
  node.setName(element.text("name"));
  if (const auto tag = element.number("tag")) node.setTag(static_cast<int>(*tag));
  if (const auto z = element.number("z")) node.setLocalZOrder(static_cast<int>(*z));
  if (const auto tint = element.color("tint")) node.setColor(tint->rgb());
  if (const auto scale = element.pair("scale")) node.setScale(scale->x, scale->y);
  const float opacity = element.number("opacity").value_or(255);
  // Clamped before the cast, since converting a float outside the range of uint8_t is undefined:
  // 300 becomes 255 and -5 becomes 0.
  node.setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0.f, 255.f)));
  node.setRotation(element.number("rotation").value_or(0));
  node.setVisible(element.flag("visible").value_or(true));
  node.setAdditive(element.flag("additive").value_or(false));
}

void setUpSprite(Sprite& sprite, const SceneElement& element) {
  sprite.setImage(element.text("image"));
  if (const auto slice = element.insets("slice")) sprite.setSlice(*slice);
  const auto flip = element.choice("flip", {"x", "y"});
  // An absent flip equals neither index, which clears both mirrors. One word is accepted, so at
  // most one axis is mirrored.
  sprite.setFlippedX(flip == 0);
  sprite.setFlippedY(flip == 1);
}

void setUpWidget(Widget& widget, const SceneElement& element) {
  // Without the attribute, the widget keeps the touch setting that its kind was made with.
  widget.setTouchEnabled(element.flag("touch").value_or(widget.isTouchEnabled()));
  widget.setSwallowTouches(element.flag("swallow").value_or(true));
  widget.setEnabled(element.flag("enabled").value_or(true));
}

void setUpLayout(Layout& layout, const SceneElement& element) {
  if (const auto fill = element.color("fill")) layout.setFill(*fill);
  if (const auto clips = element.flag("clip")) layout.setClipping(*clips);
}

}  // namespace

Node* makeNode(const SceneElement& element, const TextLookup& lookup) {
  Node* node = makeOfKind(element, lookup);
  if (!node) {
    element.report("unknown element");
    return nullptr;
  }
  // Base attributes go first, so that a more special set-up has the last word on the same node.
  setUpNode(*node, element);
  if (auto* sprite = dynamic_cast<Sprite*>(node)) setUpSprite(*sprite, element);
  if (auto* widget = dynamic_cast<Widget*>(node)) setUpWidget(*widget, element);
  if (auto* layout = dynamic_cast<Layout*>(node)) setUpLayout(*layout, element);
  return node;
}

}  // namespace engine
