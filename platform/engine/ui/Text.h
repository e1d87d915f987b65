// The label of scene files: centred, and shrinking to fit the box that it is given.
#pragma once

#include "engine/ui/Label.h"

namespace engine {

class Text : public Label {
 public:
  explicit Text(std::string text = {}, TextStyle style = {})
      : Label(std::move(text), std::move(style)) {
    setAlignment(HAlign::Center);
    setOverflow(Overflow::Shrink);
  }
  Text(std::string text, std::string font, float fontSize)
      : Text(std::move(text), TextStyle{std::move(font), fontSize}) {}
};

}  // namespace engine
