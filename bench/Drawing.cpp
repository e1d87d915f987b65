// What a frame costs: batched sprites against a bare loop that draws the same quads, text from the
// glyph atlas, the memory that an unchanging frame asks for, and the loop's rest between frames
// and while minimised.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <numbers>
#include <random>
#include <thread>

#include "engine/Prelude.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Application.h"

namespace {

// Shared by every thread that allocates, hence atomic. It only ever grows, so a measurement is the
// difference between two readings, as in allocationsOfAnUnchangingFrame.
std::atomic<long> g_allocations{0};

}  // namespace

// Counts every allocation of the program, so that a frame can be seen to make none.
void* operator new(std::size_t size) {
  // Relaxed order is enough, as only the number matters and no other data is published through it.
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which operator new must not do on success, so an empty request asks
  // for one byte.
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so both forms of delete must hand it to
// free. The library's default array forms call these, so arrays are counted as well.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

// The bare loop indexes four vertices per quad with 16-bit numbers: the last is 4 * 4999 + 3 =
// 19999. Above 16384 sprites the indices would wrap.
constexpr int kSprites = 5000;
constexpr float kSpriteSize = 32;
// Must fit the sheet that Stage writes: 64 x 64 pixels hold two rows of two 32 px frames.
constexpr int kSheetFrames = 4;
constexpr Size kWindow{540, 960};
// Twice the window in both directions. With the same shape, the bare loop can map the design onto
// the whole window without stretching its quads.
constexpr Size kDesign{1080, 1920};
constexpr const char* kFont = "res/HKW7.TTF";

// A steady clock never jumps back, but its zero is arbitrary, so only differences between two
// readings mean anything.
double seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Of this thread alone: what the engine itself spends, apart from OpenGL's own threads.
double threadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Sums the time of all threads, so over a stretch of wall time it can grow by more than that
// stretch.
double processSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A window, and a sheet of four 32 px frames in a folder of its own.
class Stage {
 public:
  // Writes the sheet but opens no window: open() does that for most benchmarks, and RestingGame
  // opens its own.
  Stage() {
    std::string folder = std::filesystem::temp_directory_path() / "idle-rpg-bench-XXXXXX";
    // mkdtemp overwrites the X's in place, so it needs a writable buffer rather than a literal.
    m_folder = mkdtemp(folder.data());
    FileUtils::getInstance()->setWritablePath(m_folder);
    FileUtils::getInstance()->setSearchPaths({m_folder, "res"});
    Picture sheet{64, 64, std::vector<Color4B>(64 * 64, kWhite)};
    // Red rises from 0 in the left column to 63 * 4 = 252 in the right one, which still fits a
    // byte, so the left and right frames differ.
    for (int i = 0; i < 64 * 64; ++i) sheet.pixels[i].r = static_cast<uint8_t>(i % 64 * 4);
    sheet.savePng(m_folder / "sheet.png");
    std::string frames;
    for (int i = 0; i < kSheetFrames; ++i) {
      // Column i % 2 and row i / 2: f1 lies at (32, 0), f2 at (0, 32) and f3 at (32, 32).
      frames += fmt::format(R"(<frame name="f{}" x="{}" y="{}" w="32" h="32"/>)", i, i % 2 * 32,
                            i / 2 * 32);
    }
    FileUtils::writeFile(m_folder / "sheet.plist",
                         fmt::format(R"(<sheet image="sheet.png">{}</sheet>)", frames));
  }

  // Each benchmark declares its Stage first, so that it is destroyed last: BareLoop's destructor
  // still needs the OpenGL context that goes with the window.
  ~Stage() {
    Director::getInstance()->closeWindow();
    std::filesystem::remove_all(m_folder);
  }

  // Returns false after marking the run as skipped. SkipWithError does not leave the benchmark's
  // function, so the caller must return at once. On success the new scene has been stepped once
  // before the caller asks for runningScene().
  static bool open(benchmark::State& state) {
    Director& director = *Director::getInstance();
    if (!director.openWindow({.size = kWindow, .headless = true})) {
      state.SkipWithError("no OpenGL ES");
      return false;
    }
    director.setDesignSize(kDesign);
    director.runScene(make<Scene>());
    director.step();
    return true;
  }

 private:
  std::filesystem::path m_folder;
};

// Sprites that drift and turn, each with a frame of the same sheet.
void addMovingSprites(Scene& scene, int count) {
  // The sheet comes first, as the sprites below name its frames.
  scene.useSheet("sheet.plist");
  // A fixed seed gives the same scene on every run. BareLoop repeats the seed, the ranges and the
  // order of the draws, so a change here belongs there too.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> across(0, kDesign.width), up(0, kDesign.height);
  std::uniform_real_distribution<float> drift(-200, 200), turns(90, 720);
  for (int i = 0; i < count; ++i) {
    Sprite* sprite = scene.addChild(make<Sprite>(fmt::format("f{}", i % kSheetFrames)));
    sprite->setPosition({across(random), up(random)});
    const Vec2 offset(drift(random), drift(random));
    // The turn takes two seconds, and so do the way out and the way back together, so both parts
    // of the spawn end at the same moment and the cycle repeats without a pause.
    sprite->runAction(act::repeatForever(act::spawn({
        act::rotateBy(2, turns(random)),
        act::sequence({act::moveBy(1, offset), act::moveBy(1, -offset)}),
    })));
  }
}

// The same quads as addMovingSprites draws, moved on and sent to OpenGL by hand.
class BareLoop {
 public:
  // Needs an open window, as it creates OpenGL objects at once. The texture stays the frame's:
  // only its handle is kept, and the destructor leaves it alone.
  explicit BareLoop(const SpriteFrame& frame) : m_texture(frame.getTexture()->getHandle()) {
    m_program = glCreateProgram();
    // Maps design coordinates to OpenGL's range of -1 to 1: x = 540 of 1080 becomes 2 * 540 / 1080
    // - 1 = 0, the middle.
    attach(GL_VERTEX_SHADER, R"(
      attribute vec2 position; attribute vec4 color; attribute vec2 uv;
      uniform vec2 visibleSize; varying vec4 tint; varying vec2 place;
      void main() {
        gl_Position = vec4(2.0 * position / visibleSize - 1.0, 0.0, 1.0);
        tint = color; place = uv;
      })");
    attach(GL_FRAGMENT_SHADER, R"(
      precision mediump float;
      uniform sampler2D image; varying vec4 tint; varying vec2 place;
      void main() { gl_FragColor = tint * texture2D(image, place); })");
    // Bound locations take effect only when the program is linked, so these come before
    // glLinkProgram. frame() relies on the numbers 0, 1 and 2.
    glBindAttribLocation(m_program, 0, "position");
    glBindAttribLocation(m_program, 1, "color");
    glBindAttribLocation(m_program, 2, "uv");
    glLinkProgram(m_program);
    glGenBuffers(1, &m_vertices);
    glGenBuffers(1, &m_indices);
    std::vector<GLushort> indices;
    for (int quad = 0; quad < kSprites; ++quad) {
      // Two triangles that share the diagonal from corner 0 to corner 2. Quad 1 gets 4, 5, 6, 4,
      // 6, 7. The pattern never changes, so it is uploaded once.
      for (const int corner : {0, 1, 2, 0, 2, 3})
        indices.push_back(static_cast<GLushort>(4 * quad + corner));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);

    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(0, kDesign.width), up(0, kDesign.height);
    std::uniform_real_distribution<float> drift(-200, 200), turns(90, 720);
    const Rect& uv = frame.getUv();
    for (int i = 0; i < kSprites; ++i) {
      Mover& mover = m_movers.emplace_back();
      mover.start = {across(random), up(random)};
      mover.offset = {drift(random), drift(random)};
      // The drawn angle is what rotateBy turns in two seconds, hence half of it per second.
      mover.degreesPerSecond = turns(random) / 2;
      mover.uv = uv;
    }
    // Sized once, so that frame() overwrites the quads in place and never grows the vector.
    m_quads.resize(kSprites);
  }

  ~BareLoop() {
    glDeleteBuffers(1, &m_vertices);
    glDeleteBuffers(1, &m_indices);
    glDeleteProgram(m_program);
  }

  // Moves by a fixed step per call, whatever the real time between calls, then rebuilds and
  // uploads all quads and draws them in one call.
  void frame() {
    m_time += kFrameSeconds;
    const float there = std::fmod(m_time, 2.f);
    // Goes from 0 to 1 in the first second and back in the next: at 3.25 s, there is 1.25 and
    // share 0.75, a quarter of the way back.
    const float share = there < 1 ? there : 2 - there;
    for (int i = 0; i < kSprites; ++i) {
      const Mover& mover = m_movers[i];
      const Vec2 center = mover.start + mover.offset * share;
      // The minus sign makes positive degrees turn clockwise, as y points up here.
      const float angle = -mover.degreesPerSecond * m_time * std::numbers::pi_v<float> / 180;
      // Half an edge of the turned square; up is the same vector turned by a quarter. At angle 0
      // they are (16, 0) and (0, 16), which gives a square of 32.
      const Vec2 across = Vec2(std::cos(angle), std::sin(angle)) * (kSpriteSize / 2);
      const Vec2 up(-across.y, across.x);
      const Rect& uv = mover.uv;
      // Counterclockwise from the bottom left, the order that the index pattern expects. The
      // bottom corners take maxY because v grows downwards in the picture.
      m_quads[i] = {{{center - across - up, {uv.minX(), uv.maxY()}, kWhite},
                     {center + across - up, {uv.maxX(), uv.maxY()}, kWhite},
                     {center + across + up, {uv.maxX(), uv.minY()}, kWhite},
                     {center - across + up, {uv.minX(), uv.minY()}, kWhite}}};
    }

    // Sets all the state that it draws with on each call, since an engine frame comes between two
    // calls and may leave other buffers, programs or textures bound.
    const Size pixels = Director::getInstance()->getWindow()->getPixelSize();
    glViewport(0, 0, static_cast<GLsizei>(pixels.width), static_cast<GLsizei>(pixels.height));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(m_program);
    glUniform2f(glGetUniformLocation(m_program, "visibleSize"), kDesign.width, kDesign.height);
    glEnable(GL_BLEND);
    // Blending for colours already multiplied by their alpha: the source is added whole.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindTexture(GL_TEXTURE_2D, m_texture);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    // The pointer calls record the buffer bound to GL_ARRAY_BUFFER at that moment, so m_vertices
    // must be bound before them. The last argument is an offset into it, not an address.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    // GL_TRUE scales the colour bytes to 0 to 1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    // Replaces the whole store, which lets the driver hand out fresh memory instead of waiting for
    // a draw that still reads the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_quads.size() * sizeof(Quad)),
                 m_quads.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, kSprites * 6, GL_UNSIGNED_SHORT, nullptr);
  }

 private:
  struct Mover {
    Vec2 start;
    Vec2 offset;
    float degreesPerSecond = 0;
    Rect uv;
  };

  // The program must exist before this is called. Deleting an attached shader only marks it: it
  // goes when the program is deleted.
  void attach(GLenum kind, const char* source) const {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(m_program, shader);
    glDeleteShader(shader);
  }

  GLuint m_texture;
  GLuint m_program = 0;
  GLuint m_vertices = 0;
  GLuint m_indices = 0;
  std::vector<Mover> m_movers;
  std::vector<Quad> m_quads;
  float m_time = 0;
};

