/*
 * Keeps a single run of text and lays it out again whenever a setter really changes its text or
 * style.
 */
#include "engine/ui/Label.h"

namespace engine {

Label::Label(std::string text, TextStyle style) {
  // The one run must exist from here on, since run() and getStyle() take the front of the list
  // unchecked.
  m_runs.push_back({std::move(text), std::move(style)});
  layOut();
}

Label::Label(std::string text, std::string font, float fontSize)
    : Label(std::move(text), TextStyle{std::move(font), fontSize}) {}

void Label::setString(std::string text) { change(run().text, std::move(text)); }

void Label::setStyle(TextStyle style) { change(run().style, std::move(style)); }

void Label::setTextColor(Color4B color) { change(run().style.color, color); }

void Label::setOutline(Color4B color, float width) {
  change(run().style.outlineColor, color);
  change(run().style.outlineWidth, width);
}

void Label::setLetterSpacing(float spacing) { change(run().style.letterSpacing, spacing); }

}  // namespace engine
