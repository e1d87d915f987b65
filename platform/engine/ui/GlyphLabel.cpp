/*
 * Draws a text as one quad per character, each cut from a single strip picture. The constructor
 * settles the cell size, setString() sizes the node from it, and draw() turns characters into
 * cells.
 */
#include "engine/ui/GlyphLabel.h"

#include <cmath>

#include "engine/render/ImageCache.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kDigitCount = 10;

}  // namespace

GlyphLabel::GlyphLabel(std::string text, const std::string& strip, Size cell, char first)
    : m_strip(ImageCache::getInstance()->getImage(strip)), m_cell(cell), m_first(first) {
  if (m_strip && m_cell == Size()) {
    // A strip 325 wide gives cells 32 wide, with 5 left over at the right.
    m_cell = {std::floor(m_strip->getSize().width / kDigitCount), m_strip->getSize().height};
  }
  setAnchorPoint(kAnchorMiddle);
  setString(std::move(text));
}

void GlyphLabel::setString(std::string text) {
  m_text = std::move(text);
  setContentSize({m_cell.width * m_text.size(), m_cell.height});
}

void GlyphLabel::draw(Renderer& renderer, const DrawState& state) {
  if (!m_strip) return;
  const Rect& uv = m_strip->getUv();
  // Not rounded, so that a cell's share of the texture stays exact: 325 / 32 is about 10.16, and
  // the check below rounds it to 10 cells.
  const float cellCount = m_strip->getSize().width / m_cell.width;
  const Size cellUv(uv.size.width / cellCount, uv.size.height);
  for (size_t i = 0; i < m_text.size(); ++i) {
    // With '0' as the first character, '7' gives cell 7.
    const int cell = m_text[i] - m_first;
    // The place comes from i, so a skipped character leaves a gap of one cell.
    if (cell < 0 || cell >= std::round(cellCount)) continue;
    const Quad quad = makeQuad({{m_cell.width * i, 0}, m_cell},
                               {uv.origin + Vec2(cellUv.width * cell, 0), cellUv});
    renderer.drawQuads(m_strip->getTexture(), {&quad, 1}, state);
  }
}

}  // namespace engine
