// The bytes of picture, sound and video files.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "bake/Bitmap.h"

namespace bake {

std::string encodePng(const Bitmap& bitmap);
std::string encodeJpeg(const Bitmap& bitmap);
// One channel of samples between -1 and 1.
std::string encodeMp3(std::span<const float> samples, int sampleRate);
std::string encodeMp4(int pictureCount, int picturesPerSecond,
                      const std::function<Bitmap(int)>& pictureAt);

}  // namespace bake
