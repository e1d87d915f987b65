// The portrait window with its OpenGL ES context.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

struct SDL_Window;

namespace engine {

struct SurfaceBits {
  int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

struct WindowOptions {
  std::string title;
  std::optional<Size> size;  // by default the tallest 9:16 window that fits the screen
  SurfaceBits bits;
  bool headless = false;  // needs neither a display nor a sound card
};

// What a window shows, top row first.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Color4B> pixels;

  bool savePng(const std::string& path) const;
};

class Window {
 public:
  // Null, after one line in the log, when there is no display or no OpenGL ES.
  static std::unique_ptr<Window> open(const WindowOptions& options);
  ~Window();

  Size getPixelSize() const;

  // Mouse positions come in points from the top left; the result counts from the bottom left.
  Vec2 pointToPixel(Vec2 point) const;
  Vec2 pixelToPoint(Vec2 pixel) const;

  // What has been drawn since the last present().
  Picture readPixels() const;
  void present();

 private:
  Window() = default;

  Size getPointSize() const;

  SDL_Window* m_window = nullptr;
  void* m_context = nullptr;
};

}  // namespace engine