// Engine frames and bare frames take turns, so that both meet the same load on the machine.
void movingSpritesAgainstABareLoop(benchmark::State& state) {
  const Stage stage;
  if (!Stage::open(state)) return;
  Director& director = *Director::getInstance();
  addMovingSprites(*runningScene(), kSprites);
  // Comes after addMovingSprites, which loads the sheet that holds f0.
  BareLoop loop(*ImageCache::getInstance()->getImage("f0"));
  // Costs that arise only in the first frames, on either side, stay out of the timing.
  for (int warmUp = 0; warmUp < 10; ++warmUp) {
    director.step();
    director.draw();
    loop.frame();
  }
  // Waits for the warm-up's drawing, which would otherwise be charged to the first timed frame.
  glFinish();

  // Wall time of whole frames, and this thread's time until OpenGL has the quads.
  double engine = 0, bare = 0, engineWork = 0, bareWork = 0, stepWork = 0;
  for ([[maybe_unused]] auto turn : state) {
    const double start = seconds();
    const double startWork = threadSeconds();
    director.step();
    // Both sums count from startWork, so engineWork includes the step, and the difference is the
    // drawing.
    stepWork += threadSeconds() - startWork;
    director.draw();
    engineWork += threadSeconds() - startWork;
    // The thread's time is read before this wait and the wall time after it: the one leaves out
    // waiting for OpenGL, the other covers the finished frame.
    glFinish();
    const double middle = seconds();
    const double middleWork = threadSeconds();
    loop.frame();
    bareWork += threadSeconds() - middleWork;
    glFinish();
    const double end = seconds();
    engine += middle - start;
    bare += end - middle;
    // Only the engine's half becomes the benchmark's time, though the bare frame runs in the same
    // turn.
    state.SetIterationTime(middle - start);
  }
  // Turns a total in seconds into milliseconds per frame: 2 s over 400 frames give 5.
  const auto perFrame = [frames = static_cast<double>(state.iterations())](double total) {
    return 1000 * total / frames;
  };
  state.counters["draw_calls"] = director.getDrawCalls();
  state.counters["engine_ms"] = perFrame(engine);
  state.counters["bare_ms"] = perFrame(bare);
  state.counters["ratio"] = engine / bare;
  state.counters["engine_cpu_ms"] = perFrame(engineWork);
  state.counters["bare_cpu_ms"] = perFrame(bareWork);
  state.counters["step_cpu_ms"] = perFrame(stepWork);
}

