#include "engine/render/QuadBatcher.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr size_t kMostQuadsInACall = 16384;  // their vertices can be indexed with 16 bits

// Of the window: a smaller hole is not worth the calls that draw the pieces around it, and a
// smaller opaque area not the call that writes it apart from those that blend.
constexpr int kShareWorthACall = 20;

// Calls that the pieces around holes may add to a frame, the largest screens keeping within 100.
constexpr size_t kMostCallsForPieces = 24;

// Bounds the overlap checks spent on finding an earlier batch for one add().
constexpr size_t kMostAreasToCheck = 256;

// One step of an 8-bit channel, and all of them.
constexpr float kOneLevel = 1.f / 255;
constexpr uint8_t kFullAlpha = 255;

enum Attribute : GLuint { kPosition, kColor, kUv };

constexpr const char* kVertexShader = R"(
  attribute vec2 position;
  attribute vec4 color;
  attribute vec2 uv;
  uniform vec2 visibleSize;
  varying vec4 tint;
  varying vec2 place;
  void main() {
    gl_Position = vec4(2.0 * position / visibleSize - 1.0, 0.0, 1.0);
    tint = color;
    place = uv;
  })";

constexpr const char* kFragmentShader = R"(
  #ifdef GL_FRAGMENT_PRECISION_HIGH
  precision highp float;
  #else
  precision mediump float;
  #endif
  uniform sampler2D image;
  uniform float threshold;
  uniform vec4 countedAs;
  varying vec4 tint;
  varying vec2 place;
  void main() {{
    vec4 pixel = tint * texture2D(image, place);
    {}
    gl_FragColor = {};
  }})";

constexpr std::array kShaderSteps{
    "",
    "pixel.rgb = vec3(dot(pixel.rgb, vec3(0.299, 0.587, 0.114)));",
    "if (pixel.a <= threshold) discard;",
};

void attachShader(GLuint program, GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);
}

GLuint buildProgram(const char* step, bool counting) {
  const GLuint program = glCreateProgram();
  attachShader(program, GL_VERTEX_SHADER, kVertexShader);
  attachShader(program, GL_FRAGMENT_SHADER,
               fmt::format(kFragmentShader, step, counting ? "countedAs" : "pixel").c_str());
  glBindAttribLocation(program, kPosition, "position");
  glBindAttribLocation(program, kColor, "color");
  glBindAttribLocation(program, kUv, "uv");
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) logError("the graphics driver refused a shader");
  return program;
}

void describeAttribute(Attribute attribute, GLint count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                        reinterpret_cast<const void*>(offset));
}

// With premultiplied alpha, light is added simply by covering nothing: both blend modes are one.
Color4B premultiplied(Color4B color, bool additive) {
  return color * Color4B(color.a, color.a, color.a, additive ? 0 : 255);
}

// The pixels whose centres lie within [low, high]: all that an edge there may reach.
std::pair<int, int> reachedPixels(float low, float high) {
  return {static_cast<int>(std::ceil(low - 0.5f)), static_cast<int>(std::floor(high - 0.5f)) + 1};
}

// The pixels whose centres lie inside (low, high): those reached whichever way a tie is broken.
std::pair<int, int> coveredPixels(float low, float high) {
  return {static_cast<int>(std::floor(low - 0.5f)) + 1, static_cast<int>(std::ceil(high - 0.5f))};
}

// An upright rectangle, as a picture that is moved and scaled but not turned is.
bool isUpright(const Quad& quad) {
  return quad[0].position.y == quad[1].position.y && quad[1].position.x == quad[2].position.x &&
         quad[2].position.y == quad[3].position.y && quad[3].position.x == quad[0].position.x;
}

}  // namespace

int PixelBox::pixelCount() const { return isEmpty() ? 0 : (right - left) * (top - bottom); }

bool PixelBox::contains(const PixelBox& other) const {
  return other.isEmpty() ||
         (left <= other.left && bottom <= other.bottom && other.right <= right && other.top <= top);
}

PixelBox PixelBox::intersection(const PixelBox& other) const {
  return {std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
          std::min(top, other.top)};
}

