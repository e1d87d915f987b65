// Gathers quads into batches of one texture and shader, and sends them to OpenGL.
//
// Quads may join an earlier batch when they overlap nothing gathered since, which cannot change
// the picture; so a grid of slots, each a frame, an icon and a number, takes three calls.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/DrawState.h"

namespace engine {

class QuadBatcher {
 public:
  QuadBatcher();
  QuadBatcher(const QuadBatcher&) = delete;
  QuadBatcher& operator=(const QuadBatcher&) = delete;
  ~QuadBatcher();

  void begin(Size visibleSize);
  void add(unsigned texture, std::span<const Quad> quads, const DrawState& state);
  void flush();

  // Until endAlphaTest, pixels whose alpha does not exceed the threshold are dropped.
  void beginAlphaTest(float threshold);
  void endAlphaTest();

  int getDrawCalls() const { return m_drawCalls; }

 private:
  enum Shader { kPlain, kGrey, kAlphaTest, kShaderCount };

  struct Batch {
    unsigned texture = 0;
    Shader shader = kPlain;
    std::vector<Quad> quads;
    std::vector<Rect> areas;  // what each add() covers
  };

  Batch& batchFor(unsigned texture, Shader shader, const Rect& area);
  void send(const Batch& batch);

  std::array<unsigned, kShaderCount> m_programs{};
  unsigned m_vertexBuffer = 0;
  unsigned m_indexBuffer = 0;

  std::vector<Batch> m_batches;  // kept between frames for their memory
  size_t m_batchCount = 0;
  std::vector<Quad> m_placed;
  Rect m_screen;
  bool m_testsAlpha = false;
  int m_drawCalls = 0;
};

}  // namespace engine
