// Another program may destroy the game's window, as the window list's close or a script does. On
// X11 every later request for it then fails, and the display library would end the process with
// status 1; the game takes it as a close instead.
#pragma once

struct SDL_Window;

namespace engine {

// From now on an error about this window asks the frame loop to end, once; other errors stay fatal.
void treatLossAsClose(SDL_Window* window);

// Hears the errors that the requests sent so far still owe, before the display is let go.
void settleWindowLoss();

}  // namespace engine
