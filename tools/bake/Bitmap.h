// Pixels in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bake {

struct Bitmap {
  Bitmap(int width, int height)
      : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

  uint32_t& at(int x, int y) { return pixels[y * width + x]; }
  uint32_t at(int x, int y) const { return pixels[y * width + x]; }

  int width;
  int height;
  std::vector<uint32_t> pixels;  // 0xAARRGGBB with premultiplied alpha, from the top row down.
};

}  // namespace bake
