// One recording, from its construction on. Where nothing can be heard, it records silence.
#pragma once

#include <cstdint>
#include <string>

namespace kit {

class Microphone {
 public:
  // Recordings are signed 16-bit little-endian samples of one channel.
  static constexpr int kSampleRate = 11025;
  static constexpr int kBytesPerSample = 2;

  Microphone();
  Microphone(const Microphone&) = delete;
  Microphone& operator=(const Microphone&) = delete;
  ~Microphone();

  int64_t elapsedMilliseconds() const;

  // The sound of the first so many milliseconds.
  std::string take(unsigned milliseconds);

 private:
  int64_t m_startedAt;
  bool m_hasAudio = false;
  uint32_t m_device = 0;
};

}  // namespace kit
