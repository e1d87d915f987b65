// An image on the graphics card. Pixels are RGBA bytes with premultiplied alpha, top row first.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

namespace engine {

class Texture : public Ref {
 public:
  // Transparent when no pixels are given. An opaque texture promises that every pixel's alpha is
  // full, so that it may be drawn without blending.
  Texture(int width, int height, const uint8_t* pixels = nullptr, bool opaque = false);
  ~Texture() override;

  // Reads a PNG or JPEG file, without caching; null, and logged, when that fails.
  static RefPtr<Texture> load(const std::string& fileName);

  void update(int x, int y, int width, int height, const uint8_t* pixels);

  int getWidth() const { return m_width; }
  int getHeight() const { return m_height; }
  unsigned getHandle() const { return m_handle; }
  bool isOpaque() const { return m_opaque; }

  static int liveCount();
  // Grows whenever any texture is made, changed or deleted: a frame drawn before shows other
  // pixels now, though it names the same textures.
  static uint64_t changeCount();

 private:
  int m_width;
  int m_height;
  unsigned m_handle = 0;
  bool m_opaque;
};

}  // namespace engine
