// A picture that is uncovered from one side as a percentage grows.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class LoadingBar : public Widget {
 public:
  using Widget::Widget;

  // Clamped to 0..100.
  void setPercent(float percent);
  float getPercent() const { return m_percent; }

  void setFillsFromRight(bool fromRight) { m_fillsFromRight = fromRight; }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  float m_percent = 100;
  bool m_fillsFromRight = false;
};

}  // namespace engine
