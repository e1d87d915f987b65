#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/render/QuadBatcher.h"

namespace engine {
namespace {

constexpr std::array<uint8_t, 4> kWhitePixel{255, 255, 255, 255};

GLint rounded(float value) { return static_cast<GLint>(std::lround(value)); }

// The four lines that cut a span into its two borders and the part between, which shrinks first.
std::array<float, 4> cutLines(float start, float length, float firstBorder, float lastBorder) {
  const float borders = firstBorder + lastBorder;
  const float squeeze = borders > length ? std::max(length, 0.f) / borders : 1;
  return {start, start + firstBorder * squeeze, start + length - lastBorder * squeeze,
          start + length};
}

}  // namespace

Renderer::Renderer()
    : m_batcher(std::make_unique<QuadBatcher>()),
      m_plain(make<Texture>(1, 1, kWhitePixel.data())) {}

Renderer::~Renderer() = default;

void Renderer::beginFrame(Size visibleSize, const Rect& viewport) {
  m_visibleSize = visibleSize;
  m_viewport = viewport;
  glViewport(rounded(viewport.minX()), rounded(viewport.minY()), rounded(viewport.size.width),
             rounded(viewport.size.height));
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  m_batcher->begin(visibleSize);
}

void Renderer::endFrame() { m_batcher->flush(); }

int Renderer::getDrawCalls() const { return m_batcher->getDrawCalls(); }

void Renderer::drawQuads(const Texture* texture, std::span<const Quad> quads,
                         const DrawState& state) {
  m_batcher->add((texture ? texture : m_plain.get())->getHandle(), quads, state);
}

void Renderer::drawFrame(const SpriteFrame& frame, const Rect& area, const DrawState& state) {
  drawFrame(frame, area, frame.getSlice(), state);
}

void Renderer::drawFrame(const SpriteFrame& frame, const Rect& area, const Insets& slice,
                         const DrawState& state) {
  const Rect& uv = frame.getUv();
  if (slice == Insets() || area.size == frame.getSize()) {
    const Quad quad = makeQuad(area, uv);
    return drawQuads(frame.getTexture(), {&quad, 1}, state);
  }

  const float uPerUnit = uv.size.width / frame.getSize().width;
  const float vPerUnit = uv.size.height / frame.getSize().height;
  const auto x = cutLines(area.minX(), area.size.width, slice.left, slice.right);
  const auto y = cutLines(area.minY(), area.size.height, slice.bottom, slice.top);
  const auto u = cutLines(uv.minX(), uv.size.width, slice.left * uPerUnit, slice.right * uPerUnit);
  const auto v = cutLines(uv.minY(), uv.size.height, slice.top * vPerUnit, slice.bottom * vPerUnit);
  std::array<Quad, 9> slices;
  for (size_t i = 0; i < slices.size(); ++i) {
    const size_t column = i % 3;
    const size_t row = i / 3;  // from the bottom, whereas v counts from the top
    slices[i] =
        makeQuad({x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]},
                 {u[column], v[2 - row], u[column + 1] - u[column], v[3 - row] - v[2 - row]});
  }
  drawQuads(frame.getTexture(), slices, state);
}

void Renderer::fillRect(const Rect& area, Color4B color, const DrawState& state) {
  if (color.a == 0) return;
  const Quad quad = makeQuad(area, {0, 0, 1, 1}, color);
  drawQuads(nullptr, {&quad, 1}, state);
}

void Renderer::pushScissor(const Rect& area) {
  m_batcher->flush();
  m_scissors.push_back(m_scissors.empty() ? area : area.intersection(m_scissors.back()));
  applyScissor();
}

void Renderer::popScissor() {
  m_batcher->flush();
  m_scissors.pop_back();
  applyScissor();
}

void Renderer::applyScissor() {
  if (m_scissors.empty()) return glDisable(GL_SCISSOR_TEST);
  const float scale = m_viewport.size.height / m_visibleSize.height;
  const Rect pixels(m_viewport.origin + m_scissors.back().origin * scale,
                    m_scissors.back().size * scale);
  const GLint left = rounded(pixels.minX());
  const GLint bottom = rounded(pixels.minY());
  glEnable(GL_SCISSOR_TEST);
  glScissor(left, bottom, rounded(pixels.maxX()) - left, rounded(pixels.maxY()) - bottom);
}

// Each level of nesting has one bit of the stencil buffer; drawing passes where all are set.
void Renderer::beginStencil(float alphaThreshold, bool inverted) {
  m_batcher->beginAlphaTest(alphaThreshold);
  const GLint bit = 1 << m_stencilDepth++;
  glEnable(GL_STENCIL_TEST);
  glStencilMask(bit);
  glClearStencil(inverted ? bit : 0);
  glClear(GL_STENCIL_BUFFER_BIT);
  glStencilFunc(GL_NEVER, inverted ? 0 : bit, bit);
  glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
}

void Renderer::endStencil() {
  m_batcher->endAlphaTest();
  applyStencilTest();
}

void Renderer::popStencil() {
  m_batcher->flush();
  --m_stencilDepth;
  applyStencilTest();
}

void Renderer::applyStencilTest() {
  if (m_stencilDepth == 0) return glDisable(GL_STENCIL_TEST);
  const GLint bits = (1 << m_stencilDepth) - 1;
  glStencilFunc(GL_EQUAL, bits, bits);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

}  // namespace engine
