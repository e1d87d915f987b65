#include "engine/ui/LoadingBar.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace engine {

// Written so that the NaN of 0 / 0 gives an empty bar.
void LoadingBar::setPercent(float percent) {
  m_percent = percent > 0 ? std::min(percent, 100.f) : 0;
}

void LoadingBar::draw(Renderer& renderer, const DrawState& state) {
  const Size size = getContentSize();
  const float width = size.width * m_percent / 100;
  const Rect shown(m_fillsFromRight ? size.width - width : 0, 0, width, size.height);
  renderer.pushScissor(state.transform.apply(shown));
  Widget::draw(renderer, state);
  renderer.popScissor();
}

}  // namespace engine