QuadBatcher::QuadBatcher() {
  for (const bool counting : {false, true}) {
    std::ranges::transform(kShaderSteps, programs(counting).begin(),
                           [counting](const char* step) { return buildProgram(step, counting); });
  }

  std::vector<GLushort> indices;
  for (size_t quad = 0; quad < kMostQuadsInACall; ++quad) {
    for (const size_t corner : {0, 1, 2, 0, 2, 3}) {
      indices.push_back(static_cast<GLushort>(4 * quad + corner));
    }
  }
  glGenBuffers(1, &m_vertexBuffer);
  glGenBuffers(1, &m_indexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * GLsizeiptr{sizeof(GLushort)},
               indices.data(), GL_STATIC_DRAW);
}

QuadBatcher::~QuadBatcher() {
  glDeleteBuffers(1, &m_vertexBuffer);
  glDeleteBuffers(1, &m_indexBuffer);
  std::ranges::for_each(m_programs, glDeleteProgram);
  std::ranges::for_each(m_countingPrograms, glDeleteProgram);
}

void QuadBatcher::begin(Size visibleSize, const PixelBox& viewport) {
  m_visibleSize = visibleSize;
  m_screen = {{}, visibleSize};
  m_viewport = viewport;
  m_clip = viewport;
  m_leastWorthACall = viewport.pixelCount() / kShareWorthACall;
  m_callsForPieces = 0;
  m_scissored = false;
  m_hides = true;
  m_batchCount = 0;
  m_openBatches = 0;
  m_drawingCount = 0;
  m_drawCalls = 0;
}