// Three hundred labels in several sizes and looks, wrapped and outlined.
void labelsFromTheGlyphAtlas(benchmark::State& state) {
  const Stage stage;
  if (!Stage::open(state)) return;
  Director& director = *Director::getInstance();
  Scene& scene = *runningScene();
  // Taken before the first label exists, so that the difference at the end shows the textures
  // added since.
  const int textures = Texture::liveCount();
  for (int i = 0; i < 300; ++i) {
    auto* label = scene.addChild(
        make<Label>(fmt::format("Level {} · 勇者 {} gold", i, i * 37), kFont, 20.f + i % 4 * 8));
    // i % 3 is also the column, so the outlined labels are those of the left column.
    if (i % 3 == 0) label->setOutline(kBlack, 2);
    const int row = i / 3;  // three labels to a row
    // A hundred rows, 19 apart, end at 99 * 19 = 1881, within the design's height of 1920.
    label->setPosition({static_cast<float>(i % 3 * 360 + 20), static_cast<float>(row * 19)});
  }
  // A first frame outside the timing, so that preparing the text is not measured with the steady
  // frames.
  director.step();
  director.draw();
  glFinish();
  for ([[maybe_unused]] auto turn : state) {
    director.step();
    director.draw();
    glFinish();
  }
  state.counters["draw_calls"] = director.getDrawCalls();
  state.counters["new_textures"] = Texture::liveCount() - textures;
}

