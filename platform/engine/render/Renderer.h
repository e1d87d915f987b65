// Draws textured quads in as few calls as their order allows.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/DrawState.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class QuadBatcher;

class Renderer {
 public:
  Renderer();
  ~Renderer();

  // Clears the window and maps `visibleSize` design units onto `viewport`, given in pixels.
  void beginFrame(Size visibleSize, const Rect& viewport);
  void endFrame();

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

 private:
  void applyScissor();
  void applyStencilTest();

  std::unique_ptr<QuadBatcher> m_batcher;
  RefPtr<Texture> m_plain;
  Size m_visibleSize;
  Rect m_viewport;
  std::vector<Rect> m_scissors;
  int m_stencilDepth = 0;
};

}  // namespace engine
