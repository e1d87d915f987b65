// A text in one TrueType style. Its box, alignment and overflow are set as in TextBlock.
#pragma once

#include "engine/ui/text/TextBlock.h"

namespace engine {

class Label : public TextBlock {
 public:
  explicit Label(std::string text = {}, TextStyle style = {});
  Label(std::string text, std::string font, float fontSize);

  void setString(std::string text);

  const TextStyle& getStyle() const { return m_runs.front().style; }
  void setStyle(TextStyle style);

  // Of the letters alone, whereas setColor tints the outline too.
  void setTextColor(Color4B color);
  void setOutline(Color4B color, float width);
  void setLetterSpacing(float spacing);

 private:
  TextRun& run() { return m_runs.front(); }

  template <class T>
  void change(T& property, T value) {
    if (property == value) return;
    property = std::move(value);
    layOut();
  }
};

}  // namespace engine