// A busy scene that creates nothing while it runs: what do its frames allocate?
void allocationsOfAnUnchangingFrame(benchmark::State& state) {
  const Stage stage;
  if (!Stage::open(state)) return;
  Director& director = *Director::getInstance();
  Scene& scene = *runningScene();
  addMovingSprites(scene, 200);
  for (int i = 0; i < 40; ++i) {
    auto* label = scene.addChild(make<Label>(fmt::format("Stage {}", i), kFont, 32));
    label->setOutline(kBlack, 2);
    label->setPosition({100, 40.f * i});
    label->runAction(act::repeatForever(act::sequence({act::fadeOut(0.5f), act::fadeIn(0.5f)})));
  }
  auto* clip = scene.addChild(make<ClippingNode>(make<Sprite>("f1")));
  clip->setPosition({540, 960});
  clip->addChild(make<ColorLayer>(kRed));
  auto* ring = scene.addChild(make<ProgressTimer>("f2"));
  ring->setPosition({300, 300});
  int ticks = 0;
  // The callback refers to ticks and ring, locals of this function, so it must not run after the
  // function returns.
  ring->schedule("tick", 0.1f,
                 [&](float) { ring->setPercentage(static_cast<float>(++ticks % 100)); });
  // Two seconds of frames, enough for a whole cycle of the sprites and two of the fades, so that
  // buffers can reach their lasting size before counting starts.
  for (int warmUp = 0; warmUp < 120; ++warmUp) {
    director.step();
    director.draw();
  }

  const long before = g_allocations.load();
  for ([[maybe_unused]] auto turn : state) {
    director.step();
    director.draw();
  }
  // The right side of an assignment is evaluated first, so the count is read before the new entry
  // in counters allocates its own memory.
  state.counters["allocations_per_frame"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(state.iterations());
}

// Runs the application's own loop on the real clock: a second shown, a second minimised.
class RestingGame : public Application {
 public:
  bool applicationDidFinishLaunching() override {
    Director& director = *Director::getInstance();
    if (!director.openWindow({.size = kWindow, .headless = true})) return false;
    director.setDesignSize(kDesign);
    director.runScene(make<Scene>());
    director.step();
    addMovingSprites(*runningScene(), 500);
    runningScene()->addChild(make<Counter>(m_draws));
    // The same four values in the same order as mark(), taken last so that the launch itself is
    // not part of the shown second.
    m_shown = {seconds(), processSeconds(), director.getFrameCount(), m_draws};
    return true;
  }

  // Marked before the animation stops, which closes the shown stretch and opens the minimised one.
  void applicationDidEnterBackground() override {
    m_atMinimise = mark();
    Director::getInstance()->stopAnimation();
  }

  // Marked before the animation starts again, so that no resumed frame counts as a minimised one.
  // end() then lets run() return to the benchmark.
  void applicationWillEnterForeground() override {
    m_atRestore = mark();
    Director::getInstance()->startAnimation();
    Director::getInstance()->end();
  }

  struct Mark {
    double wall = 0;
    double cpu = 0;
    uint64_t steps = 0;
    int draws = 0;
  };
  Mark m_shown, m_atMinimise, m_atRestore;

 private:
  // Counts how often the scene is drawn.
  class Counter : public Node {
   public:
    // Refers to the game's own counter, so the node must not be drawn once that game is gone.
    explicit Counter(int& draws) : m_draws(draws) {}
    void draw(Renderer&, const DrawState&) override { ++m_draws; }

   private:
    int& m_draws;
  };

  Mark mark() const {
    return {seconds(), processSeconds(), Director::getInstance()->getFrameCount(), m_draws};
  }

  int m_draws = 0;
};

// Called from the second thread: SDL allows events to be pushed from any thread and copies the
// event, so a local one will do.
void pushWindowEvent(Uint8 change) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = change;
  SDL_PushEvent(&event);
}

