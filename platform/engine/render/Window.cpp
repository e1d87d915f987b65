#include "engine/render/Window.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Surface.h"
#include "engine/render/WindowLoss.h"

namespace engine {
namespace {

constexpr Size kUsualSize{540, 960};
// Without a GPU, the software renderer draws with a thread for each core unless it is told
// otherwise. Measured in a real window (docs/performance.md), fewer than this lost frames on a
// busy machine, and more kept no more frames and spared no cores. A player's own setting stands.
constexpr int kMostRendererThreads = 4;
constexpr float kShareOfScreen = 0.92f;  // leaves room for the title bar

Size sizeThatFitsTheScreen() {
  SDL_Rect screen;
  if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return kUsualSize;
  const int unit = static_cast<int>(static_cast<float>(screen.h) * kShareOfScreen / 16);
  return {unit * 9, unit * 16};
}

void askForSurface(const SurfaceBits& bits) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, bits.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, bits.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, bits.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, bits.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, bits.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, bits.stencil);
}

// Without a display SDL falls back on a window that nobody sees, unless it is told what to try.
void chooseDrivers(bool headless) {
  if (headless) {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
  }
}

void chooseRendererThreads() {
  const int threads = std::clamp(SDL_GetCPUCount(), 1, kMostRendererThreads);
  SDL_setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

// Probing for a display that is not there makes the libraries below SDL print lines of their own.
bool mayHaveDisplay() {
  return SDL_getenv("SDL_VIDEODRIVER") || SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY");
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowOptions& options) {
  if (!options.headless && !mayHaveDisplay()) {
    logError(
        "cannot open a window, as there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    return nullptr;
  }
  chooseDrivers(options.headless);
  chooseRendererThreads();
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    logError("cannot open a window, as there is no display: {}", SDL_GetError());
    return nullptr;
  }

  std::unique_ptr<Window> window(new Window);
  const Size size = options.size.value_or(options.headless ? kUsualSize : sizeThatFitsTheScreen());
  askForSurface(options.bits);
  window->m_window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       static_cast<int>(size.width), static_cast<int>(size.height),
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window->m_window) window->m_context = SDL_GL_CreateContext(window->m_window);
  if (!window->m_context) {
    logError("cannot open a window with OpenGL ES 2: {}", SDL_GetError());
    return nullptr;
  }
  treatLossAsClose(window->m_window);
  SDL_SetWindowMinimumSize(window->m_window, 180, 320);
  SDL_GL_SetSwapInterval(1);
  SDL_StopTextInput();
  return window;
}

Window::~Window() {
  if (m_context) SDL_GL_DeleteContext(m_context);
  if (m_window) SDL_DestroyWindow(m_window);
  settleWindowLoss();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Size Window::getPixelSize() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(m_window, &width, &height);
  return {width, height};
}

Size Window::getPointSize() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(m_window, &width, &height);
  return {width, height};
}

Vec2 Window::pointToPixel(Vec2 point) const {
  const Size points = getPointSize();
  return getPixelSize().at({point.x / points.width, 1 - point.y / points.height});
}

Vec2 Window::pixelToPoint(Vec2 pixel) const {
  const Size pixels = getPixelSize();
  return getPointSize().at({pixel.x / pixels.width, 1 - pixel.y / pixels.height});
}

Picture Window::readPixels() const {
  const Size size = getPixelSize();
  Picture picture{static_cast<int>(size.width), static_cast<int>(size.height)};
  picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
  for (int row = 0; row < picture.height; ++row) {
    glReadPixels(0, picture.height - 1 - row, picture.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                 &picture.pixels[static_cast<size_t>(row) * picture.width]);
  }
  return picture;
}

void Window::present() { SDL_GL_SwapWindow(m_window); }

bool Picture::savePng(const std::string& path) const {
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Color4B*>(pixels.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
  return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
