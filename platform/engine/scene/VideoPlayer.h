// Shows a video, with its sound, stretched over the node's size.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Sprite.h"

namespace engine {

class VideoClip;

class VideoPlayer : public Sprite {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  // Plays while the node is running. A file that cannot be played is logged and completes in the
  // next frame.
  void play(const std::string& fileName, std::function<void()> onCompleted);

  void update(float seconds) override;
  void onExit() override;

 private:
  void complete();

  std::unique_ptr<VideoClip> m_clip;
  RefPtr<Texture> m_texture;
  std::function<void()> m_onCompleted;
  double m_seconds = 0;
};

}  // namespace engine
