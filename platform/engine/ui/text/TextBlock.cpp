#include "engine/ui/text/TextBlock.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace engine {
namespace {

// Text that is scaled up by more than this gets glyphs of twice the resolution.
constexpr float kMagnified = 1.15f;

float windowPixelsPerUnit() {
  const Director* director = Director::getInstance();
  const float height = director->getVisibleSize().height;
  return (director->designToPixel({0, height}) - director->designToPixel({})).y / height;
}

float snapped(float units, float pixelsPerUnit) {
  return std::round(units * pixelsPerUnit) / pixelsPerUnit;
}

}  // namespace

TextBlock::TextBlock() { setAnchorPoint(kAnchorMiddle); }

TextBlock::~TextBlock() = default;

std::string TextBlock::getString() const {
  std::string text;
  for (const TextRun& run : m_runs) text += run.text;
  return text;
}

void TextBlock::setContentSize(Size box) {
  m_format.box = box;
  layOut();
}

void TextBlock::setAlignment(HAlign horizontal, VAlign vertical) {
  m_format.horizontal = horizontal;
  m_format.vertical = vertical;
  layOut();
}

void TextBlock::setOverflow(Overflow overflow) {
  m_format.overflow = overflow;
  layOut();
}

void TextBlock::setLineHeight(float height) {
  m_format.lineHeight = height;
  layOut();
}

Vec2 TextBlock::getTextEnd() const {
  if (m_layout.items.empty()) return {};
  const TextLayout::Item& last = m_layout.items.back();
  return last.position + Vec2(last.size.width, 0);
}

void TextBlock::layOut() {
  m_layout = TextLayout::of(m_runs, m_format);
  m_quadTexture = nullptr;
  Node::setContentSize(m_layout.boxSize);
}

// Glyphs are rasterized at the size they have in the window and set on its pixel rows, which
// keeps them crisp however small the window is.
void TextBlock::draw(Renderer& renderer, const DrawState& state) {
  const float windowScale = windowPixelsPerUnit();
  if (m_layout.items.empty() || windowScale <= 0) return;
  if (!m_atlas) m_atlas = GlyphAtlas::shared();

  const bool magnified = std::hypot(state.transform.c, state.transform.d) > kMagnified;
  const float pixelsPerUnit = magnified ? 2 * windowScale : windowScale;
  // Twice at most: the atlas may run full and start afresh half way through the text.
  for (int attempt = 0; attempt < 2; ++attempt) {
    if (m_quadTexture == m_atlas->getTexture() && m_pixelsPerUnit == pixelsPerUnit) break;
    buildQuads(pixelsPerUnit);
  }

  DrawState aligned = state;
  aligned.transform.ty = snapped(state.transform.ty, windowScale);
  renderer.drawQuads(m_atlas->getTexture(), m_quads, aligned);
}

void TextBlock::buildQuads(float pixelsPerUnit) {
  m_quadTexture = m_atlas->getTexture();
  m_pixelsPerUnit = pixelsPerUnit;
  m_quads.clear();
  for (const Pass pass : {Pass::Outline, Pass::Fill}) {
    for (const TextLayout::Item& item : m_layout.items) {
      if (item.glyph.font) addQuad(item, pass);
    }
  }
}

void TextBlock::addQuad(const TextLayout::Item& item, Pass pass) {
  const TextStyle& style = m_runs[item.run].style;
  const Color4B color = pass == Pass::Outline ? style.outlineColor : style.color;
  const bool outlined = pass != Pass::Fill && style.outlineWidth > 0;
  if (color.a == 0 || (pass == Pass::Outline && !outlined)) return;

  // An outline thinner than a pixel would only muddy the letters.
  const float outline = outlined ? std::max(style.outlineWidth * m_pixelsPerUnit, 1.f) : 0;
  const auto [area, uv] =
      m_atlas->find(item.glyph, style.size * m_layout.scale * m_pixelsPerUnit, outline);
  if (area.size == Size()) return;

  Vec2 pen = item.position;
  pen.y = snapped(pen.y, m_pixelsPerUnit);
  m_quads.push_back(
      makeQuad({pen + area.origin / m_pixelsPerUnit, area.size / m_pixelsPerUnit}, uv, color));
}

}  // namespace engine
