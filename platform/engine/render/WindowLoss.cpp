/*
 * The X11 handler compares each error with the display and window id kept here. treatLossAsClose
 * sets them before it installs the handler, and settleWindowLoss clears them once the last errors
 * have come in. Errors that do not match go to the handler that was installed before.
 */
#include "engine/render/WindowLoss.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <utility>

namespace engine {
namespace {

Display* display = nullptr;
::Window window = 0;
XErrorHandler fatalHandler = nullptr;
bool lost = false;

// Runs inside a display request, so it makes none of its own.
int onDisplayError(Display* from, XErrorEvent* error) {
  const bool aboutWindow = error->error_code == BadWindow || error->error_code == BadDrawable;
  if (from != display || !aboutWindow || error->resourceid != window) {
    return fatalHandler ? fatalHandler(from, error) : 0;
  }
  if (!std::exchange(lost, true)) {
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
  }
  return 0;
}

}  // namespace

void treatLossAsClose(SDL_Window* sdlWindow) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(sdlWindow, &info) || info.subsystem != SDL_SYSWM_X11) return;
  display = info.info.x11.display;
  window = info.info.x11.window;
  lost = false;
  const XErrorHandler previous = XSetErrorHandler(onDisplayError);
  // A second call finds this handler already installed; kept as the fallback, it would forward to
  // itself without end.
  if (previous != onDisplayError) fatalHandler = previous;
}

void settleWindowLoss() {
  if (!display) return;
  // XSync waits for the server's answers, so late errors still meet the display and window id they
  // are compared with.
  XSync(display, False);
  display = nullptr;
  window = 0;
}

}  // namespace engine
