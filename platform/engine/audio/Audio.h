// Plays one piece of music and any number of effects.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Without a sound card, and on the virtual clock, it is silent but still reports missing files.
class Audio {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;

  static Audio* getInstance();
  ~Audio();

  // Loops the piece. Asking for the one that is on already lets it play on.
  void playMusic(const std::string& name);
  void pauseMusic();
  void resumeMusic();
  const std::string& getMusicName() const { return m_musicName; }
  bool isMusicPaused() const { return m_musicPaused; }

  void playEffect(const std::string& name);
  void pauseEffects();
  void resumeEffects();

  // Plays interleaved samples as an effect, in place of those given before; none stops them.
  void playSamples(std::vector<int16_t> samples);

 private:
  class Mixer;

  Audio();
  Mixer* mixer();

  std::unique_ptr<Mixer> m_mixer;
  bool m_triedDevice = false;
  std::string m_musicName;
  bool m_musicPaused = false;
};

}  // namespace engine
