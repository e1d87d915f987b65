/*
 * Plays a clip through a texture that serves as the sprite's picture. play() opens the clip and
 * schedules update(), which starts the sound, uploads pixels and adds up the time. The end of the
 * clip and a failed opening both lead to complete().
 */
#include "engine/scene/VideoPlayer.h"

#include <utility>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/VideoClip.h"

namespace engine {

// Defined here, where VideoClip is a complete type, as the unique_ptr needs to delete it.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::play(const std::string& fileName, std::function<void()> onCompleted) {
  m_onCompleted = std::move(onCompleted);
  m_seconds = 0;
  // Scheduled before the clip is opened, so that a failure also reaches complete(), by way of
  // update().
  scheduleUpdate();
  m_clip = VideoClip::open(FileUtils::getInstance()->fullPath(fileName));
  if (!m_clip) return logMissing("video", fileName);
  m_texture = make<Texture>(m_clip->width(), m_clip->height());
  setSpriteFrame(make<SpriteFrame>(m_texture));
}

void VideoPlayer::update(float seconds) {
  if (!m_clip) return complete();
  if (m_seconds == 0) Audio::getInstance()->playSamples(m_clip->decodeSound());
  if (m_clip->advanceTo(m_seconds)) {
    m_texture->update(0, 0, m_clip->width(), m_clip->height(), m_clip->pixels().data());
  }
  m_seconds += seconds;
  if (m_clip->isOver()) complete();
}

void VideoPlayer::onExit() {
  Audio::getInstance()->playSamples({});
  Sprite::onExit();
}

void VideoPlayer::complete() {
  unscheduleUpdate();
  m_clip.reset();
  // The member is emptied before the call, so a callback that calls play() again does not lose the
  // new one.
  if (m_onCompleted) std::exchange(m_onCompleted, nullptr)();
}

}  // namespace engine