void restBetweenFramesAndWhileMinimised(benchmark::State& state) {
  const Stage stage;
  // The rates below divide by wall seconds, so the game's loop has to keep real time.
  Clock::useRealTime();
  for ([[maybe_unused]] auto turn : state) {
    RestingGame game;
    std::thread minimiser([] {
      std::this_thread::sleep_for(std::chrono::seconds(1));
      pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
      std::this_thread::sleep_for(std::chrono::seconds(1));
      pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
    });
    // Blocks this thread until the restored event has led to end(), hence the second thread to
    // send the events.
    const int status = game.run();
    // Joined before any return, as destroying a thread that is still joinable ends the program.
    minimiser.join();
    if (status != EXIT_SUCCESS) return state.SkipWithError("no OpenGL ES");

    const auto& [shown, minimised, restored] =
        std::tie(game.m_shown, game.m_atMinimise, game.m_atRestore);
    // Divides by the measured length instead of the nominal second: 60 steps in 1.2 s are 50 per
    // second.
    const double shownSeconds = minimised.wall - shown.wall;
    const double hiddenSeconds = restored.wall - minimised.wall;
    state.counters["shown_steps_per_s"] =
        static_cast<double>(minimised.steps - shown.steps) / shownSeconds;
    state.counters["shown_draws_per_s"] = (minimised.draws - shown.draws) / shownSeconds;
    // CPU seconds of all threads per wall second: 0.25 means a quarter of one core, and above 1
    // more than one core was busy.
    state.counters["shown_cpu_share"] = (minimised.cpu - shown.cpu) / shownSeconds;
    state.counters["minimised_steps"] = static_cast<double>(restored.steps - minimised.steps);
    state.counters["minimised_draws"] = restored.draws - minimised.draws;
    state.counters["minimised_cpu_share"] = (restored.cpu - minimised.cpu) / hiddenSeconds;
  }
}

// UseManualTime makes the benchmark take the times given to SetIterationTime.
BENCHMARK(movingSpritesAgainstABareLoop)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(labelsFromTheGlyphAtlas)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(allocationsOfAnUnchangingFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
// One turn already lasts two seconds of real time, and each further turn would overwrite the
// counters.
BENCHMARK(restBetweenFramesAndWhileMinimised)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
