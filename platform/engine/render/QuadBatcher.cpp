#include "engine/render/QuadBatcher.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr size_t kMostQuadsInACall = 16384;  // their vertices can be indexed with 16 bits

// Bounds the overlap checks spent on finding an earlier batch for one add().
constexpr size_t kMostAreasToCheck = 256;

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
  varying vec4 tint;
  varying vec2 place;
  void main() {{
    vec4 pixel = tint * texture2D(image, place);
    {}
    gl_FragColor = pixel;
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

GLuint buildProgram(const char* step) {
  const GLuint program = glCreateProgram();
  attachShader(program, GL_VERTEX_SHADER, kVertexShader);
  attachShader(program, GL_FRAGMENT_SHADER, fmt::format(kFragmentShader, step).c_str());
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

}  // namespace

QuadBatcher::QuadBatcher() {
  std::ranges::transform(kShaderSteps, m_programs.begin(), buildProgram);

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
}

void QuadBatcher::begin(Size visibleSize) {
  m_screen = {{}, visibleSize};
  m_drawCalls = 0;
  for (const GLuint program : m_programs) {
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "visibleSize"), visibleSize.width,
                visibleSize.height);
  }
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
  describeAttribute(kPosition, 2, GL_FLOAT, offsetof(Vertex, position));
  describeAttribute(kColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  describeAttribute(kUv, 2, GL_FLOAT, offsetof(Vertex, uv));
}

void QuadBatcher::add(unsigned texture, std::span<const Quad> quads, const DrawState& state) {
  if (quads.empty()) return;
  constexpr float kFar = std::numeric_limits<float>::max();
  Vec2 low(kFar, kFar);
  Vec2 high(-kFar, -kFar);
  const Color4B untinted = premultiplied(state.color, state.additive);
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
      low = {std::min(low.x, at.x), std::min(low.y, at.y)};
      high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
  }
  const Rect area(low.x, low.y, high.x - low.x, high.y - low.y);
  if (!area.intersects(m_screen)) return;

  Batch& batch = batchFor(texture, m_testsAlpha ? kAlphaTest : state.grey ? kGrey : kPlain, area);
  if (placed.size() == 1) {
    batch.quads.push_back(placed.front());  // most quads come alone, and this is quicker
  } else {
    batch.quads.insert(batch.quads.end(), placed.begin(), placed.end());
  }
  // A batch with more areas than are ever checked already stops the search, whatever they are.
  if (batch.areas.size() <= kMostAreasToCheck) batch.areas.push_back(area);
}

QuadBatcher::Batch& QuadBatcher::batchFor(unsigned texture, Shader shader, const Rect& area) {
  const auto overlaps = [&](const Rect& other) { return other.intersects(area); };
  // The earliest batch within reach leaves the most room for what will lie on top of these quads.
  Batch* earliest = nullptr;
  size_t checked = 0;
  for (size_t i = m_batchCount; i-- > 0;) {
    Batch& batch = m_batches[i];
    if (batch.texture == texture && batch.shader == shader) earliest = &batch;
    // What the first batch covers matters only to those before it, and there are none.
    if (i == 0) break;
    checked += batch.areas.size();
    if (checked > kMostAreasToCheck || std::ranges::any_of(batch.areas, overlaps)) break;
  }
  if (earliest) return *earliest;

  if (m_batchCount == m_batches.size()) m_batches.emplace_back();
  Batch& batch = m_batches[m_batchCount++];
  batch.texture = texture;
  batch.shader = shader;
  batch.quads.clear();
  batch.areas.clear();
  return batch;
}

void QuadBatcher::flush() {
  for (size_t i = 0; i < m_batchCount; ++i) send(m_batches[i]);
  m_batchCount = 0;
}

void QuadBatcher::send(const Batch& batch) {
  glUseProgram(m_programs[batch.shader]);
  glBindTexture(GL_TEXTURE_2D, batch.texture);
  for (size_t first = 0; first < batch.quads.size(); first += kMostQuadsInACall) {
    const size_t count = std::min(kMostQuadsInACall, batch.quads.size() - first);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(Quad)),
                 &batch.quads[first], GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, nullptr);
    ++m_drawCalls;
  }
}

void QuadBatcher::beginAlphaTest(float threshold) {
  flush();
  m_testsAlpha = true;
  glUseProgram(m_programs[kAlphaTest]);
  glUniform1f(glGetUniformLocation(m_programs[kAlphaTest], "threshold"), threshold);
}

void QuadBatcher::endAlphaTest() {
  flush();
  m_testsAlpha = false;
}

}  // namespace engine
