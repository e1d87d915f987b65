// Draws textured quads in as few calls as their order allows. A frame is drawn as a whole when it
// ends, so that what later pictures hide need not be drawn.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/DrawState.h"
#include "engine/render/QuadBatcher.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class Renderer {
 public:
  Renderer();
  ~Renderer();

  // Maps `visibleSize` design units onto `viewport`, given in pixels, for a frame that begins with
  // clearing the window.
  void beginFrame(Size visibleSize, const Rect& viewport);
  // Sends the frame, unless it would draw exactly what the frame sent last drew: then the window
  // still shows it, and nothing need be sent nor shown again. Returns whether it was sent.
  bool endFrame();
  // The next frame is sent whatever it repeats, as when the window's pixels are lost or read.
  void redrawNextFrame();

  // Positions are in the state's own space, and vertex colours (straight alpha) are multiplied by
  // its colour. Without a texture the quads are plain. The texture must last until endFrame().
  void drawQuads(const Texture* texture, std::span<const Quad> quads, const DrawState& state);

  // Stretches the picture over `area`, in nine slices when it has borders.
  void drawFrame(const SpriteFrame& frame, const Rect& area, const DrawState& state);
  void drawFrame(const SpriteFrame& frame, const Rect& area, const Insets& slice,
                 const DrawState& state);

  void fillRect(const Rect& area, Color4B color, const DrawState& state);

  // Limits drawing to a rectangle in screen design units; nests.
  void pushScissor(const Rect& area);
  void popScissor();

  // What is drawn between beginStencil and endStencil is not shown. Where its alpha exceeds the
  // threshold it lets the drawing up to popStencil through, or, inverted, keeps it out. Nests.
  void beginStencil(float alphaThreshold, bool inverted);
  void endStencil();
  void popStencil();

  // Of the last frame.
  int getDrawCalls() const;

  // For measuring overdraw: from the next frame on, instead of its picture, a pixel's red is the
  // number of quads blended into it, and its green that of quads written over it.
  void setCountingPixels(bool counting);

 private:
  // What changes before the batch at `batch` is sent.
  struct Change {
    enum Kind { kScissor, kStencilMask, kStencilTest } kind;
    size_t batch = 0;
    bool scissored = false;
    PixelBox scissor;
    int depth = 0;  // of the stencils
    bool inverted = false;
    float threshold = 0;

    bool operator==(const Change&) const = default;
  };

  // The scissor's pixels, or else the window's.
  PixelBox clip() const;
  void cut(Change change);
  void apply(const Change& change);
  static void applyStencilTest(int depth);

  std::unique_ptr<QuadBatcher> m_batcher;
  RefPtr<Texture> m_plain;
  Size m_visibleSize;
  Rect m_viewport;
  PixelBox m_viewportPixels;
  std::vector<Rect> m_scissors;
  int m_stencilDepth = 0;
  std::vector<Change> m_changes;  // kept between frames for their memory
  // Of the frame sent last.
  std::vector<Change> m_keptChanges;
  uint64_t m_keptTextureChanges = 0;
  bool m_mustSend = true;
};

}  // namespace engine
