// Records, fetches and plays voice. Fetching and playing always report their end, even when they
// fail, unless stopPlay() cuts them short.
#pragma once

#include <filesystem>
#include <optional>

#include "kit/voice/Microphone.h"
#include "kit/voice/YVListern.h"

namespace kit {

class YVPlatform;

class YVToolManager {
 public:
  explicit YVToolManager(YVPlatform& platform) : m_platform(platform) {}

  void startRecord() { m_microphone.emplace(); }
  // Whatever was said past the longest recording is lost.
  void stopRecord();
  bool isRecording() const { return m_microphone.has_value(); }

  // Each takes the place of the one under way.
  void downLoadFile(const VoiceFile& file);
  void playRecord(const VoiceFile& file);
  void stopPlay();
  bool isPlaying() const { return m_playback && m_playback->succeeds; }

 private:
  friend class YVPlatform;

  struct Task {
    VoiceFile file;
    double endsAt = 0;
    bool succeeds = false;
  };

  // Empties the folder of the recordings of an earlier run.
  void reset(const std::filesystem::path& folder);
  void update();
  void onDownloaded(uint64_t remoteId, const std::string& sound);
  // Under a name of the kit's own; empty when the file cannot be written.
  std::string store(const std::string& sound);

  YVPlatform& m_platform;
  std::filesystem::path m_folder;
  int m_storedFiles = 0;
  std::optional<Microphone> m_microphone;
  std::optional<Task> m_download;
  std::optional<Task> m_playback;
};

}  // namespace kit
