/*
 * Records a frame's quads and its scissor and stencil changes, and sends them to OpenGL when the
 * frame ends. The quads go to the batcher, which groups them in batches; each change is stored in
 * m_changes with the index of the batch it must precede. endFrame walks both in step, sending the
 * batches before a change and then applying it. What the last frame sent is kept, so that an equal
 * frame can be skipped. A pop needs an earlier push in the same frame.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <climits>

namespace engine {
namespace {

constexpr std::array<uint8_t, 4> kWhitePixel{255, 255, 255, 255};

GLint rounded(float value) { return static_cast<GLint>(std::lround(value)); }

// The four lines that cut a span into its two borders and the part between, which shrinks first.
std::array<float, 4> cutLines(float start, float length, float firstBorder, float lastBorder) {
  const float borders = firstBorder + lastBorder;
  // Borders of 8 and 12 on a length of 10 give 0.5, so the lines fall at 0, 4, 4 and 10: the
  // borders keep their proportion and do not cross.
  const float squeeze = borders > length ? std::max(length, 0.f) / borders : 1;
  return {start, start + firstBorder * squeeze, start + length - lastBorder * squeeze,
          start + length};
}

}  // namespace

Renderer::Renderer()
    : m_batcher(std::make_unique<QuadBatcher>()),
      m_plain(make<Texture>(1, 1, kWhitePixel.data(), true)) {}

Renderer::~Renderer() = default;

void Renderer::beginFrame(Size visibleSize, const Rect& viewport) {
  m_visibleSize = visibleSize;
  m_viewport = viewport;
  const GLint left = rounded(viewport.minX());
  const GLint bottom = rounded(viewport.minY());
  m_viewportPixels = {left, bottom, left + rounded(viewport.size.width),
                      bottom + rounded(viewport.size.height)};
  m_scissors.clear();
  m_stencilDepth = 0;
  m_changes.clear();
  m_batcher->begin(visibleSize, m_viewportPixels);
}

bool Renderer::endFrame() {
  if (!m_mustSend && Texture::changeCount() == m_keptTextureChanges && m_changes == m_keptChanges &&
      m_batcher->repeatsKeptFrame()) {
    m_batcher->repeatKeptFrame();
    return false;
  }
  const PixelBox& pixels = m_viewportPixels;
  glViewport(pixels.left, pixels.bottom, pixels.right - pixels.left, pixels.top - pixels.bottom);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  m_batcher->prepare();
  size_t sent = 0;
  // Changes at batches 2 and 5, of 6 batches, send 0 to 2, 2 to 5 and, after the loop, 5 to 6. Two
  // changes at one batch have an empty range between them.
  for (const Change& change : m_changes) {
    m_batcher->send(sent, change.batch);
    sent = change.batch;
    apply(change);
  }
  m_batcher->send(sent, m_batcher->getBatchCount());
  // glClear obeys the scissor test, so leaving it on would confine the next frame's clearing to
  // the old box.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_STENCIL_TEST);

  m_batcher->keepFrame();
  std::swap(m_changes, m_keptChanges);
  m_keptTextureChanges = Texture::changeCount();
  m_mustSend = false;
  return true;
}

void Renderer::redrawNextFrame() { m_mustSend = true; }

int Renderer::getDrawCalls() const { return m_batcher->getDrawCalls(); }

void Renderer::setCountingPixels(bool counting) { m_batcher->setCounting(counting); }

void Renderer::drawQuads(const Texture* texture, std::span<const Quad> quads,
                         const DrawState& state) {
  if (!texture) texture = m_plain.get();
  m_batcher->add(texture->getHandle(), quads, state, texture->isOpaque());
}

void Renderer::drawFrame(const SpriteFrame& frame, const Rect& area, const DrawState& state) {
  drawFrame(frame, area, frame.getSlice(), state);
}

void Renderer::drawFrame(const SpriteFrame& frame, const Rect& area, const Insets& slice,
                         const DrawState& state) {
  const Rect& uv = frame.getUv();
  const unsigned texture = frame.getTexture()->getHandle();
  const SpriteFrame::Opacity opacity = frame.getOpacity();
  if (slice == Insets() || area.size == frame.getSize()) {
    const Quad quad = makeQuad(area, uv);
    return m_batcher->add(texture, {&quad, 1}, state, opacity == SpriteFrame::Opacity::Whole);
  }

  const float uPerUnit = uv.size.width / frame.getSize().width;
  const float vPerUnit = uv.size.height / frame.getSize().height;
  const auto x = cutLines(area.minX(), area.size.width, slice.left, slice.right);
  const auto y = cutLines(area.minY(), area.size.height, slice.bottom, slice.top);
  const auto u = cutLines(uv.minX(), uv.size.width, slice.left * uPerUnit, slice.right * uPerUnit);
  // v runs downwards, so the top border comes first here, while it comes last in y.
  const auto v = cutLines(uv.minY(), uv.size.height, slice.top * vPerUnit, slice.bottom * vPerUnit);
  std::array<Quad, 9> slices;
  for (size_t i = 0; i < slices.size(); ++i) {
    const size_t column = i % 3;
    const size_t row = i / 3;  // from the bottom, whereas v counts from the top
    slices[i] =
        makeQuad({x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]},
                 {u[column], v[2 - row], u[column + 1] - u[column], v[3 - row] - v[2 - row]});
  }
  // The frame's opacity speaks of the middle between its own borders; with another slice the
  // middle could take in transparent pixels, so all nine are then added as not opaque.
  if (opacity == SpriteFrame::Opacity::Middle && slice == frame.getSlice()) {
    // The slices do not overlap, so the opaque middle may go apart from the borders.
    constexpr size_t kMiddle = 4;
    std::swap(slices[kMiddle], slices.back());
    m_batcher->add(texture, std::span(slices).first(slices.size() - 1), state, false);
    return m_batcher->add(texture, std::span(slices).last(1), state, true);
  }
  m_batcher->add(texture, slices, state, opacity == SpriteFrame::Opacity::Whole);
}

void Renderer::fillRect(const Rect& area, Color4B color, const DrawState& state) {
  if (color.a == 0) return;
  const Quad quad = makeQuad(area, {0, 0, 1, 1}, color);
  drawQuads(nullptr, {&quad, 1}, state);
}

void Renderer::pushScissor(const Rect& area) {
  // Each entry is already cut by those outside it, so clip() needs only the last.
  m_scissors.push_back(m_scissors.empty() ? area : area.intersection(m_scissors.back()));
  cut({.kind = Change::kScissor, .scissored = true, .scissor = clip()});
}

void Renderer::popScissor() {
  m_scissors.pop_back();
  cut({.kind = Change::kScissor, .scissored = !m_scissors.empty(), .scissor = clip()});
}

PixelBox Renderer::clip() const {
  // apply() ignores this box, as scissored is false then; its width would overflow an int.
  if (m_scissors.empty()) return {INT_MIN, INT_MIN, INT_MAX, INT_MAX};
  const float scale = m_viewport.size.height / m_visibleSize.height;
  const Rect pixels(m_viewport.origin + m_scissors.back().origin * scale,
                    m_scissors.back().size * scale);
  return {rounded(pixels.minX()), rounded(pixels.minY()), rounded(pixels.maxX()),
          rounded(pixels.maxY())};
}

// Pictures may hide others only where no stencil limits them.
void Renderer::cut(Change change) {
  change.batch = m_batcher->cut(clip(), !m_scissors.empty(), m_stencilDepth == 0);
  m_changes.push_back(change);
}

// Each level of nesting has one bit of the stencil buffer; drawing passes where all are set.
void Renderer::beginStencil(float alphaThreshold, bool inverted) {
  m_batcher->beginAlphaTest(clip(), !m_scissors.empty());
  // The depth is stored before it grows: the first stencil gets depth 0 and so bit 1, one nested
  // in it depth 1 and bit 2.
  m_changes.push_back({.kind = Change::kStencilMask,
                       .batch = m_batcher->getBatchCount(),
                       .depth = m_stencilDepth++,
                       .inverted = inverted,
                       .threshold = alphaThreshold});
}

void Renderer::endStencil() {
  m_batcher->endAlphaTest(clip(), !m_scissors.empty(), false);
  m_changes.push_back(
      {.kind = Change::kStencilTest, .batch = m_batcher->getBatchCount(), .depth = m_stencilDepth});
}

void Renderer::popStencil() {
  // Lowered first, as cut() must tell the batcher what holds from here on; at 0 the change turns
  // the test off.
  --m_stencilDepth;
  cut({.kind = Change::kStencilTest, .depth = m_stencilDepth});
}

void Renderer::apply(const Change& change) {
  switch (change.kind) {
    case Change::kScissor: {
      if (!change.scissored) return glDisable(GL_SCISSOR_TEST);
      const PixelBox& box = change.scissor;
      glEnable(GL_SCISSOR_TEST);
      return glScissor(box.left, box.bottom, box.right - box.left, box.top - box.bottom);
    }
    case Change::kStencilMask: {
      m_batcher->useThreshold(change.threshold);
      const GLint bit = 1 << change.depth;
      glEnable(GL_STENCIL_TEST);
      // glClear writes only the stencil bits in this mask, so the bits of the outer stencils
      // survive.
      glStencilMask(bit);
      glClearStencil(change.inverted ? bit : 0);
      glClear(GL_STENCIL_BUFFER_BIT);
      // No fragment passes, so none reaches the colours, but failing writes the reference into
      // this level's bit. At depth 1 the bit is 2: cleared to 0 and drawn as 2, or, inverted,
      // cleared to 2 and drawn as 0.
      glStencilFunc(GL_NEVER, change.inverted ? 0 : bit, bit);
      return glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    }
    case Change::kStencilTest: return applyStencilTest(change.depth);
  }
}

void Renderer::applyStencilTest(int depth) {
  if (depth == 0) return glDisable(GL_STENCIL_TEST);
  // Depth 2 gives 3, so both bits must be set. After a pop to depth 1 only bit 1 is compared, and
  // what the inner stencil left behind no longer counts.
  const GLint bits = (1 << depth) - 1;
  glStencilFunc(GL_EQUAL, bits, bits);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

}  // namespace engine
