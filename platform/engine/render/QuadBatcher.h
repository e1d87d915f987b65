// Gathers a frame's quads into batches of one texture and shader, and sends them to OpenGL.
//
// Quads may join an earlier batch when they overlap nothing gathered since, which cannot change
// the picture; so a grid of slots, each a frame, an icon and a number, takes three calls. Quads of
// a large opaque picture are written without blending. What an opaque picture hides is not drawn
// at all, and of one that it hides in part only what lies around it is.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/DrawState.h"

namespace engine {

// Whole pixels of the window, from the bottom left: [left, right) and [bottom, top).
struct PixelBox {
  int left = 0;
  int bottom = 0;
  int right = 0;
  int top = 0;

  bool operator==(const PixelBox&) const = default;
  bool isEmpty() const { return left >= right || bottom >= top; }
  int pixelCount() const;
  bool contains(const PixelBox& other) const;
  PixelBox intersection(const PixelBox& other) const;
};

class QuadBatcher {
 public:
  QuadBatcher();
  QuadBatcher(const QuadBatcher&) = delete;
  QuadBatcher& operator=(const QuadBatcher&) = delete;
  ~QuadBatcher();

  // Starts a frame that maps `visibleSize` design units onto the viewport, in pixels.
  void begin(Size visibleSize, const PixelBox& viewport);

  // Quads of an opaque picture hide what they cover, unless they are tinted translucent.
  void add(unsigned texture, std::span<const Quad> quads, const DrawState& state, bool opaque);

  // Quads added from now on are drawn after all those before, within `clip`. Only while `hides`
  // may they keep earlier ones from being drawn. Returns the batches gathered until now.
  size_t cut(const PixelBox& clip, bool scissored, bool hides);

  // Sets up OpenGL for send(), which draws the batches [from, to) of those gathered.
  void prepare();
  void send(size_t from, size_t to);
  size_t getBatchCount() const { return m_batchCount; }

  // Until endAlphaTest, pixels whose alpha does not exceed the threshold that the next
  // useThreshold sets are dropped. Both cut.
  void beginAlphaTest(const PixelBox& clip, bool scissored);
  void endAlphaTest(const PixelBox& clip, bool scissored, bool hides);
  void useThreshold(float threshold);

  int getDrawCalls() const { return m_drawCalls; }

  // Whether the frame gathered since begin() would send exactly what the frame kept sent.
  bool repeatsKeptFrame() const;
  // Keeps the frame gathered, once sent, to be compared with the next.
  void keepFrame();
  // Instead of sending the frame gathered, which repeats the kept one: its calls are counted.
  void repeatKeptFrame() { m_drawCalls = m_keptDrawCalls; }

  // From the next begin(), instead of showing the quads, each pixel counts those that reached it:
  // in red those blended, in green those written without blending.
  void setCounting(bool counting) { m_counting = counting; }

 private:
  enum Shader { kPlain, kGrey, kAlphaTest, kShaderCount };

  struct Look {
    unsigned texture = 0;
    Shader shader = kPlain;
    bool blends = true;

    bool operator==(const Look&) const = default;
  };

  // Quads drawn only in pieces around a hole, each within a scissor; it was within `scissor`,
  // or none when that is empty.
  struct Cut {
    size_t first = 0;
    size_t quads = 0;
    std::array<PixelBox, 4> pieces{};
    size_t count = 0;
    PixelBox scissor;

    bool operator==(const Cut&) const = default;
  };

  struct Batch {
    Look look;
    std::vector<Quad> quads;
    std::vector<Rect> areas;  // what each add() covers
    size_t hidden = 0;        // quads that later ones hide
    std::vector<Cut> cuts;    // in the order of their quads

    // What send() draws from it.
    bool sendsAs(const Batch& other) const;
  };

  // The quads of one add(), and the pixels that they may reach.
  struct Drawing {
    size_t batch = 0;
    size_t first = 0;
    size_t count = 0;
    PixelBox reach;
    bool cuttable = false;  // until a hole has been cut out of it
    PixelBox scissor;       // empty when there is none
  };

  using Programs = std::array<unsigned, kShaderCount>;
  Programs& programs(bool counting) { return counting ? m_countingPrograms : m_programs; }

  Batch& batchFor(const Look& look, const Rect& area);
  // Keeps whatever lies within `cover` from being drawn.
  void hide(const PixelBox& cover);
  // Draws the drawing's rectangle as the pieces that lie around the hole instead.
  void cutOut(Drawing& drawing, const PixelBox& hole);
  void send(const Batch& batch);
  // Of the quads uploaded, those from `from` up to `to`.
  void drawQuads(size_t from, size_t to);

  // In pixels: all that a quad of this area may reach, or only what it surely reaches.
  PixelBox pixelsOf(const Rect& area, bool surely) const;

  Programs m_programs{};
  Programs m_countingPrograms{};
  unsigned m_vertexBuffer = 0;
  unsigned m_indexBuffer = 0;

  // Kept between frames for their memory.
  std::vector<Batch> m_batches;
  size_t m_batchCount = 0;
  size_t m_openBatches = 0;  // those from here on may take more quads
  std::vector<Drawing> m_drawings;
  size_t m_drawingCount = 0;
  std::vector<Quad> m_placed;
  // The last frame sent, kept to be compared with the next.
  std::vector<Batch> m_keptBatches;
  size_t m_keptBatchCount = 0;
  PixelBox m_keptViewport;
  Size m_keptVisibleSize;
  bool m_keptCounting = false;
  int m_keptDrawCalls = 0;

  Size m_visibleSize;
  Rect m_screen;
  PixelBox m_viewport;
  PixelBox m_clip;
  int m_leastWorthACall = 0;  // pixels
  size_t m_callsForPieces = 0;
  bool m_scissored = false;
  bool m_hides = true;
  bool m_testsAlpha = false;
  bool m_counting = false;
  bool m_blending = true;
  int m_drawCalls = 0;
};

}  // namespace engine
