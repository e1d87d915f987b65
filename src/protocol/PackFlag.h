// The lead byte of every frame that the client sends, and the size of the largest frame.
#pragma once

#include <cstddef>

enum PackFlag : unsigned char {
  kHelloFrame = 1,    // followed by the chosen server's id as decimal text
  kAnswerFrame = 2,   // alone: answers a text frame
  kRequestFrame = 3,  // followed by a MsgPackage
};

inline constexpr size_t kMaxClientFrameSize = 16384;