void QuadBatcher::prepare() {
  for (const GLuint program : programs(m_counting)) {
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "visibleSize"), m_visibleSize.width,
                m_visibleSize.height);
  }
  glEnable(GL_BLEND);
  m_blending = true;
  // Counting adds one to a channel of every pixel that a quad reaches.
  if (m_counting) {
    glBlendFunc(GL_ONE, GL_ONE);
  } else {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
  describeAttribute(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
  describeAttribute(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  describeAttribute(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
}

void QuadBatcher::add(unsigned texture, std::span<const Quad> quads, const DrawState& state,
                      bool opaque) {
  if (quads.empty()) return;
  constexpr float kFar = std::numeric_limits<float>::max();
  Vec2 low(kFar, kFar);
  Vec2 high(-kFar, -kFar);
  const Color4B untinted = premultiplied(state.color, state.additive);
  // Whether the quads let nothing beneath them show: then a blend gives them alone.
  bool solid = opaque && !state.additive && !m_testsAlpha;
  // Only ever grows, so that placing quads neither allocates nor fills in defaults.
  if (m_placed.size() < quads.size()) m_placed.resize(quads.size());
  const std::span placed(m_placed.data(), quads.size());
  for (size_t i = 0; i < quads.size(); ++i) {
    for (size_t corner = 0; corner < 4; ++corner) {
      const Vertex& given = quads[i][corner];
      const Vec2 at = state.transform.apply(given.position);
      placed[i][corner] = {at, given.uv,
                           given.color == Color4B()
                               ? untinted
                               : premultiplied(given.color * state.color, state.additive)};
      solid = solid && placed[i][corner].color.a == kFullAlpha;
      low = {std::min(low.x, at.x), std::min(low.y, at.y)};
      high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
  }
  const Rect area(low.x, low.y, high.x - low.x, high.y - low.y);
  if (!area.intersects(m_screen)) return;

  if (solid && m_hides && placed.size() == 1 && isUpright(placed.front())) {
    hide(pixelsOf(area, true).intersection(m_clip));
  }
  const PixelBox reach = pixelsOf(area, false).intersection(m_clip);
  const bool blends = !solid || reach.pixelCount() < m_leastWorthACall;
  const Look look{texture, m_testsAlpha ? kAlphaTest : state.grey ? kGrey : kPlain, blends};
  Batch& batch = batchFor(look, area);
  // What only marks the stencil shows nothing, and must stay for what it lets through.
  if (!m_testsAlpha) {
    if (m_drawingCount == m_drawings.size()) m_drawings.emplace_back();
    m_drawings[m_drawingCount++] = {static_cast<size_t>(&batch - m_batches.data()),
                                    batch.quads.size(),
                                    placed.size(),
                                    reach,
                                    true,
                                    m_scissored ? m_clip : PixelBox()};
  }
  if (placed.size() == 1) {
    batch.quads.push_back(placed.front());  // most quads come alone, and this is quicker
  } else {
    batch.quads.insert(batch.quads.end(), placed.begin(), placed.end());
  }
  // A batch with more areas than are ever checked already stops the search, whatever they are.
  if (batch.areas.size() <= kMostAreasToCheck) batch.areas.push_back(area);
}

PixelBox QuadBatcher::pixelsOf(const Rect& area, bool surely) const {
  const auto pixels = surely ? coveredPixels : reachedPixels;
  const float scale = static_cast<float>(m_viewport.top - m_viewport.bottom) / m_visibleSize.height;
  const auto [left, right] =
      pixels(m_viewport.left + area.minX() * scale, m_viewport.left + area.maxX() * scale);
  const auto [bottom, top] =
      pixels(m_viewport.bottom + area.minY() * scale, m_viewport.bottom + area.maxY() * scale);
  return {left, bottom, right, top};
}

void QuadBatcher::hide(const PixelBox& cover) {
  if (cover.isEmpty()) return;
  for (size_t i = 0; i < m_drawingCount; ++i) {
    Drawing& drawing = m_drawings[i];
    if (drawing.count == 0) continue;
    if (!cover.contains(drawing.reach)) {
      const PixelBox hole = cover.intersection(drawing.reach);
      // The pieces are drawn from one upload of the batch.
      const bool inOneUpload = drawing.first / kMostQuadsInACall ==
                               (drawing.first + drawing.count - 1) / kMostQuadsInACall;
      if (drawing.cuttable && inOneUpload && hole.pixelCount() >= m_leastWorthACall) {
        cutOut(drawing, hole);
      }
      continue;
    }
    Batch& batch = m_batches[drawing.batch];
    // A quad without area gives no pixels, and one that is all zeros gives the same as before
    // however what it hides moves.
    for (size_t quad = drawing.first; quad < drawing.first + drawing.count; ++quad) {
      batch.quads[quad].fill(Vertex{});
    }
    batch.hidden += drawing.count;
    drawing.count = 0;
  }
}

// The rectangle is drawn as it was, once for each piece, within a scissor of the piece's pixels:
// other corners would place its texture a rounding apart.
void QuadBatcher::cutOut(Drawing& drawing, const PixelBox& hole) {
  const PixelBox& all = drawing.reach;
  Cut cut{drawing.first, drawing.count};
  for (const PixelBox& piece : {PixelBox{all.left, all.bottom, all.right, hole.bottom},
                                PixelBox{all.left, hole.top, all.right, all.top},
                                PixelBox{all.left, hole.bottom, hole.left, hole.top},
                                PixelBox{hole.right, hole.bottom, all.right, hole.top}}) {
    if (!piece.isEmpty()) cut.pieces[cut.count++] = piece;
  }
  // Each piece is a call, and the calls of the batch around them one more.
  if (m_callsForPieces + cut.count + 1 > kMostCallsForPieces) return;
  m_callsForPieces += cut.count + 1;
  cut.scissor = drawing.scissor;
  std::vector<Cut>& cuts = m_batches[drawing.batch].cuts;
  cuts.insert(std::ranges::upper_bound(cuts, cut.first, {}, &Cut::first), cut);
  drawing.cuttable = false;
}

bool QuadBatcher::Batch::sendsAs(const Batch& other) const {
  return look == other.look && hidden == other.hidden && cuts == other.cuts &&
         quads.size() == other.quads.size() &&
         std::memcmp(quads.data(), other.quads.data(), quads.size() * sizeof(Quad)) == 0;
}

bool QuadBatcher::repeatsKeptFrame() const {
  if (m_keptBatchCount != m_batchCount || m_keptViewport != m_viewport ||
      m_keptVisibleSize.width != m_visibleSize.width ||
      m_keptVisibleSize.height != m_visibleSize.height || m_keptCounting != m_counting) {
    return false;
  }
  for (size_t i = 0; i < m_batchCount; ++i) {
    if (!m_batches[i].sendsAs(m_keptBatches[i])) return false;
  }
  return true;
}

void QuadBatcher::keepFrame() {
  // The batches gathered go to be kept, and those kept are gathered into next, keeping the
  // memory of both.
  std::swap(m_batches, m_keptBatches);
  if (m_batches.size() < m_keptBatches.size()) m_batches.resize(m_keptBatches.size());
  m_keptBatchCount = m_batchCount;
  m_keptViewport = m_viewport;
  m_keptVisibleSize = m_visibleSize;
  m_keptCounting = m_counting;
  m_keptDrawCalls = m_drawCalls;
}

QuadBatcher::Batch& QuadBatcher::batchFor(const Look& look, const Rect& area) {
  const auto overlaps = [&](const Rect& other) { return other.intersects(area); };
  // The earliest batch within reach leaves the most room for what will lie on top of these quads.
  Batch* earliest = nullptr;
  size_t checked = 0;
  for (size_t i = m_batchCount; i-- > m_openBatches;) {
    Batch& batch = m_batches[i];
    if (batch.look == look) earliest = &batch;
    // What the first batch covers matters only to those before it, and there are none.
    if (i == m_openBatches) break;
    checked += batch.areas.size();
    if (checked > kMostAreasToCheck || std::ranges::any_of(batch.areas, overlaps)) break;
  }
  if (earliest) return *earliest;

  if (m_batchCount == m_batches.size()) m_batches.emplace_back();
  Batch& batch = m_batches[m_batchCount++];
  batch.look = look;
  batch.quads.clear();
  batch.areas.clear();
  batch.hidden = 0;
  batch.cuts.clear();
  return batch;
}

size_t QuadBatcher::cut(const PixelBox& clip, bool scissored, bool hides) {
  m_scissored = scissored;
  m_openBatches = m_batchCount;
  m_clip = clip.intersection(m_viewport);
  m_hides = hides;
  return m_batchCount;
}

void QuadBatcher::send(size_t from, size_t to) {
  for (size_t i = from; i < to; ++i) {
    if (m_batches[i].hidden < m_batches[i].quads.size()) send(m_batches[i]);
  }
}

void QuadBatcher::send(const Batch& batch) {
  const Look& look = batch.look;
  const GLuint program = programs(m_counting)[look.shader];
  glUseProgram(program);
  if (m_counting) {
    // Red counts the pixels blended, green those written.
    glUniform4f(glGetUniformLocation(program, "countedAs"), look.blends ? kOneLevel : 0,
                look.blends ? 0 : kOneLevel, 0, 0);
  } else if (look.blends != m_blending) {
    m_blending = look.blends;
    if (m_blending) {
      glEnable(GL_BLEND);
    } else {
      glDisable(GL_BLEND);
    }
  }
  glBindTexture(GL_TEXTURE_2D, look.texture);
  auto cut = batch.cuts.begin();
  for (size_t first = 0; first < batch.quads.size(); first += kMostQuadsInACall) {
    const size_t end = std::min(first + kMostQuadsInACall, batch.quads.size());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>((end - first) * sizeof(Quad)),
                 &batch.quads[first], GL_STREAM_DRAW);
    // The quads between cut ones go in one call.
    size_t from = first;
    for (; cut != batch.cuts.end() && cut->first + cut->quads <= end; ++cut) {
      drawQuads(from - first, cut->first - first);
      for (size_t piece = 0; piece < cut->count; ++piece) {
        const PixelBox& box = cut->pieces[piece];
        glEnable(GL_SCISSOR_TEST);
        glScissor(box.left, box.bottom, box.right - box.left, box.top - box.bottom);
        drawQuads(cut->first - first, cut->first + cut->quads - first);
      }
      if (cut->scissor.isEmpty()) {
        glDisable(GL_SCISSOR_TEST);
      } else {
        const PixelBox& box = cut->scissor;
        glScissor(box.left, box.bottom, box.right - box.left, box.top - box.bottom);
      }
      from = cut->first + cut->quads;
    }
    drawQuads(from - first, end - first);
  }
}

void QuadBatcher::drawQuads(size_t from, size_t to) {
  if (from == to) return;
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((to - from) * 6), GL_UNSIGNED_SHORT,
                 reinterpret_cast<const void*>(from * 6 * sizeof(GLushort)));
  ++m_drawCalls;
}

void QuadBatcher::beginAlphaTest(const PixelBox& clip, bool scissored) {
  cut(clip, scissored, false);
  m_testsAlpha = true;
}

void QuadBatcher::endAlphaTest(const PixelBox& clip, bool scissored, bool hides) {
  cut(clip, scissored, hides);
  m_testsAlpha = false;
}

void QuadBatcher::useThreshold(float threshold) {
  const GLuint program = programs(m_counting)[kAlphaTest];
  glUseProgram(program);
  glUniform1f(glGetUniformLocation(program, "threshold"), threshold);
}

}  // namespace engine
