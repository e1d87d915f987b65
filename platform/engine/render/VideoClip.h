// Decodes a video file: its pictures one after another, and its sound.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class VideoClip {
 public:
  // Null when the file cannot be read or has no pictures.
  static std::unique_ptr<VideoClip> open(const std::string& path);
  ~VideoClip();

  int width() const { return m_width; }
  int height() const { return m_height; }

  // Decodes up to the picture that is due at that time; true when pixels() has changed.
  bool advanceTo(double seconds);
  bool isOver() const { return m_over; }

  // RGBA, top row first.
  std::span<const uint8_t> pixels() const { return m_pixels; }

  // The whole sound track as Audio plays it; empty when there is none.
  std::vector<int16_t> decodeSound() const;

 private:
  class Stream;

  VideoClip(std::string path, std::unique_ptr<Stream> pictures);

  std::string m_path;
  std::unique_ptr<Stream> m_pictures;
  int m_width;
  int m_height;
  std::vector<uint8_t> m_pixels;
  int m_decoded = 0;
  bool m_over = false;
};

}  // namespace engine
