// A widget that takes touches from the start and looks pressed under the finger.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Button : public Widget {
 public:
  explicit Button(const std::string& image = {}, const std::string& pressedImage = {});

  // Without these the picture is darkened while pressed, and grey while not bright.
  void setPressedImage(const std::string& image);
  void setDisabledImage(const std::string& image);

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  RefPtr<SpriteFrame> m_pressedFrame;
  RefPtr<SpriteFrame> m_disabledFrame;
};

}  // namespace engine
