/*
 * Turns microphone sound into files, fetches recordings from the relay and plays them. A download
 * and a playback are each a task with an end time, which update() checks in every pass and reports
 * once it is due. A finished recording goes through the platform's queue instead. reset() must
 * have set the folder before anything is stored.
 */
#include "kit/voice/YVToolManager.h"

#include <cstring>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/io/FileUtils.h"
#include "kit/voice/YVPlatform.h"
#include "voice/Relay.pb.h"

namespace kit {
namespace {

using engine::Audio;
using engine::Clock;
using engine::FileUtils;

constexpr int kBytesPerSecond = Microphone::kSampleRate * Microphone::kBytesPerSample;
// A second takes 11025 * 2 = 22050 bytes, so a limit of 220500 bytes, say, would allow 10000 ms.
// The 64-bit factor keeps the product from overflowing.
constexpr int64_t kLongestMilliseconds = int64_t{relay::kMostVoiceBytes} * 1000 / kBytesPerSecond;
constexpr double kDownloadPatience = 10;

// The mixer wants more samples a second, and on every channel; those between are interpolated.
std::vector<int16_t> toMixerSamples(const std::string& sound) {
  // The division must come out even, or the sound would play at the wrong speed.
  constexpr int kSteps = Audio::kSampleRate / Microphone::kSampleRate;
  std::vector<int16_t> samples;
  int16_t previous = 0;
  // An odd byte at the end is left out, since it is only half a sample.
  for (size_t at = 0; at + sizeof(int16_t) <= sound.size(); at += sizeof(int16_t)) {
    int16_t next = 0;
    std::memcpy(&next, &sound[at], sizeof next);
    for (int step = 1; step <= kSteps; ++step) {
      // Going from 0 to 100 in four steps gives 25, 50, 75 and 100, so each group ends on the
      // recorded sample.
      const auto sample = static_cast<int16_t>(previous + (next - previous) * step / kSteps);
      samples.insert(samples.end(), Audio::kChannels, sample);
    }
    previous = next;
  }
  return samples;
}

}  // namespace

void YVToolManager::reset(const std::filesystem::path& folder) {
  m_folder = folder;
  std::error_code ignored;
  // Everything in the folder is deleted, so it must belong to the kit alone.
  std::filesystem::remove_all(m_folder, ignored);
  std::filesystem::create_directories(m_folder, ignored);
}

std::string YVToolManager::store(const std::string& sound) {
  // The counter is not set back by reset(), so no name comes up twice in a run.
  const auto path = m_folder / (std::to_string(++m_storedFiles) + ".pcm");
  return FileUtils::writeFile(path, sound, FileUtils::Access::OwnerOnly) ? path.string() : "";
}

void YVToolManager::stopRecord() {
  if (!m_microphone) return;
  // The limit is applied before the cast, so the value fits and the sound stays within what the
  // relay takes.
  const auto milliseconds =
      static_cast<unsigned>(std::min(m_microphone->elapsedMilliseconds(), kLongestMilliseconds));
  const auto file =
      std::make_shared<_YVFilePath>(_YVFilePath{store(m_microphone->take(milliseconds))});
  m_microphone.reset();
  // An empty local path tells the listener that the recording could not be stored.
  m_platform.post([this, file, milliseconds] {
    m_platform.m_stopRecord.report(&YVListern::YVStopRecordListern::onStopRecordListern, file,
                                   milliseconds);
  });
}

void YVToolManager::downLoadFile(const VoiceFile& file) {
  // The task is due at once, which suits a file that is already here or a closed link: the next
  // update() reports it. Only a request that is really sent gets the ten seconds of patience.
  m_download = Task{file, Clock::steadySeconds()};
  if (!file->localPath.empty() || !m_platform.m_link.isOpen()) return;
  m_download->endsAt += kDownloadPatience;
  relay::Request request;
  request.set_download(file->remoteId);
  m_platform.m_link.send(request);
}

void YVToolManager::onDownloaded(uint64_t remoteId, const std::string& sound) {
  // An answer to a download that was stopped or replaced is ignored.
  if (!m_download || m_download->file->remoteId != remoteId) return;
  if (!sound.empty() && sound.size() <= relay::kMostVoiceBytes) {
    m_download->file->localPath = store(sound);
  }
  // The task ends even when the sound was empty, too long or not stored. The listener recognises
  // that by the empty local path.
  m_download->endsAt = Clock::steadySeconds();
}

void YVToolManager::playRecord(const VoiceFile& file) {
  const std::string sound = FileUtils::getInstance()->readFile(file->localPath).value_or("");
  const double seconds = static_cast<double>(sound.size()) / kBytesPerSecond;
  Audio::getInstance()->playSamples(toMixerSamples(sound));
  // 44100 bytes last 2 seconds. A missing or empty file lasts 0 seconds and does not succeed, so
  // the next update() reports the failure.
  m_playback = Task{file, Clock::steadySeconds() + seconds, !sound.empty()};
}

void YVToolManager::stopPlay() {
  if (m_playback) Audio::getInstance()->playSamples({});
  // Without their tasks, update() has nothing left to report for either.
  m_download.reset();
  m_playback.reset();
}

void YVToolManager::update() {
  if (m_download && Clock::steadySeconds() >= m_download->endsAt) {
    // The task is taken out before the listener hears of it, so the listener may start the next
    // download from its callback.
    m_platform.m_download.report(&YVListern::YVDownLoadFileListern::onDownLoadFileListern,
                                 std::exchange(m_download, {})->file);
  }
  if (m_playback && Clock::steadySeconds() >= m_playback->endsAt) {
    const bool played = std::exchange(m_playback, {})->succeeds;
    m_platform.m_finishPlay.report(&YVListern::YVFinishPlayListern::onFinishPlayListern,
                                   YVResult{played, played ? "played" : "the recording is gone"});
  }
}

}  // namespace kit
