/*
 * Handles waiting SDL events, runs as many fixed steps as the clock asks for, draws once and
 * sleeps until the next step is due. Mouse events become touches in design units, and typing goes
 * to the receiver that has the text focus. The director's flags decide at each pass whether the
 * loop steps, waits or stops.
 */
#include "engine/scene/Application.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"

namespace engine {
namespace {

// After a longer stall the game goes on from where it stood, and does not race to catch up.
constexpr double kLongestCatchUp = 0.25;

// Goes from points to pixels to design units, so a place on the bars comes out outside the visible
// area.
Vec2 toDesign(int x, int y) {
  const Director& director = *Director::getInstance();
  return director.pixelToDesign(director.getWindow()->pointToPixel({x, y}));
}

void handleMouse(const SDL_Event& event) {
  Input& input = *Input::getInstance();
  if (event.type == SDL_MOUSEMOTION) {
    input.touchMoved(toDesign(event.motion.x, event.motion.y));
  } else if (event.type == SDL_MOUSEWHEEL) {
    input.wheel(toDesign(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
  } else if (event.button.button == SDL_BUTTON_LEFT) {
    const Vec2 location = toDesign(event.button.x, event.button.y);
    // A release is passed on from anywhere, so that a touch that left the visible area still ends.
    // A press counts only inside that area, not on the bars.
    if (event.type == SDL_MOUSEBUTTONUP) return input.touchEnded(location);
    if (Rect({}, visibleSize()).contains(location)) input.touchBegan(location);
  }
}

void handleTyping(const SDL_Event& event, TextReceiver& receiver) {
  if (event.type == SDL_TEXTINPUT) return receiver.onTextInput(event.text.text);
  if (event.type == SDL_TEXTEDITING) return receiver.onTextComposition(event.edit.text);
  switch (event.key.keysym.sym) {
    case SDLK_BACKSPACE: return receiver.onKey(Key::Backspace);
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return receiver.onKey(Key::Enter);
    case SDLK_ESCAPE: return receiver.onKey(Key::Escape);
  }
}

}  // namespace

int Application::run() {
  Director& director = *Director::getInstance();
  if (!applicationDidFinishLaunching() || !director.getWindow()) return EXIT_FAILURE;

  double nextStep = Clock::steadySeconds();
  for (handleEvents(); !director.hasEnded(); handleEvents()) {
    if (!director.isAnimating()) {
      // Given null, SDL leaves the event in the queue for handleEvents to poll. The step clock
      // restarts afterwards, so the halted time is not caught up.
      SDL_WaitEvent(nullptr);
      nextStep = Clock::steadySeconds();
      continue;
    }
    const double now = Clock::steadySeconds();
    // After a stall of 2 seconds the next step is moved to 0.25 seconds ago, so about 15 steps run
    // instead of 120.
    nextStep = std::max(nextStep, now - kLongestCatchUp);
    for (; nextStep <= now; nextStep += kFrameSeconds) director.step();
    if (director.draw()) director.getWindow()->present();
    // The loop above leaves nextStep later than now. If the steps and the drawing have used up
    // that time, the duration is negative and the sleep returns at once.
    std::this_thread::sleep_for(std::chrono::duration<double>(nextStep - Clock::steadySeconds()));
  }
  director.closeWindow();
  return director.getExitStatus();
}

void Application::handleEvents() {
  Director& director = *Director::getInstance();
  Input& input = *Input::getInstance();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT: director.end(); break;
      case SDL_MOUSEMOTION:
      case SDL_MOUSEWHEEL:
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: handleMouse(event); break;
      case SDL_TEXTINPUT:
      case SDL_TEXTEDITING:
      case SDL_KEYDOWN:
        // The focus is looked up anew for each event, as the one before may have moved or ended
        // it. Without a focus the typing is dropped.
        if (input.getTextFocus()) handleTyping(event, *input.getTextFocus());
        break;
      case SDL_WINDOWEVENT: {
        // The window may have lost its pixels or changed its size.
        director.getRenderer()->redrawNextFrame();
        const auto change = event.window.event;
        const bool shown =
            change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED;
        // The animating flag stands for being in the foreground: once the game has halted, a
        // further minimise calls nothing, and a restore calls the game only while it is halted.
        if (change == SDL_WINDOWEVENT_MINIMIZED && director.isAnimating()) {
          input.touchCancelled();
          applicationDidEnterBackground();
        } else if (shown && !director.isAnimating()) {
          applicationWillEnterForeground();
        }
      }
    }
  }
}

}  // namespace engine
