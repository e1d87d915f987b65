/*
 * Runs one scene at a time and converts between its design units and the window's pixels. step()
 * moves time, nodes, timers and a pending scene change on, in that order, while draw() shows the
 * result without advancing it. A scene asked for while another runs only waits in m_nextScene
 * until a step swaps it in. The renderer exists only along with a window.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"
#include "engine/render/ImageCache.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Input.h"

namespace engine {
namespace {

// Screens are laid out for shapes from 9:20 up; a narrower window gets bars above and below.
constexpr float kNarrowestShape = 9.f / 20;

// Up to this share of the design's size, art is drawn from its half-scale copies: beyond it,
// those would be blown up more than the full art is shrunk.
constexpr float kLargestShareForHalfArt = 0.7f;

// For a design of 1080 by 1920, a window of 1080 by 2400 has the shape 0.45 and shows 864 by 1920.
// A window of 1920 by 1080 would give a width of 3413, which is cut to 1080 and leaves bars at the
// sides.
Size visibleSizeIn(Size pixels, Size design) {
  const float shape = std::max(pixels.width / pixels.height, kNarrowestShape);
  return {std::min(design.width, std::round(design.height * shape)), design.height};
}

}  // namespace

Director::Director() = default;
Director::~Director() = default;

Director* Director::getInstance() {
  static auto* instance = new Director;
  return instance;
}

bool Director::openWindow(const WindowOptions& options) {
  closeWindow();
  m_window = Window::open(options);
  if (m_window) m_renderer = std::make_unique<Renderer>();
  return m_window != nullptr;
}

void Director::closeWindow() {
  // The scene, the pictures and the renderer go before the window, which owns the OpenGL context.
  reset();
  m_renderer.reset();
  m_window.reset();
}

void Director::reset() {
  Input::getInstance()->touchCancelled();
  m_nextScene = nullptr;
  m_fadeSeconds = 0;
  swapScene(nullptr);
  // Draining comes before the cache is cleared, so that nodes awaiting release are let go ahead of
  // the pictures.
  Ref::drainAutoreleasePool();
  ImageCache::getInstance()->clear();
  m_animating = true;
  m_ended = false;
  m_exitStatus = 0;
}

void Director::setDesignSize(Size size) {
  m_visibleSize = size;
  if (!m_window) return;
  const Size pixels = m_window->getPixelSize();
  m_visibleSize = visibleSizeIn(pixels, size);
  ImageCache::getInstance()->useHalfSet(drawsArtAtHalfScale(pixels, size));
}

// With a design of 1080 by 1920, a window of 540 by 960 has a share of 0.5 and takes the
// half-scale art; one of 810 by 1440 has 0.75 and takes the full art.
bool Director::drawsArtAtHalfScale(Size pixels, Size design) {
  const Size visible = visibleSizeIn(pixels, design);
  const float share = std::min(pixels.width / visible.width, pixels.height / visible.height);
  return share <= kLargestShareForHalfArt;
}

Rect Director::viewport() const {
  const Size pixels = m_window->getPixelSize();
  const float scale =
      std::min(pixels.width / m_visibleSize.width, pixels.height / m_visibleSize.height);
  const Size size = m_visibleSize * scale;
  return {pixels.center() - size.center(), size};
}

Vec2 Director::pixelToDesign(Vec2 pixel) const {
  const Rect area = viewport();
  return (pixel - area.origin) * (m_visibleSize.height / area.size.height);
}

Vec2 Director::designToPixel(Vec2 point) const {
  const Rect area = viewport();
  return area.origin + point * (area.size.height / m_visibleSize.height);
}

void Director::runScene(Scene* scene, float fadeSeconds) {
  if (!scene) return;
  // The first scene has nothing to fade from, so fadeSeconds is ignored.
  if (!m_scene) {
    swapScene(scene);
    return scene->onEnterTransitionDidFinish();
  }
  // A call while another change is pending replaces the waiting scene and starts the timing over.
  m_nextScene = scene;
  m_fadeSeconds = fadeSeconds;
  m_fadeElapsed = 0;
}

void Director::swapScene(RefPtr<Scene> scene) {
  Input::getInstance()->touchCancelled();
  if (m_scene) m_scene->onExit();
  // The old scene is destroyed first, so that what it tidies up never undoes the new one's enter.
  m_scene = nullptr;
  m_scene = std::move(scene);
  if (m_scene) m_scene->onEnter();
}

// With a fade of 1 second the scenes swap after about 30 steps, and the new one hears that the
// transition is over after about 60. With no fade both happen in the same step.
void Director::advanceSceneChange() {
  if (!m_nextScene && !isFading()) return;
  m_fadeElapsed += kFrameSeconds;
  if (m_nextScene && m_fadeElapsed >= m_fadeSeconds / 2) swapScene(std::move(m_nextScene));
  // The new scene's onEnter may itself have called runScene; the change then goes on with that
  // next scene.
  if (m_nextScene || m_fadeElapsed < m_fadeSeconds) return;
  // Cleared before the callback, which may call runScene and set a new fade that must not be
  // wiped.
  m_fadeSeconds = 0;
  m_scene->onEnterTransitionDidFinish();
}

void Director::step() {
  Clock::advance(1.0 / 60);
  Node::tickAll(kFrameSeconds);
  Scheduler::getInstance()->update(kFrameSeconds);
  advanceSceneChange();
  Ref::drainAutoreleasePool();
  ++m_frameCount;
}

bool Director::draw() {
  m_renderer->beginFrame(m_visibleSize, viewport());
  if (m_scene) m_scene->visit(*m_renderer, {});
  if (isFading()) {
    // Rises from 0 to 1 at half time and falls back: in a fade of 1 second it is 0.5 at 0.25
    // seconds, 1 at 0.5 and 0.5 again at 0.75.
    const float darkness = 1 - std::min(1.f, std::abs(2 * m_fadeElapsed / m_fadeSeconds - 1));
    m_renderer->fillRect({{}, m_visibleSize}, {kBlack, static_cast<uint8_t>(255 * darkness)}, {});
  }
  const bool sent = m_renderer->endFrame();
  if (sent) ++m_framesSent;
  return sent;
}

int Director::getDrawCalls() const { return m_renderer->getDrawCalls(); }

Picture Director::capture() {
  // Without this, draw() could skip a frame equal to the last one sent, and there would be no
  // fresh pixels to read.
  m_renderer->redrawNextFrame();
  draw();
  Picture picture = m_window->readPixels();
  // The window has not shown what was read.
  m_renderer->redrawNextFrame();
  return picture;
}

}  // namespace engine
