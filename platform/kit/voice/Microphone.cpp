/*
 * Opens the default capture device through SDL, lets SDL queue the sound and hands it out in one
 * piece.
 */
#include "kit/voice/Microphone.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace kit {

using engine::Clock;

Microphone::Microphone() : m_startedAt(Clock::nowMilliseconds()) {
  // A device cannot keep up with virtual time.
  if (Clock::isVirtual()) return;
  const SDL_AudioSpec format{
      .freq = kSampleRate, .format = AUDIO_S16LSB, .channels = 1, .samples = 512};
  m_hasAudio = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // No callback is given, so SDL queues the samples for take(). The final 0 allows no change of
  // format, so SDL converts whatever the device delivers.
  if (m_hasAudio) m_device = SDL_OpenAudioDevice(nullptr, SDL_TRUE, &format, nullptr, 0);
  if (m_device != 0) {
    SDL_PauseAudioDevice(m_device, SDL_FALSE);
  } else {
    engine::logInfo("recording without a microphone: {}", SDL_GetError());
  }
}

Microphone::~Microphone() {
  if (m_device != 0) SDL_CloseAudioDevice(m_device);
  if (m_hasAudio) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int64_t Microphone::elapsedMilliseconds() const {
  return std::max<int64_t>(Clock::nowMilliseconds() - m_startedAt, 0);
}

std::string Microphone::take(unsigned milliseconds) {
  // Zeros are silence, so what the device does not fill stays silent. For 2000 ms the size is 2000
  // * 11025 / 1000 * 2 = 44100 bytes.
  std::string sound(size_t{milliseconds} * kSampleRate / 1000 * kBytesPerSample, '\0');
  if (m_device != 0) SDL_DequeueAudio(m_device, sound.data(), static_cast<Uint32>(sound.size()));
  return sound;
}

}  // namespace kit
