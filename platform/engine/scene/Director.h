// Owns the window and the running scene, and moves the game on frame by frame.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/Window.h"
#include "engine/scene/Scene.h"

namespace engine {

class Renderer;

inline constexpr float kFrameSeconds = 1.f / 60;

class Director {
 public:
  static Director* getInstance();

  // False, after one line in the log, when there is no display or no OpenGL ES.
  bool openWindow(const WindowOptions& options);
  Window* getWindow() const { return m_window.get(); }

  // The height always fits the window. The visible width follows the window's shape at this
  // moment, up to the design's; a window that is resized later gets bars. It also picks the art
  // that the window's size fits.
  void setDesignSize(Size size);
  // Whether a window of that many pixels shows the design at about half its size or less, and
  // draws the art baked at half scale.
  static bool drawsArtAtHalfScale(Size pixels, Size design);
  Size getVisibleSize() const { return m_visibleSize; }

  // Between the window's pixels (from the bottom left) and design units.
  Vec2 pixelToDesign(Vec2 pixel) const;
  Vec2 designToPixel(Vec2 point) const;

  // The first scene runs at once. Later ones take over at the frame's end, or, with a fade through
  // black, half way through it.
  void runScene(Scene* scene, float fadeSeconds = 0);
  Scene* getRunningScene() const { return m_scene; }
  bool isFading() const { return m_fadeSeconds > 0; }

  // One frame of kFrameSeconds, without drawing: virtual time, actions, updates, timers, the change
  // of scene and the autorelease pool.
  void step();
  uint64_t getFrameCount() const { return m_frameCount; }

  // Returns whether the frame was sent, and so has to be presented: one that repeats the frame
  // sent last is not, as the window still shows that.
  bool draw();
  // The frames that draw() sent.
  uint64_t getFramesSent() const { return m_framesSent; }
  int getDrawCalls() const;
  Renderer* getRenderer() const { return m_renderer.get(); }
  // Draws, and returns what the window then shows.
  Picture capture();

  // While halted, the application's loop neither steps nor draws.
  void stopAnimation() { m_animating = false; }
  void startAnimation() { m_animating = true; }
  bool isAnimating() const { return m_animating; }

  // Asks the application's loop to stop after this frame. The process exits with the status, or
  // with a failure that an earlier call gave.
  void end(int status = 0) {
    m_ended = true;
    if (status != 0) m_exitStatus = status;
  }
  bool hasEnded() const { return m_ended; }
  int getExitStatus() const { return m_exitStatus; }

  // Takes the scene down and frees the pictures; the window stays for the next scene.
  void reset();
  void closeWindow();

 private:
  Director();
  ~Director();

  Rect viewport() const;
  void advanceSceneChange();
  void swapScene(RefPtr<Scene> scene);

  std::unique_ptr<Window> m_window;
  std::unique_ptr<Renderer> m_renderer;
  Size m_visibleSize{1080, 1920};
  RefPtr<Scene> m_scene;
  RefPtr<Scene> m_nextScene;
  float m_fadeSeconds = 0;
  float m_fadeElapsed = 0;
  uint64_t m_frameCount = 0;
  uint64_t m_framesSent = 0;
  bool m_animating = true;
  bool m_ended = false;
  int m_exitStatus = 0;
};

inline Size visibleSize() { return Director::getInstance()->getVisibleSize(); }
inline Scene* runningScene() { return Director::getInstance()->getRunningScene(); }

}  // namespace engine
