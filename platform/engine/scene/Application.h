// What the engine calls in a game, and the loop that runs one in a window.
#pragma once

namespace engine {

class Application {
 public:
  virtual ~Application() = default;

  // Opens the director's window unless there is one, and runs the first scene.
  virtual bool applicationDidFinishLaunching() = 0;
  // The window was minimised, and restored.
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;

  // Launches, then steps sixty times a second until the window closes or the director ends.
  // Returns the process's exit code: the director's, or a failure when the launch failed.
  int run();

 private:
  void handleEvents();
};

}  // namespace engine
