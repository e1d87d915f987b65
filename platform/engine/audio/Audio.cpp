/*
 * Turns sound names into file paths and plays them through SDL_mixer. The device is opened during
 * the first play request that needs it, and Mixer then owns it together with the loaded sounds.
 * Pausing and resuming go straight to SDL_mixer, and only once a device is open. On the virtual
 * clock a request for music or an effect ends after the file lookup.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include <unordered_map>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {

namespace {

constexpr int kBufferFrames = 1024;
constexpr int kVoices = 24;
constexpr int kSamplesVoice = 0;
constexpr int kAllVoices = -1;
constexpr int kAnyFreeVoice = -1;
constexpr int kForever = -1;

struct MixerDeleter {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using Chunk = std::unique_ptr<Mix_Chunk, MixerDeleter>;
using Music = std::unique_ptr<Mix_Music, MixerDeleter>;

std::string findSound(const std::string& name) {
  std::string path = FileUtils::getInstance()->fullPath(name);
  if (path.empty()) logMissing("sound", name);
  return path;
}

// Without a sound card the sound library fails in many lines of its own; the game's one line that
// it plays without sound gives the reason.
void ignoreSoundLibraryError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

// The open device and what is loaded for it.
class Audio::Mixer {
 public:
  static std::unique_ptr<Mixer> open() {
    snd_lib_error_set_handler(ignoreSoundLibraryError);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, 0) != 0) {
      logInfo("playing without sound: {}", SDL_GetError());
      return nullptr;
    }
    Mix_AllocateChannels(kVoices);
    // Keeps voice 0 out of the search for a free one, so effects share the other 23 and cannot cut
    // off the samples.
    Mix_ReserveChannels(kSamplesVoice + 1);
    return std::make_unique<Mixer>();
  }

  // The sounds are freed while the device is still open. Left to the members' own destructors,
  // that would happen after Mix_CloseAudio.
  ~Mixer() {
    m_music.reset();
    m_effects.clear();
    m_samplesChunk.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void playMusic(const std::string& path) {
    // Freeing the old piece also stops it, so an empty path leaves silence.
    m_music.reset();
    if (path.empty()) return;
    m_music.reset(Mix_LoadMUS(path.c_str()));
    if (!m_music) return logMissing("sound", path);
    Mix_PlayMusic(m_music.get(), kForever);
  }

  void playEffect(const std::string& path) {
    // A new path gets an empty entry first. A failed load leaves it empty, so the next request
    // tries the file again; a loaded chunk stays until the mixer goes.
    Chunk& chunk = m_effects[path];
    if (!chunk) {
      // The mixer forgets to close a file that it cannot decode, so it is closed here.
      SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
      if (file) chunk.reset(Mix_LoadWAV_RW(file, 0));
      if (file) SDL_RWclose(file);
    }
    if (!chunk) return logMissing("sound", path);
    Mix_PlayChannel(kAnyFreeVoice, chunk.get(), 0);
  }

  void playSamples(std::vector<int16_t> samples) {
    // The chunk points into m_samples without a copy, so it is freed, which also halts its voice,
    // before the buffer is replaced.
    m_samplesChunk.reset();
    m_samples = std::move(samples);
    if (m_samples.empty()) return;
    // The length is in bytes: one second of stereo is 44100 * 2 * 2 = 176400.
    m_samplesChunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(m_samples.data()),
                                           m_samples.size() * sizeof(int16_t)));
    Mix_PlayChannel(kSamplesVoice, m_samplesChunk.get(), 0);
  }

 private:
  Music m_music;
  std::unordered_map<std::string, Chunk> m_effects;
  std::vector<int16_t> m_samples;
  Chunk m_samplesChunk;
};

Audio* Audio::getInstance() {
  static Audio instance;
  return &instance;
}

Audio::Audio() = default;
Audio::~Audio() = default;

// Sound cannot keep up with virtual time, so nothing is decoded or mixed for it.
Audio::Mixer* Audio::mixer() {
  if (Clock::isVirtual()) return nullptr;
  // The device is tried once; after a failure m_mixer stays null. The virtual clock returns
  // earlier and does not use up the try.
  if (!std::exchange(m_triedDevice, true)) m_mixer = Mixer::open();
  return m_mixer.get();
}

void Audio::playMusic(const std::string& name) {
  if (name != m_musicName) {
    m_musicName = name;
    const std::string path = findSound(name);
    if (mixer()) m_mixer->playMusic(path);
  }
  resumeMusic();
}

void Audio::pauseMusic() {
  m_musicPaused = true;
  // Reads m_mixer instead of calling mixer(), so pausing does not open the device.
  if (m_mixer) Mix_PauseMusic();
}

void Audio::resumeMusic() {
  m_musicPaused = false;
  if (m_mixer) Mix_ResumeMusic();
}

void Audio::playEffect(const std::string& name) {
  const std::string path = findSound(name);
  if (!path.empty() && mixer()) m_mixer->playEffect(path);
}

void Audio::pauseEffects() {
  if (m_mixer) Mix_Pause(kAllVoices);
}

void Audio::resumeEffects() {
  if (m_mixer) Mix_Resume(kAllVoices);
}

void Audio::playSamples(std::vector<int16_t> samples) {
  if (mixer()) m_mixer->playSamples(std::move(samples));
}

}  // namespace engine
